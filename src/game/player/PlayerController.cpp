/*
 * Turns stick, button and contact events into orders for the player's movement, shooting,
 * animation and health components. While the fire stick is held, its handlers mainly set flags and
 * `angle`; `Update` reads them each frame and fires lying, automatically or along the stick.
 * Releasing the stick starts two delayed routines, one for the next target and one that ends
 * shooting, and a new touch cancels the second. Knock-back, skills, pause and victory block firing
 * through `GameContext` flags, some of which the health code shares. Grenades, the abyss, death
 * and the exit are handled here too.
 */
#include "game/player/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/missions/DailyMissionContext.h"
#include "game/player/AutoFire.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/DrawLine.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/PlayerGordon.h"
#include "game/player/PlayerMeii.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooting.h"
#include "game/player/PosSpawBullet.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/Bomb.h"
#include "game/services/FirebaseLogHalvex.h"
#include "game/services/FirebaseLogger.h"

namespace game {

namespace {
// Radians to degrees as the aim uses them.
constexpr float kRadToDeg = 57.29578f;
}  // namespace

PlayerController::PlayerController() = default;

void PlayerController::Awake() {
  playerMovement = GetComponent<PlayerMovement>();
  playerShooting = GetComponent<PlayerShooting>();
  autoFire = GetComponent<game::AutoFire>();
  animPlayer = GetComponent<SpineAnimationPlayer>();
  healManager = object().GetComponentInChildren<HealPlayerManager>(true);
  changeWeapon = GetComponent<ChangeWeapons>();
  drawLine = GetComponent<DrawLine>();
  _controller = GetComponent<engine::CharacterMotor>();
}

void PlayerController::Start() {
  if (currentCharacter == Character::Meii)
    playerMeii = GetComponent<PlayerMeii>();
  else if (currentCharacter == Character::Gordon)
    playerGordon = GetComponent<PlayerGordon>();
}

// ---- helpers ----

engine::Object* PlayerController::LiveTarget() const {
  // The reference may outlast its enemy: a destroyed target yields null, and one switched off but
  // not destroyed is turned away by the active test.
  engine::Object* target = currentTarget.get();
  return target && target->activeInHierarchy() ? target : nullptr;
}

bool PlayerController::faceIsLeft() const { return playerMovement && playerMovement->faceIsLeft; }

float PlayerController::StraightAngle() const { return faceIsLeft() ? 180.0f : 0.0f; }

float PlayerController::AngleInRad(engine::Vec2 a, engine::Vec2 b) {
  return std::atan2(b.y - a.y, b.x - a.x);
}

// The result lies in -180..180: a target 2 right and 2 up gives 45, one straight below gives -90.
float PlayerController::AngleInDeg(engine::Vec2 a, engine::Vec2 b) {
  return AngleInRad(a, b) * 180 / 3.1415927f;
}

bool PlayerController::Grounded() const { return _controller && _controller->isGrounded(); }

engine::Vec2 PlayerController::AimOrigin() const {
  return positionPlayer ? positionPlayer->transform().position() : transform().position();
}

// ---- firing each frame ----

void PlayerController::Update() {
  if (GameContext::isMissionComplete || GameContext::isPause || GameContext::playerKnockBack ||
      GameContext::playingSkill || !GameContext::isShooting || !playerShooting)
    return;
  if (playerMovement && playerMovement->isLay)
    playerShooting->LayFire();
  else if (isAutoFire)
    AutoFire();
  else if (isManualFire)
    playerShooting->Fire(angle);
}

void PlayerController::AutoFire() {
  if (!playerShooting) return;
  if (engine::Object* target = LiveTarget()) {
    angle = AngleInDeg(AimOrigin(), target->transform().position());
    playerShooting->Fire(angle);
  } else {
    // `angle` keeps its last value here; `HoldAimPose` makes the same choice between it and the
    // straight angle, so the pose after automatic fire matches the last shot.
    playerShooting->Fire(StraightAngle());
  }
}

void PlayerController::SetAngle() {
  engine::Object* target = LiveTarget();
  angle = target ? AngleInDeg(AimOrigin(), target->transform().position()) : StraightAngle();
}

// ---- the sticks ----

void PlayerController::OnJoystickMoveEnd() {
  if (GameContext::isMissionComplete || GameContext::isPause || GameContext::playerDie) return;
  if (!GameContext::isShooting) GameContext::isDisableShooting = true;
  if (playerMovement) playerMovement->SetPlayerIdle();
  if (animPlayer) animPlayer->SetAnimationIdle();
  // This only arms automatic fire, since `Update` still waits for `isShooting`.
  if (!isManualFire) isAutoFire = true;
}

void PlayerController::OnJoystickFireTouchStart() {
  // The previous release may still be waiting to end shooting; left running, it would set
  // `isDisableShooting` and reset `angle` in the middle of this touch.
  StopRoutine("DelayDisableShooting");
  GameContext::isShooting = true;
  GameContext::isDisableShooting = false;
  isTouchDown = true;
  // Automatic fire starts in the touch's own tick, so the first shot leaves in
  // this tick's Update. A landing already pushed towards an edge is reported
  // right after the start, in the same tick, and turns it into manual aim.
  bool lying = playerMovement && playerMovement->isLay;
  if (!lying && !isJoystickFireMove) isAutoFire = true;
}

// Angles run counter-clockwise from the right, from 0 up to 360: a stick at (0, 1) gives 90, and
// (0, -1) gives atan2's -90 plus 360, so 270.
float PlayerController::StickAngle(float x, float y) {
  float degrees = std::atan2(y, x) * kRadToDeg;
  return degrees < 0 ? degrees + 360 : degrees;
}

void PlayerController::OnJoystickFire(float x, float y) {
  if (playerMovement && playerMovement->isLay) {
    isAutoFire = false;
    return;
  }
  // In automatic fire the aim belongs to the target, so a small push of the stick leaves `angle`
  // alone.
  if (!isAutoFire) angle = StickAngle(x, y);
  if (isManualFire) {
    if (drawLine) drawLine->GetEnemy();
    return;
  }
  // Each axis is tested alone, so the dead zone is a square: with a threshold of 0.5, (0.6, 0)
  // switches to manual aim while (0.4, 0.4) stays automatic. Once switched, the earlier return
  // keeps manual aim even if the stick goes back to the middle.
  const float t = joystickFireRotateX;
  if (x > t || y < -t || y > t || x < -t) {
    // Pushed towards an edge: manual aiming along the stick until the touch ends.
    isAutoFire = false;
    isManualFire = true;
    angle = StickAngle(x, y);
    // The flag stays off while the player aims by hand; `DelayFindNextTarget` or `StopFire` turns
    // it on again.
    if (autoFire) autoFire->needSetNextTargetAttack = false;
    isJoystickFireMove = true;
  }
}

void PlayerController::OnJoystickFireTouchUp() {
  GameContext::isShooting = false;
  if (drawLine) drawLine->DisableObjLine();
  isAutoFire = isManualFire = isJoystickFireMove = isTouchDown = false;
  StopRoutine("DelayFindNextTarget");
  StartRoutine("DelayFindNextTarget", DelayFindNextTarget());
  if (playerMovement) playerMovement->runSpeed = playerMovement->saveRunSpeed;
  // The pose is taken now, while `angle` still holds the last aim; `DelayDisableShooting` resets
  // it to straight ahead after its wait.
  HoldAimPose();
  if (playerShooting) playerShooting->DisableFire();
  StopRoutine("DelayDisableShooting");
  StartRoutine("DelayDisableShooting", DelayDisableShooting());
}

void PlayerController::HoldAimPose() {
  bool jumping = playerMovement && playerMovement->isJumping;
  bool lying = playerMovement && playerMovement->isLay;
  if (GameContext::isMissionComplete || GameContext::playerDie || jumping || lying || !playerShooting) return;
  playerShooting->SetAnimFireGunFlame(LiveTarget() ? angle : StraightAngle(), PosSpawBullet::posGunL);
}

engine::Routine PlayerController::DelayFindNextTarget() {
  co_await engine::WaitSeconds{kDelayFindNextTarget};
  if (!autoFire) co_return;
  autoFire->needSetNextTargetAttack = true;
  autoFire->FindVisibleTargets();
}

engine::Routine PlayerController::DelayDisableShooting() {
  // Movement is read twice: a player standing at release is marked as done shooting at once, a
  // running one only after the wait, and the idle pose afterwards depends on whether the player
  // moves by then.
  bool moving = playerMovement && playerMovement->isMoving;
  if (!moving) GameContext::isDisableShooting = true;
  co_await engine::WaitSeconds{kDelayDisableShooting};
  GameContext::isDisableShooting = true;
  angle = StraightAngle();
  if (playerMovement && playerMovement->isLay)
    playerMovement->SetPlayerLayIdle();
  else if (playerMovement && !playerMovement->isMoving)
    playerMovement->SetPlayerIdle();
  if (playerShooting) playerShooting->SetAnglePosSpawBullet(0);
}

// Does at once what a release spreads over two delays: no aim pose is held and no routine is
// started. The idle animation is left to the caller.
void PlayerController::StopFire() {
  GameContext::isDisableShooting = true;
  angle = StraightAngle();
  if (playerShooting) playerShooting->SetAnglePosSpawBullet(0);
  GameContext::isShooting = false;
  if (autoFire) autoFire->needSetNextTargetAttack = true;
  if (drawLine) drawLine->DisableObjLine();
  isAutoFire = isManualFire = isJoystickFireMove = isTouchDown = false;
  if (playerMovement) playerMovement->runSpeed = playerMovement->saveRunSpeed;
}

// A touch that began while lying did not arm automatic fire, so it is armed here unless the stick
// already aims by hand.
void PlayerController::SetFireWhenLayIsFail() {
  if (!isManualFire) isAutoFire = true;
}

// ---- buttons ----

bool PlayerController::InputBlocked() const {
  return GameContext::playerDie || GameContext::isMissionComplete || GameContext::isPause;
}

void PlayerController::OnDownButtonJump() {
  if (InputBlocked() || GameContext::playerKnockBack) return;
  Jump();
}

void PlayerController::Jump() {
  if (playerMovement) playerMovement->JumpNow();
}

void PlayerController::OnDownButtonBomb() {
  if (InputBlocked() || GameContext::playerKnockBack || GameContext::isCooldownBomb) return;
  ThrowBomb();
}

void PlayerController::OnDownButtonSkill2() {
  if (InputBlocked() || GameContext::isCooldownSkill2) return;
  ActiveSkill();
}

// ---- grenades ----

void PlayerController::ThrowBomb() {
  if (GameContext::playingSkill) return;
  // On the ground the throw is an animation and the grenade appears later, at its event; in the
  // air there is no animation, so it is spawned at once. Stock, count and cooldown are charged in
  // `SpawBomb`, so a throw refused here costs nothing.
  if (Grounded()) {
    if (GameContext::isShooting || (playerMovement && playerMovement->isLay)) return;
    SetAngle();
    if (playerShooting) playerShooting->CheckFlipPlayer(angle);
    // The grenade leaves the hand at the animation's "bomb" event.
    if (animPlayer) animPlayer->SetAnimation(animPlayer->throwBombAnimation, 1.0f);
  } else if (!GameContext::isShooting && !GameContext::isBomb) {
    SpawBomb();
  }
}

void PlayerController::SpawBomb() {
  // The player may have lain down between the start of the throw and its event; returning here
  // spends nothing.
  if (playerMovement && playerMovement->isLay) return;
  DailyMissionContext::numberGrenade += 1;
  if (UIGameScreenManager::current) UIGameScreenManager::current->SetCooldown(kCooldownGrenade);
  engine::Vec2 at = posSpawBomb ? posSpawBomb->transform().position() : transform().position();
  engine::Object* grenade = GameUtil::objectPoolSpawn(scene(), "Grenade", at, 0);
  if (Bomb* bomb = grenade ? grenade->GetComponent<Bomb>() : nullptr) {
    bomb->playerIsLeft = faceIsLeft();
    bomb->ThrowBomb();
  }
  if (GameScreenManager::current) GameScreenManager::current->MinusBomb();
}

void PlayerController::ThrowBombComplete() {
  if (playerMovement && !playerMovement->isMoving) SetPlayerIdle();
}

// ---- skill ----

void PlayerController::ActiveSkill() {
  if (currentCharacter == Character::Meii && playerMeii)
    playerMeii->ActiveSkill2();
  else if (currentCharacter == Character::Gordon && playerGordon)
    playerGordon->ActiveSkillNow();
  // Every character's skill button counts and cools down, with or without a skill.
  DailyMissionContext::numberSkill += 1;
  if (UIGameScreenManager::current) UIGameScreenManager::current->SetCooldown(kCooldownSkill);
}

// Runs the skill alone, without the count and cooldown that `ActiveSkill` adds; for characters
// other than Gordon nothing happens.
void PlayerController::ActiveSkillNow() {
  if (currentCharacter == Character::Gordon && playerGordon) playerGordon->ActiveSkillNow();
}

void PlayerController::SetRunAnimation2() {
  if (animPlayer) animPlayer->SetAnimationName(animPlayer->runAnimation2);
}

void PlayerController::SetPlayerIdle() {
  if (playerMovement) playerMovement->SetPlayerIdle();
}

// ---- knock-back, death, immortality ----

void PlayerController::KnockBack(float posX) {
  // Set before the move so that `Update` and the jump and grenade buttons are blocked while it
  // lasts; `KnockBackComplete` clears it.
  GameContext::playerKnockBack = true;
  if (Grounded() && animPlayer) animPlayer->SetAnimation(animPlayer->knockBackAnimation, false);
  engine::Vec2 from = transform().position();
  vectorToMove = {posX, from.y};
  // Distance over speed keeps the push equally fast at any length: from x = 2 to x = 5 at a speed
  // of 10 takes 0.3 seconds. The target height is the one held at the start, so the push is level.
  float seconds = std::fabs(posX - from.x) / kKnockBackSpeed;
  scene().tweens().Move(object(), vectorToMove, seconds, engine::Ease::Linear).OnComplete([this] {
    KnockBackComplete();
  });
}

void PlayerController::KnockBackComplete() {
  GameContext::playerKnockBack = false;
  SetPlayerIdle();
}

void PlayerController::PlayerDie() {
  if (playerMovement) playerMovement->normalizedHorizontalSpeed = 0;
  // A knock-back still under way would go on carrying the body, so its tween is killed before the
  // death animation.
  scene().tweens().Kill(object());
  GameContext::isPlayAnimDie = true;
  if (animPlayer)
    animPlayer->SetAnimation(Grounded() ? animPlayer->dieAnimation : animPlayer->die2Animation, false);
  std::string section = std::to_string(StateControl::current ? StateControl::current->currentWay : 0);
  FirebaseLogger::LogLevelFail(GameContext::currentLevel, GameContext::numHard, section);
  FirebaseLogHalvex::LogLevelFail();
  FirebaseLogHalvex::LogUserDead(section);
}

void PlayerController::SetImmortal(float seconds) { StartRoutine("Immortal", Immortal(seconds)); }

engine::Routine PlayerController::Immortal(float seconds) {
  if (shield) shield->SetActive(true);
  // `HealPlayerManager::TakeDamage` drops hits while this is set; the shield object is only its
  // visible sign.
  isImmortal = true;
  co_await engine::WaitSeconds{seconds};
  // A later, longer call does not extend this one: the first to end clears it.
  if (shield) shield->SetActive(false);
  isImmortal = false;
}

void PlayerController::MissionComplete() {
  // This flag stops firing and button input and makes `TakeDamage` ignore hits, so a late hit
  // cannot overturn the victory.
  GameContext::isMissionComplete = true;
  SetPlayerIdle();
  if (animPlayer) animPlayer->SetAnimation(animPlayer->winAnimation, false);
}

void PlayerController::RebornPlayer() {
  GameContext::isTriggerAbyss = false;
  SetPlayerIdle();
  if (StateControl::current) StateControl::current->RebornPlayer();
}

// ---- contacts of the body ----

void PlayerController::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag("StoneMove")) {
    RideStone(o);
    SetPlayerIdle();
    if (playerMovement) playerMovement->onItemMoving = true;
  } else if (o.CompareTag("Abyss")) {
    EnterAbyss();
  }
}

