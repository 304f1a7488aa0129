/*
 * Adds speed times the frame time to the local rotation, so the rate does not depend on the frame
 * rate and a negative speed turns clockwise.
 */
#include "game/pickups/RotateScript.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void RotateScript::Update() {
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() + speed * time().deltaTime());
}

const FieldTable<RotateScript>& RotateScript::Fields() {
  static const auto table = FieldTable<RotateScript>().Add("speed", &RotateScript::speed);
  return table;
}

}  // namespace game
