#pragma once
// Gordon: 20 more health than his record, and a skill that makes him
// invulnerable for the skill's duration; from skill upgrade level 5 on it
// also heals him by a fifth of his health.

#include "game/player/Player.h"

namespace game {

class SpineAnimationPlayer;

class PlayerGordon : public Player {
 public:
  /// Extra health over the record.
  static constexpr float kBonusHealth = 20;
  /// Share of the health the skill heals from upgrade level 5 on.
  static constexpr float kHealShare = 0.2f;
  /// The skill heals above this upgrade level.
  static constexpr int kHealFromLevel = 4;

  SpineAnimationPlayer* animPlayer = nullptr;
  /// Gordon's skill-upgrade level ("NumberSkillCharacterGordonUpgrade").
  int maxSkillCharacterUpgrade = 0;

  void Start() override;
  /// Forwards to ActiveSkillNow.
  void ActiveSkill();
  /// Invulnerable for the skill's duration; heals at a high upgrade level.
  void ActiveSkillNow();
};

}  // namespace game
