/*
 * Sums the frame times while the game is not paused, and derives the public timer, the whole
 * seconds and both labels from that one sum.
 */
#include "game/progress/TimeManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
constexpr double kTolerance = 1e-5;
}  // namespace

void TimeManager::Awake() {
  current = this;
  lblTime = lblTime2 = FormatClock(0);
}

void TimeManager::OnDestroy() {
  if (current == this) current = nullptr;
}

void TimeManager::Update() {
  if (GameContext::isPause) return;
  // timer is the rounded copy of elapsed_, so a difference means it was assigned elsewhere, and
  // counting goes on from there.
  if (timer != static_cast<float>(elapsed_)) elapsed_ = timer;  // set from outside
  elapsed_ += time().deltaTime();
  timer = static_cast<float>(elapsed_);
  totalSecond = static_cast<int>(elapsed_ + kTolerance);
  lblTime = lblTime2 = FormatClock(elapsed_);
}

std::string TimeManager::FormatClock(double seconds) {
  seconds += kTolerance;
  // Both parts are floored before printing, because %.0f rounds: 59.7 s would otherwise show as
  // 0:60.
  const double minutes = std::floor(seconds / 60.0);
  const double rest = std::floor(seconds - 60.0 * minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%.0f:%02.0f", minutes, rest);
  return text;
}

}  // namespace game
