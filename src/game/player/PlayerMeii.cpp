/*
 * Carries out a charged skill shot as a chain of steps. ActiveSkill2 sets the pose and the skill
 * gun, SpawBulletSkill2 slows the game and starts a routine, and that routine restores time, fires
 * a pooled bullet and, for a living player, hands over to a second routine that ends in EndSkill.
 * The GameContext flags are shared with PlayerMovement, which refuses to run, jump or lie down
 * while playingSkill is set, so each way out of the chain has to clear it.
 */
#include "game/player/PlayerMeii.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/base/GameUtil.h"
#include "game/player/BulletSkillMeii.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/CombatFx.h"

namespace game {

void PlayerMeii::ActiveSkill2() {
  if (playerController) playerController->SetAngle();
  if (changeWeapon) changeWeapon->ChangeSuperGun();
  GameContext::isShooting = true;
  GameContext::isDisableShooting = false;
  if (playerMovement && playerMovement->isMoving && playerController) playerController->SetRunAnimation2();
  if (playerShooting) {
    float angle = playerController ? playerController->angle : 0.0f;
    // An angle of exactly 0 counts as no aim, so the facing decides: a player turned left with
    // angle 0 fires at 180.
    if (angle == 0) angle = playerShooting->faceIsLeft() ? 180.0f : 0.0f;
    playerShooting->CheckFlipPlayer(angle);
    playerShooting->SetAnimFireForGun(angle);
  }
  SpawBulletSkill2();
}

void PlayerMeii::SpawBulletSkill2() {
  GameContext::playingSkill = true;
  CombatFx::ShakeShot();
  bool jumping = playerMovement && playerMovement->isJumping;
  if (effectHoldSkill2 && !jumping) effectHoldSkill2->SetActive(true);
  time().SetTimeScale(kChargeTimeScale);
  // Pairs with the time scale just set, so OnDisable resets the scale only when this charge
  // changed it.
  charging_ = true;
  StartRoutine("DelaySpawBullet", DelaySpawBullet());
}

void PlayerMeii::OnDisable() {
  // A player taken away mid-charge must not leave the whole game in slow motion.
  if (charging_) time().SetTimeScale(1);
  charging_ = false;
  Player::OnDisable();
}

engine::Routine PlayerMeii::DelaySpawBullet() {
  // Counted in game time: 0.1 seconds at a scale of 0.5 last about 0.2 real seconds.
  co_await engine::WaitSeconds{kChargeSeconds};
  charging_ = false;
  time().SetTimeScale(1);
  ShootSkillBullet();
  if (!GameContext::playerDie) {
    StartRoutine("DelayChangeGun", DelayChangeGun());
    co_return;
  }
  // Dead while charging: the shot still leaves, the skill gun stays in hand,
  // and a revived player can move and fire again.
  if (effectHoldSkill2) effectHoldSkill2->SetActive(false);
  GameContext::playingSkill = false;
  GameContext::isShooting = false;
  GameContext::isDisableShooting = true;
}

void PlayerMeii::ShootSkillBullet() {
  // Giving up here skips only the bullet; the calling routine goes on and still releases the
  // flags.
  if (!playerShooting || !playerShooting->posBullet) return;
  engine::Transform& origin = playerShooting->posBullet->transform();
  engine::Object* shot =
      GameUtil::objectPoolSpawn(scene(), "BulletSkillMeii", origin.position(), origin.rotation());
  if (!shot) return;
  auto* bullet = shot->GetComponent<BulletSkillMeii>();
  if (!bullet) return;
  // A pooled bullet may have flown before, so start, damage and direction are written for each
  // shot.
  bullet->startPosition = origin.position();
  bullet->damage = damageSkill;
  bullet->SetNeedUpdate();
  bullet->SetFlipBullet(playerShooting->faceIsLeft());
}

engine::Routine PlayerMeii::DelayChangeGun() {
  bool moving = playerMovement && playerMovement->isMoving;
  bool jumping = playerMovement && playerMovement->isJumping;
  bool lying = playerMovement && playerMovement->isLay;
  if (!jumping && !lying && playerShooting && playerController)
    playerShooting->SetAnimFireGunFlame(playerController->angle, PosSpawBullet::posGunL);
  if (!moving) GameContext::isDisableShooting = true;
  co_await engine::WaitSeconds{kHoldSeconds};
  EndSkill();
}

void PlayerMeii::EndSkill() {
  if (effectHoldSkill2) effectHoldSkill2->SetActive(false);
  // Must be cleared before the SetPlayerIdle call below, which returns at once while a skill is
  // playing.
  GameContext::playingSkill = false;
  GameContext::isShooting = false;
  GameContext::isDisableShooting = true;
  if (GameContext::playerDie) return;
  if (changeWeapon) changeWeapon->ChangeGun();
  if (!playerMovement) return;
  if (playerMovement->isLay)
    playerMovement->SetPlayerLayIdle();
  else if (!playerMovement->isMoving)
    playerMovement->SetPlayerIdle();
}

}  // namespace game
