// Fuzz target for the data-file readers: any input either reads or is refused
// with a reason, never crashes; whatever reads writes back to a text that reads
// again as the same records and writes back identically.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/DataJson.h"

namespace {

template <class C>
void Check(std::string_view text) {
  C first;
  std::string error;
  if (!game::ReadContainer(text, first, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return;
  }
  const std::string written = game::WriteContainer(first);
  C second;
  if (!game::ReadContainer(written, second, error)) std::abort();
  if (!(second == first)) std::abort();
  if (game::WriteContainer(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<game::GunsContainer>(text);
  Check<game::PlayersContainer>(text);
  Check<game::EnemyContainer>(text);
  Check<game::AmmoContainer>(text);
  Check<game::GunUpgradeContainer>(text);
  Check<game::AmmoUpgradeContainer>(text);
  Check<game::HPPlayerUpgradeContainer>(text);
  Check<game::DataSkillUpgradeCharacter>(text);
  Check<game::DataBaseCharacter>(text);
  return 0;
}
