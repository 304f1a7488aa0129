/*
 * Hurts the player on trigger entry, then disables its own shape and lets a timed call enable it
 * again.
 */
#include "game/enemies/HealthBoxTrap.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"
#include "game/progress/GameContext.h"

namespace game {

// Invoke and CancelInvoke find the method by this string, so the names must stay identical.
HealthBoxTrap::HealthBoxTrap() { DeclareMethod("EnableShape", [this] { EnableShape(); }); }

void HealthBoxTrap::Awake() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  if (!circleCol) circleCol = GetComponent<engine::CircleCollider>();
}

engine::Collider* HealthBoxTrap::Shape() const {
  if (stBox) return box;
  return circleCol;
}

void HealthBoxTrap::OnTriggerEnter2D(engine::Collider& other) {
  engine::Collider* shape = Shape();
  if (!PlayerHurt::IsHurtBox(other.object()) || GameContext::playerDie) return;
  // A contact reported while the shape is off does no damage, which keeps the rest period whole.
  if (shape && !shape->enabled()) return;
  PlayerHurt::SendScaled(other.object(), damageStart);
  // With no shape to disable, every entry hurts and there is no rest.
  if (!shape) return;
  shape->SetEnabled(false);
  CancelInvoke("EnableShape");
  Invoke("EnableShape", timeBox);
}

void HealthBoxTrap::EnableShape() {
  if (engine::Collider* shape = Shape()) shape->SetEnabled(true);
}

const FieldTable<HealthBoxTrap>& HealthBoxTrap::Fields() {
  static const auto table = FieldTable<HealthBoxTrap>()
                                .Add("damageStart", &HealthBoxTrap::damageStart)
                                .Add("timeBox", &HealthBoxTrap::timeBox);
  return table;
}

}  // namespace game
