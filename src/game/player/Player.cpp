/*
 * Turns a stored character record into live values: `Start` loads the record, and `ApplyData`
 * hands on speed and name before the health. A load or a bonus goes through `ApplyHealth`, which
 * refills the player, while `AddHealth` only heals up to the current maximum.
 */
#include "game/player/Player.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/Containers.h"
#include "game/data/SaveDataPlayer.h"
#include "game/level/GameScreenManager.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GameContext.h"

namespace game {

Player::Player() { Receive("AddHealth", &Player::AddHealth); }

void Player::Awake() {
  // The health sits on the damage box, a child of the player's root.
  playerMovement = GetComponent<PlayerMovement>();
  playerController = GetComponent<PlayerController>();
  playerShooting = GetComponent<PlayerShooting>();
  changeWeapon = GetComponent<ChangeWeapons>();
  healPlayer = object().GetComponentInChildren<HealPlayerManager>(true);
}

// `GameContext` gets skill values only from a matching record; in the other two cases it keeps
// those it held, even where this component's own fields are zeroed.
void Player::LoadData() {
  PlayersContainer& records = SaveDataPlayer::playerContainer;
  if (records.players.empty()) SaveDataPlayer::LoadDataPlayers(log());
  if (records.players.empty()) {
    playerID = 0;
    playerName = "NoName";
    health = speed = skillRadius = skillDuration = cooldownSkill = 0;
    damageSkill = 0;
  } else if (const PlayerData* record = FindPlayer(records, playerID)) {
    playerName = record->Name;
    health = record->Health;
    speed = record->Speed;
    damageSkill = record->DamageSkill;
    skillRadius = record->SkillRadius;
    skillDuration = record->SkillDuration;
    cooldownSkill = record->CoolDownSkill;
    GameContext::DamageSkill = static_cast<float>(damageSkill);
    GameContext::SkillDuration = skillDuration;
    GameContext::SkillRadius = skillRadius;
    GameContext::Cooldown_Skill_Player = cooldownSkill;
  }
  ApplyData();
}

void Player::ApplyData() {
  if (playerMovement) playerMovement->runSpeed = speed;
  object().SetName(playerName);
  ApplyHealth();
}

void Player::BonusHealth(float n) {
  health += n;
  ApplyHealth();
}

// `SetHeal` makes `health` both the current and the maximum value and restarts the lowest-health
// mark, so a bonus also heals fully: a player with 100 health, hurt down to 40, who gets a bonus
// of 20 ends at 120 of 120.
void Player::ApplyHealth() {
  if (healPlayer) healPlayer->healPlayer = health;
  if (playerMovement) playerMovement->InitStart();
  if (healPlayer) healPlayer->SetHeal(health);
  if (GameScreenManager::current) GameScreenManager::current->totalHPPlayer = health;
}

void Player::AddHealth(int n) {
  if (healPlayer) healPlayer->HealDamage(n);
}

}  // namespace game
