#pragma once
// Difficulty scaling of enemy health, damage and speed, one per level scene.
// "Easy" is mode 1 Normal, "Medium" mode 2 Hard, "Hard" mode 3 Hell; the try
// room gives enemies ten times their health and no damage.

#include "engine/core/Component.h"

namespace game {

class HardLevel : public engine::Component {
 public:
  /// The instance of the level being played (null outside a level).
  static inline HardLevel* current = nullptr;

  int percentDamageEasy = 100;
  int percentHealthEasy = 100;
  float percentSpeedEasy = 100;
  int percentDamageMedium = 200;
  int percentHealthMedium = 150;
  float percentSpeedMedium = 110;
  int percentDamageHard = 300;
  int percentHealthHard = 200;
  float percentSpeedHard = 130;

  void Awake() override;
  void OnDestroy() override;

  float SetHealthStart(float startHealth) const;
  /// Integer arithmetic: the division truncates.
  int SetDamageStart(int startDamage) const;
  float SetSpeedStart(float startSpeed) const;
};

}  // namespace game
