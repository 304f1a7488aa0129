// Fuzz target for the skeleton reader: any input either becomes a skeleton or
// is refused with one line naming the file, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/anim/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SkeletonLoadResult result = engine::ParseSkeleton(text, "fuzz.json");
  if (!result) {
    if (result.error.rfind("fuzz.json", 0) != 0) std::abort();  // the line names the file
    return 0;
  }
  if (!result.error.empty()) std::abort();
  return 0;
}
