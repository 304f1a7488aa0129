#pragma once
// How a wave's enemy comes into the fight. A ground enemy whose spawner
// stands inside the view would appear out of nothing in front of the player:
// it walks in from just outside the view's edge on its spawner's side
// instead, where there is ground and an open way to the spawner; where there
// is not, it drops in from above the view (from just under a ceiling where
// there is one) onto its place and raises a puff of dust where it lands.
// Enemies that such a spawner sends together are spread along the way they
// come, away from the fight, so that they never appear stacked. Spawners out
// of sight keep their place: their enemies walk in from there.
//
// Only where and how an enemy appears changes; what it does once there is its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
class Scene;
}

namespace game {

class EnemyEntrance : public engine::Component {
 public:
  /// Units between two enemies sent together.
  static constexpr float kSpacing = 1.5f;
  /// How far inside the view's side edges a spawner counts as in sight.
  static constexpr float kSeen = 0.5f;
  /// How far outside the view's side edge a walker starts (more than half its width).
  static constexpr float kOutside = 1.0f;
  /// How far above the view's top edge a dropping enemy starts (its height and a margin).
  static constexpr float kAboveView = 2.2f;
  /// Room kept between a ceiling and a dropping enemy's feet.
  static constexpr float kUnderCeiling = 2.0f;
  /// A drop that has not landed by then (shot in the air, fallen into a pit) is no longer watched.
  static constexpr float kWatchSeconds = 5.0f;
  /// The dust a landing raises, from "EffectPool".
  static constexpr const char* kPuff = "LandingPuff";

  struct Entry {
    engine::Vec2 at;
    bool dropsIn = false;  ///< it falls in from above and raises the puff on landing
  };
  /// Where the `index`-th (from 0) of the enemies a spawner at `spawner` sends
  /// together enters; `fromLeft` is the spawner's side.
  static Entry EntryFor(engine::Scene& scene, engine::Vec2 spawner, bool fromLeft, int index);
  /// Puts `enemy` at its entry (forgetting the ground it stood on in its last
  /// life) and, for a drop, watches it land.
  static void Enter(engine::Object& enemy, const Entry& entry);
  /// The dust of a landing.
  static engine::EmitterDef Puff();

  void Update() override;

 private:
  void Watch();
  bool airborne_ = false;
  float watched_ = 0;
};

}  // namespace game
