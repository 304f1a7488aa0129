#pragma once
/// \file FramePacer.h
/// Fixed ticks against a clock, for a window's loop: the time that passed
/// since the last frame is paid out in ticks of Time::kTick. A slow frame runs
/// at most kMaxTicksPerFrame ticks and drops the rest of its backlog rather
/// than falling further behind. Between ticks, `alpha` tells how far the clock
/// has gone towards the next tick (0..1): a display faster than the ticks
/// draws moving things that share of the way between their last two places
/// (FrameInterpolator). The clock is passed in, in seconds, so a test drives
/// it tick for tick.

namespace engine {

class FramePacer {
 public:
  static constexpr int kMaxTicksPerFrame = 4;
  /// Longer gaps (a debugger stop, a suspended laptop) count as this long.
  static constexpr double kMaxFrameTime = 0.25;

  /// Starts the count at `now` with nothing owed.
  void Start(double now);
  /// The ticks to run for a frame that begins at `now`.
  int TicksDue(double now);
  /// The share of the next tick that has already passed, 0..1.
  float alpha() const;

 private:
  double last_ = 0;
  double owed_ = 0;
};

}  // namespace engine
