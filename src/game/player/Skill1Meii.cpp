/*
 * Freezes one enemy per switch-on: the trigger handler turns the box off before it sends the
 * message, so further contacts are refused until ActiveBox runs again.
 */
#include "game/player/Skill1Meii.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void Skill1Meii::Awake() {
  if (!myBox) myBox = GetComponent<engine::BoxCollider>();
}

void Skill1Meii::OnTriggerEnter2D(engine::Collider& other) {
  if (!myBox || !myBox->enabled() || !other.object().CompareTag("Enemy")) return;
  myBox->SetEnabled(false);
  other.object().SendMessage("TakeFreezing", timeFreezing, false);
}

void Skill1Meii::ActiveBox() {
  if (myBox) myBox->SetEnabled(true);
}

}  // namespace game
