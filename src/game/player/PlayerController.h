#pragma once
// The player's hub: receives the input the level session routes to it and
// the contacts of the body, and decides between moving, aiming, firing,
// throwing a grenade and using the skill. Also knock-back, death,
// immortality with the shield, and reaching the exit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/SessionCharacter.h"

namespace engine {
class CharacterMotor;
class Collider;
}  // namespace engine

namespace game {

class PlayerMovement;
class PlayerShooting;
class AutoFire;
class SpineAnimationPlayer;
class HealPlayerManager;
class ChangeWeapons;
class DrawLine;
class PlayerMeii;
class PlayerGordon;

class PlayerController : public engine::Component, public SessionCharacter {
 public:
  /// Which character a template is (not the numbers of the data files).
  enum class Character { Meii = 0, Gordon = 1, Sia = 2, Lucas = 3 };

  /// Knock-back speed, units per second.
  static constexpr float kKnockBackSpeed = 14;
  /// Seconds after the fire stick is released before a new target search.
  static constexpr float kDelayFindNextTarget = 0.25f;
  /// Seconds after the fire stick is released before the plain run returns.
  static constexpr float kDelayDisableShooting = 0.5f;
  /// Health a fall into a pit costs.
  static constexpr int kAbyssDamage = 20;
  /// The HUD's cool-downs: of the grenade button and of the skill button.
  static constexpr int kCooldownGrenade = 1;
  static constexpr int kCooldownSkill = 2;

  PlayerController();

  PlayerMovement* playerMovement = nullptr;
  PlayerShooting* playerShooting = nullptr;
  game::AutoFire* autoFire = nullptr;  // qualified: AutoFire() is also an operation here
  SpineAnimationPlayer* animPlayer = nullptr;
  HealPlayerManager* healManager = nullptr;
  /// Where grenades appear.
  engine::Object* posSpawBomb = nullptr;
  /// Origin of the aim line towards the target.
  engine::Object* positionPlayer = nullptr;
  /// Firing angle, degrees (0 right, 90 up).
  float angle = 0;
  /// The automatic target (null when none or destroyed).
  engine::ObjectRef currentTarget;
  /// Shown while immortal.
  engine::Object* shield = nullptr;
  Character currentCharacter = Character::Meii;
  ChangeWeapons* changeWeapon = nullptr;
  bool isImmortal = false;
  DrawLine* drawLine = nullptr;
  engine::CharacterMotor* _controller = nullptr;
  bool isAutoFire = false;
  bool isManualFire = false;
  PlayerMeii* playerMeii = nullptr;
  PlayerGordon* playerGordon = nullptr;
  /// Riding a moving platform.
  bool isParent = false;
  /// The fire stick passed the threshold during this touch.
  bool isJoystickFireMove = false;
  bool isTouchDown = false;
  /// Stick deflection (per axis) above which firing turns manual.
  float joystickFireRotateX = 0.9f;
  /// Destination of the knock-back under way.
  engine::Vec2 vectorToMove;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnTriggerStay2D(engine::Collider& other) override;
  void OnTriggerExit2D(engine::Collider& other) override;

  // ---- input (from the level session) ----
  void OnJoystickMoveEnd() override;
  void OnJoystickFireTouchStart() override;
  void OnJoystickFire(float x, float y) override;
  void OnJoystickFireTouchUp() override;
  void OnDownButtonJump() override;
  void OnDownButtonBomb() override;
  void OnDownButtonSkill2() override;

  // ---- what else the level session asks (SessionCharacter) ----
  void HandTo(GameScreenManager& session) override;
  bool Listening() const override { return isActiveAndEnabled(); }
  void MoveInDirection(int direction) override;
  void ChangeGun(GunID gun) override;
  void DisableFire() override;
  void SetAutoFireTarget(engine::Object* icon) override;
  void SetMovementIdle() override;

  // ---- actions ----
  void AutoFire();
  void SetAngle();
  void Jump();
  void ThrowBomb();
  void SpawBomb();
  void ThrowBombComplete();
  void ActiveSkill();
  void SetRunAnimation2();
  void ActiveSkillNow();
  void SetPlayerIdle();
  void KnockBack(float posX);
  void KnockBackComplete();
  void MissionComplete();
  void PlayerDie() override;
  void SetImmortal(float seconds) override;
  void RebornPlayer();
  void StopFire();
  void SetFireWhenLayIsFail();

  static float AngleInRad(engine::Vec2 a, engine::Vec2 b);
  static float AngleInDeg(engine::Vec2 a, engine::Vec2 b);

  /// The live target, or null when there is none or it is inactive.
  engine::Object* LiveTarget() const;
  bool faceIsLeft() const;
  /// 180 when facing left, else 0.
  float StraightAngle() const;

 private:
  bool InputBlocked() const;
  bool Grounded() const;
  engine::Vec2 AimOrigin() const;
  void HoldAimPose();
  void RideStone(engine::Object& stone);
  void EnterAbyss();
  void ReachExit();
  static float StickAngle(float x, float y);
  engine::Routine DelayFindNextTarget();
  engine::Routine DelayDisableShooting();
  engine::Routine Immortal(float seconds);
  bool exitReached_ = false;  ///< the exit acts once
};

}  // namespace game
