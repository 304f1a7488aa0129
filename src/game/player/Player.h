#pragma once
// The character's values: loaded from the character records when the
// character component starts, then pushed into the movement, the health and
// the level session. The character components (one per character with a
// skill) derive from it; a character without a skill carries it as it is.

#include <string>

#include "engine/core/Component.h"

namespace game {

class ChangeWeapons;
class PlayerShooting;
class PlayerMovement;
class HealPlayerManager;
class PlayerController;

class Player : public engine::Component {
 public:
  Player();

  // ---- set per template, replaced by the character's record ----
  int playerID = 0;  ///< matches PlayerData::PlayerID
  std::string playerName;
  float health = 0;
  float speed = 0;
  int damageSkill = 0;
  float skillRadius = 0;
  float skillDuration = 0;
  float cooldownSkill = 0;

  // ---- the other parts of the character (found when built) ----
  ChangeWeapons* changeWeapon = nullptr;
  PlayerShooting* playerShooting = nullptr;
  PlayerMovement* playerMovement = nullptr;
  HealPlayerManager* healPlayer = nullptr;  ///< on the damage box, a child of the player
  PlayerController* playerController = nullptr;

  void Awake() override;
  /// Loads the character's values. Character components that override Start
  /// call Player::Start first.
  void Start() override { LoadData(); }

  /// Takes the record whose PlayerID is `playerID` (loading the records when
  /// none are held yet) and publishes the skill values, then ApplyData. With
  /// no records at all the character has no values ("NoName"); with no
  /// matching record the template's values stay.
  void LoadData();
  /// Health, run speed and name into the other parts, and the full health
  /// into the level session.
  void ApplyData();
  /// Raises the health by `n` and applies it again (speed and name stay).
  void BonusHealth(float n);
  /// The "AddHealth" message: heals by `n`.
  void AddHealth(int n);

 private:
  void ApplyHealth();
};

}  // namespace game
