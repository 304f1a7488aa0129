#pragma once
// Difficulty scaling as enemies, their hurt boxes and their bullets use it:
// the level's HardLevel when the scene has one, otherwise the same rules with
// the default percentages (scenes without a level, such as the gallery).
// Each call scales a base value once; never feed it an already scaled value.

#include "game/progress/HardLevel.h"

namespace game {

class DifficultyScale {
 public:
  static float Health(float baseHealth) { return Level().SetHealthStart(baseHealth); }
  static int Damage(int baseDamage) { return Level().SetDamageStart(baseDamage); }
  static float Speed(float baseSpeed) { return Level().SetSpeedStart(baseSpeed); }

 private:
  static const HardLevel& Level() {
    static const HardLevel defaults;
    return HardLevel::current ? *HardLevel::current : defaults;
  }
};

}  // namespace game
