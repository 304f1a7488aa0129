#pragma once
// Builders the ground bosses' templates share: a child kept on a bone of the
// boss's skeleton, and a body box on a bone that passes shots on to the boss
// and hurts on contact.

#include "engine/core/Math.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

namespace game::bossparts {

/// A child of `root` kept on `bone` (turned with it when `turn`).
engine::Object& OnBone(engine::Object& root, engine::SkeletonAnimation& skeleton, const char* name,
                       const char* bone, bool turn = false);
/// A body box of `size` on `bone`: tagged "HealthBoneBoss" on the enemy layer,
/// it passes the player's shots and grenades on to `root` and deals `damage`
/// (scaled) to the player it touches.
void BodyBox(engine::Object& root, engine::SkeletonAnimation& skeleton, const char* bone, engine::Vec2 size,
             int damage);

}  // namespace game::bossparts
