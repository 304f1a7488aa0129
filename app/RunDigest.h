#pragma once
// A 64-bit digest of where a run stands: its clocks and time scale, the
// active scene with the name, activity and placement of every object in it,
// and every value in the progress store. A recording keeps the digest every
// second; a replay that reaches another digest at the same tick has gone its
// own way. Two runs that play the same give the same digest bit for bit.

#include <cstdint>

namespace engine {
class Runtime;
}

namespace app {

std::uint64_t RunDigest(engine::Runtime& runtime);

}  // namespace app
