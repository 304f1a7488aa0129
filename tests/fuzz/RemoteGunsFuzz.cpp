// Fuzz target for the remote gun answer: whatever a server sends, the answer
// is either taken as gun records or refused with a reason, never a crash, and
// what is taken is a record list the gun file's reader reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/DataJson.h"
#include "game/data/SaveDataGun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<game::GunsContainer> guns = game::SaveDataGun::LoadGunsFromUrl(body, error);
  if (!guns) {
    if (error.empty()) std::abort();
    return 0;
  }
  game::GunsContainer again;
  if (!game::ReadContainer(game::WriteContainer(*guns), again, error) || !(again == *guns)) std::abort();
  return 0;
}
