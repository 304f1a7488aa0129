#pragma once
// The aim line of manual aiming: while the fire stick aims by hand it shows
// the line and casts two probe lines along the aim; the first enemy met is
// marked with the level's target icon. It only marks: shots go along the
// stick's angle.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class DrawLine : public engine::Component {
 public:
  engine::Object* objLine = nullptr;
  engine::Object* posStart = nullptr;
  engine::Object* posStart2 = nullptr;
  engine::Object* posEnd = nullptr;
  engine::Object* posEnd2 = nullptr;
  engine::LayerMask layerEnemy = 0;
  /// The level's target icon (from the level session when there is one).
  engine::Object* objTargetEnemy = nullptr;
  engine::ObjectRef currentTarget;
  engine::RaycastHit hit1;
  engine::RaycastHit hit2;

  void Start() override;

  /// Shows the line and marks the enemy under it (or unmarks).
  void GetEnemy();
  void DisableObjLine();

 private:
  void Mark(engine::Object& target);
  void Unmark();
};

}  // namespace game