// The exit is tested on stay rather than on enter because it counts only on the ground: a player
// who jumps into it finishes on landing. Stay also repeats `RideStone`, which ties the player to
// the stone again if the parent changed meanwhile.
void PlayerController::OnTriggerStay2D(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag("StoneMove"))
    RideStone(o);
  else if (o.CompareTag("MissionComplete") && Grounded())
    ReachExit();
}

void PlayerController::OnTriggerExit2D(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag("StoneMove")) {
    if (!isParent) return;
    object().SetParent(nullptr);
    if (playerMovement) playerMovement->onItemMoving = false;
    isParent = false;
  } else if (o.CompareTag("Abyss") && !GameContext::playerDie) {
    RebornPlayer();
  }
}

void PlayerController::RideStone(engine::Object& stone) {
  if (object().parent() != &stone) object().SetParent(&stone);
  isParent = true;
}

void PlayerController::EnterAbyss() {
  if (playerMovement) playerMovement->canMove = false;
  // Recorded before the damage, which can kill the player and start the death sequence through the
  // HUD.
  if (StateControl::current) StateControl::current->positionPlayerTriggerBoxAbyss = transform().position();
  // Immortal players lose nothing here, but are still put back.
  if (healManager) healManager->TakeDamage(kAbyssDamage);
  GameContext::isTriggerAbyss = true;
}

