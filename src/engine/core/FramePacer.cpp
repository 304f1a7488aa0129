#include "engine/core/FramePacer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void FramePacer::Start(double now) {
  last_ = now;
  owed_ = 0;
}

int FramePacer::TicksDue(double now) {
  owed_ += std::clamp(now - last_, 0.0, kMaxFrameTime);
  last_ = now;
  int due = 0;
  // Within a nanosecond counts as due: frame times that add up to a tick
  // (two of 1/120 s) must not miss it by a rounding error.
  constexpr double kSlack = 1e-9;
  while (owed_ + kSlack >= Time::kTick && due < kMaxTicksPerFrame) {
    owed_ -= Time::kTick;
    ++due;
  }
  // A backlog longer than a frame may pay is dropped, less one tick's worth.
  if (due == kMaxTicksPerFrame) owed_ = std::min(owed_, Time::kTick);
  return due;
}

float FramePacer::alpha() const { return static_cast<float>(std::clamp(owed_ / Time::kTick, 0.0, 1.0)); }

}  // namespace engine
