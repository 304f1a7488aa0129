/*
 * Scales an enemy's starting health, damage and speed by the percentages of the mode in
 * GameContext::numHard; a mode outside 1 to 3 leaves them as given. The try room is tested before
 * the mode, but only for health and damage.
 */
#include "game/progress/HardLevel.h"

#include "game/progress/GameContext.h"

namespace game {

void HardLevel::Awake() { current = this; }

void HardLevel::OnDestroy() {
  // If another instance has taken over current by now, it must stay registered.
  if (current == this) current = nullptr;
}

float HardLevel::SetHealthStart(float startHealth) const {
  if (GameContext::isTryRoom) return startHealth * 10;
  switch (GameContext::numHard) {
    case 1:
      return percentHealthEasy * startHealth / 100;
    case 2:
      return percentHealthMedium * startHealth / 100;
    case 3:
      return percentHealthHard * startHealth / 100;
    default:
      return startHealth;
  }
}

int HardLevel::SetDamageStart(int startDamage) const {
  if (GameContext::isTryRoom) return 0;
  switch (GameContext::numHard) {
    case 1:
      // Multiplying first keeps small values: 15 * 100 / 100 is 15, while 15 / 100 would already
      // be 0.
      return startDamage * percentDamageEasy / 100;
    case 2:
      return startDamage * percentDamageMedium / 100;
    case 3:
      return startDamage * percentDamageHard / 100;
    default:
      return startDamage;
  }
}

float HardLevel::SetSpeedStart(float startSpeed) const {
  switch (GameContext::numHard) {
    case 1:
      return percentSpeedEasy * startSpeed / 100;
    case 2:
      return percentSpeedMedium * startSpeed / 100;
    case 3:
      return percentSpeedHard * startSpeed / 100;
    default:
      return startSpeed;
  }
}

}  // namespace game