void PlayerController::ReachExit() {
  // `OnTriggerStay2D` calls this again while the player stands in the exit; without the latch the
  // music and the win animation would restart each time.
  if (exitReached_) return;
  exitReached_ = true;
  if (GameContext::isTryRoom) {
    // A trial ends at the door without the victory sequence.
    GameContext::isTryRoom = false;
    if (GameScreenManager::current) GameScreenManager::current->LoadSceneHome();
    return;
  }
  if (MusicManager::current && AudioClips::current)
    MusicManager::current->PlayClip(AudioClips::current->victory);
  GameContext::isMissionComplete = true;
  if (playerMovement) playerMovement->normalizedHorizontalSpeed = 0;
  if (animPlayer) animPlayer->SetAnimation(animPlayer->winAnimation, false);
}

// ---- what else the level session asks ----

void PlayerController::HandTo(GameScreenManager& session) {
  session.playerController = this;
  // The parts handed over are those found in Awake, so this must be called after it.
  session.playerMovement = playerMovement;
  session.changeWeapon = changeWeapon;
  session.playerShooting = playerShooting;
}

void PlayerController::MoveInDirection(int direction) {
  if (!playerMovement) return;
  // 1 runs right, -1 runs left and 2 lies down; another value, 0 included, changes nothing and
  // does not stop a run.
  if (direction == 1) playerMovement->MoveRight();
  if (direction == -1) playerMovement->MoveLeft();
  if (direction == 2) playerMovement->Lay();
}

void PlayerController::ChangeGun(GunID gun) {
  if (!changeWeapon) return;
  switch (gun) {
    case GUN_M:
      return changeWeapon->ChangeGunM();
    case GUN_S:
      return changeWeapon->ChangeGunS();
    case GUN_F:
      return changeWeapon->ChangeGunF();
    case GUN_C:
      return changeWeapon->ChangeGunC();
    case GUN_L:
      return changeWeapon->ChangeGunL();
    case GUN_H:
      return changeWeapon->ChangeGunH();
    default:
      return;
  }
}

void PlayerController::DisableFire() {
  if (playerShooting) playerShooting->DisableFire();
}

void PlayerController::SetAutoFireTarget(engine::Object* icon) {
  if (autoFire) autoFire->iconTargetAttack = icon;
}

void PlayerController::SetMovementIdle() {
  if (playerMovement) playerMovement->SetPlayerIdle();
}

}  // namespace game
