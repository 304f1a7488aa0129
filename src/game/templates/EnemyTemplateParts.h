#pragma once
// Builders the enemy templates share: a shape picture on the enemies'
// sorting layer, the health bar (a frame with a fill that shrinks towards its
// left end, hidden until the first hit), and the body of a general enemy:
// the hit box, motor, view box, aim target, skeleton and bar.

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeGroup.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyGeneral;

namespace enemyparts {

/// A picture of `shapes` on the enemies' sorting layer at `order`.
engine::SpriteRenderer& Sprite(engine::Object& o, std::shared_ptr<const engine::ShapeGroup> shapes,
                               int order);

/// The health bar's frame (hidden) at `at` and its fill.
struct Bar {
  engine::Object* frame;
  engine::Object* fill;
};
Bar HealthBar(engine::Object& root, engine::Vec2 at);

/// A skeleton child called "Skeleton" showing `skeleton` in `skin`, starting
/// with `start`; mirrored when the figure (drawn facing right) must face left
/// at a positive scale of its root.
engine::SkeletonAnimation& Skeleton(engine::Runtime& runtime, engine::Object& root, const char* skeleton,
                                    const char* skin, const char* start, bool mirrored);

/// The body of a walking enemy: the root tagged "Enemy" on the default layer
/// (it meets the level's activation volumes and pits) with its hit box of
/// `size` (bottom centre at the root), the character motor and a view box
/// `margin` larger. Returns the hit box.
engine::BoxCollider& GroundBody(engine::Object& root, engine::Vec2 size, engine::Vec2 margin);
/// The child the player's auto-aim finds (on the Enemy layer, so that its
/// "TargetNow" reaches the root), a box of `size` centred at `at`.
engine::Object& AimTarget(engine::Object& root, const char* name, engine::Vec2 at, engine::Vec2 size);

/// What a general enemy's template describes of its body.
struct GeneralBody {
  const char* skeleton;
  const char* skin;
  engine::Vec2 size;  ///< body box, bottom centre at the root
  const char* start;  ///< the starting (default) animation
};
/// The body of a ground enemy on EnemyGeneral: the hit box tagged "Enemy", the
/// motor, the view box, the aim target, the skeleton (facing left at a
/// positive scale), the health bar and the wall probe's end a little ahead.
engine::SkeletonAnimation& AddGeneralBody(engine::Runtime& runtime, engine::Object& root, EnemyGeneral& enemy,
                                          const GeneralBody& body);

/// The animation and event names every general ground kind's skeleton uses
/// (walk, idle, die, jump, enddie), and the coin it drops.
void NameGeneralAnimations(EnemyGeneral& e);

/// A one-shot particle burst kept in a pool: it plays when it comes into view
/// and, `seconds` later, goes back to "EffectPool" (`effectPool`) or is
/// hidden (for the fixed-list poolers of a group).
void PooledBurst(engine::Object& o, engine::EmitterDef def, float seconds, bool effectPool = true);

/// A contact hurter child at `at`, a trigger box of `size` centred on it, on
/// the layer that meets only the player's hurt box.
engine::Object& Hurter(engine::Object& parent, const char* name, engine::Vec2 size, engine::Vec2 at);

}  // namespace enemyparts
}  // namespace game
