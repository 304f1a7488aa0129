/*
 * Moves a platform by computing its place from elapsed time rather than adding small steps, so
 * rounding errors don't build up in its path. Start records the origin and clears the clock, and
 * FixedUpdate adds the offset for the current clock to that origin.
 */
#include "game/stage/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void MovingPlatform::Start() {
  origin_ = transform().position();
  clock_ = 0;
}

void MovingPlatform::FixedUpdate() {
  clock_ += time().deltaTime();
  transform().SetPosition(origin_ + OffsetAt(clock_));
}

engine::Vec2 MovingPlatform::OffsetAt(float t) const {
  // The lower bound keeps the divisions by leg, and the fmod by cycle, away from zero.
  const float leg = std::max(seconds, 0.01f);
  const float rest = std::max(pause, 0.0f);
  const float cycle = 2 * (leg + rest);
  // With 3 seconds and a pause of 0.5 the cycle is 7, so t = 5 is on the way back with share 1 -
  // 1.5 / 3 = 0.5.
  float phase = std::fmod(std::max(t, 0.0f), cycle);
  // Out (leg), rest at the far end, back (leg), rest at the start.
  float share = 0;
  if (phase < leg)
    share = phase / leg;
  else if (phase < leg + rest)
    share = 1;
  else if (phase < 2 * leg + rest)
    share = 1 - (phase - leg - rest) / leg;
  const float eased = share * share * (3 - 2 * share);
  return travel * eased;
}

const FieldTable<MovingPlatform>& MovingPlatform::Fields() {
  static const auto table = FieldTable<MovingPlatform>()
                                .Add("travel", &MovingPlatform::travel)
                                .Add("seconds", &MovingPlatform::seconds)
                                .Add("pause", &MovingPlatform::pause);
  return table;
}

}  // namespace game
