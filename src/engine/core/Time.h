#pragma once
/// \file Time.h
/// The two clocks of the simulation. The engine runs in fixed ticks of 1/60 s of
/// real time; game time advances by the tick times the time scale, so a scale
/// of 0 stops it and 0.5 halves it. Real time always advances by a full tick.

#include <cstdint>

namespace engine {

class Time {
 public:
  /// Real seconds per tick.
  static constexpr double kTick = 1.0 / 60.0;

  /// Game seconds elapsed since the runtime started (scaled).
  double time() const { return gameTime_; }
  /// Real seconds elapsed since the runtime started (never scaled).
  double realtimeSinceStartup() const { return realTime_; }
  /// Game seconds of the current tick: kTick × timeScale.
  float deltaTime() const { return static_cast<float>(gameDelta_); }
  /// Real seconds of the current tick: always kTick.
  float unscaledDeltaTime() const { return static_cast<float>(kTick); }
  /// Game seconds per physics step; the same as deltaTime (one step per tick).
  float fixedDeltaTime() const { return deltaTime(); }
  float timeScale() const { return timeScale_; }
  /// Sets the time scale (negative values count as 0). Takes effect from the next tick.
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Ticks run so far.
  std::uint64_t frameCount() const { return frames_; }

  /// Starts the next tick. Called by the runtime only.
  void BeginTick() {
    gameDelta_ = kTick * timeScale_;
    gameTime_ += gameDelta_;
    realTime_ += kTick;
    ++frames_;
  }

 private:
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  double gameDelta_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
