#pragma once
// A damage box that hurts the player on contact with `damageStart` scaled by
// difficulty (nothing in the try room), then rests `timeBox` seconds before
// it can hurt again. Its shape is a box (`stBox`) or a circle. Used by hazards
// and by enemies whose strike is a short-lived box (the burrow worm's bite).

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace engine {
class BoxCollider;
class CircleCollider;
class Collider;
}  // namespace engine

namespace game {

class HealthBoxTrap : public engine::Component {
 public:
  int damageStart = 10;
  float timeBox = 1.5f;
  bool stBox = true;  ///< the contact shape is `box`, else `circleCol`
  engine::BoxCollider* box = nullptr;
  engine::CircleCollider* circleCol = nullptr;

  HealthBoxTrap();
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// The contact shape in use.
  engine::Collider* Shape() const;

  static const FieldTable<HealthBoxTrap>& Fields();

 private:
  void EnableShape();
};

}  // namespace game
