/*
 * Freezes a playing animation by setting its time scale to 0, then lets a routine restart it at a
 * higher speed that makes up the lost time. Start works out that speed before the freeze, because
 * the old time scale is overwritten by it. Both steps look the track entry up by name, so an
 * animation that has since been replaced is left alone.
 */
#include "game/enemies/PoseHold.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace game {

namespace {
engine::TrackEntry* Playing(engine::SkeletonAnimation* skeleton, int track, std::string_view name) {
  engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
  engine::TrackEntry* entry = state ? state->GetCurrent(track) : nullptr;
  return entry && entry->animationName() == name ? entry : nullptr;
}
}  // namespace

void PoseHold::Start(engine::Component& owner, engine::SkeletonAnimation* skeleton, int track,
                     std::string_view name, float seconds) {
  engine::TrackEntry* entry = Playing(skeleton, track, name);
  if (!entry || seconds <= 0 || entry->timeScale <= 0) return;
  const engine::Animation& animation = entry->animation();
  const float last = animation.events.empty() ? animation.duration : animation.events.back().time;
  // Measured in the animation's own seconds at its present speed.
  const float span = last / entry->timeScale;
  // A span no longer than the hold leaves no time to catch up, and the division below would be by
  // zero or give a negative speed.
  if (span <= seconds) return;
  // Example: a last event at 1 s with time scale 2 has a span of 0.5 s; after a hold of 0.1 s the
  // remaining 0.4 s needs speed 2 * 0.5 / 0.4 = 2.5.
  const float speed = entry->timeScale * span / (span - seconds);
  entry->timeScale = 0;
  // The name is copied into a string because the routine outlives this call and a view could
  // dangle.
  owner.StartRoutine("PoseHold", CatchUp(skeleton, track, std::string(name), seconds, speed));
}

engine::Routine PoseHold::CatchUp(engine::SkeletonAnimation* skeleton, int track, std::string name,
                                  float seconds, float speed) {
  co_await engine::WaitSeconds(seconds);
  engine::TrackEntry* entry = Playing(skeleton, track, name);
  // A time scale other than 0 means something else has set the speed during the hold, and that
  // speed stays.
  if (entry && entry->timeScale == 0) entry->timeScale = speed;
}

}  // namespace game
