/*
 * Switches a polygon damage area on and off and gives the base class its tag test and damage
 * message; switching off also calls ClearList before the collider is disabled.
 */
#include "game/player/Skill2Meii.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void Skill2Meii::Awake() {
  if (!myBox) myBox = GetComponent<engine::PolygonCollider>();
}

void Skill2Meii::ActiveBox() {
  if (myBox) myBox->SetEnabled(true);
}

void Skill2Meii::DisActiveBox() {
  ClearList();
  if (myBox) myBox->SetEnabled(false);
}

bool Skill2Meii::Accepts(std::string_view tag) const { return tag == "Enemy"; }

void Skill2Meii::SendDamage(engine::Object& target) { target.SendMessage("TakeDamage", damage, true); }

}  // namespace game
