/*
 * Turns movement commands into motion, pose and hit box. Commands such as Move, Lay and Jump
 * mostly record intent in normalizedHorizontalSpeed, _velocity and the pose flags; Update then
 * probes for level boundaries, handles air and landing, reads the jump keys and lets Integrate
 * move the body. The GameContext flags for shooting, skill, death and mission end decide which
 * animation may play. InitStart has to run before the normal run speed and hit box can be
 * restored, since it is what saves them.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/ControlBindings.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerShooting.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// Seconds after a ground jump before the air jump is available.
constexpr float kDoubleJumpDelay = 0.2f;
// The air jump rises this share of the ground jump's height.
constexpr float kAirJumpShare = 0.6f;
// Speed of the jump animation.
constexpr float kJumpAnimationSpeed = 2;
// Gun number of the flame gun, which has its own prone pose.
constexpr int kGunF = 4;

// Both spellings of a boundary's name have to match, with and without the space.
bool IsBoundary(const engine::Object& o, const char* a, const char* b) {
  return o.name() == a || o.name() == b;
}
}  // namespace

PlayerMovement::PlayerMovement() {
  // Jump schedules this method by its name, so the string here and the one given to Invoke must
  // stay equal.
  DeclareMethod("EnableDoubleJump", [this] { EnableDoubleJump(); });
  Receive("SetFlipPlayer", &PlayerMovement::SetFlipPlayer);
}

void PlayerMovement::Awake() {
  _controller = GetComponent<engine::CharacterMotor>();
  spineAnimationPlayer = GetComponent<SpineAnimationPlayer>();
  playerController = GetComponent<PlayerController>();
  playerShooting = GetComponent<PlayerShooting>();
  // Read while the effect still hangs on the player; Land detaches it, and its local position
  // would then no longer be an offset from the player.
  if (effectJumpComplete) effectOffset_ = effectJumpComplete->transform().localPosition();
}

bool PlayerMovement::isGrounded() const { return _controller && _controller->isGrounded(); }

void PlayerMovement::InitStart() {
  saveRunSpeed = runSpeed;
  if (boxHealth) {
    defaulSizeBoxHealth = boxHealth->size();
    defaulOffsetBoxHealth = boxHealth->offset();
  }
}

// The order matters: the probe can zero the speed before Integrate uses it in the same frame, and
// a key jump comes after the landing code, which would otherwise reset its pose.
void PlayerMovement::Update() {
  ProbeBoundary();
  UpdateAirAndLanding();
  JumpByKeyboard();
  Integrate();
}

void PlayerMovement::ProbeBoundary() {
  if (!posCheckWall) return;
  // Every collider on the line is looked at: a marker standing in front of
  // the boundary must not hide it.
  std::vector<engine::RaycastHit>& hits = probeHits_;
  engine::PhysicsWorld::Of(scene()).LinecastAll(transform().position(), posCheckWall->transform().position(),
                                                hits, {layerBoundary, true, &object()});
  if (hits.empty()) {
    hit = {};
    canMove = true;
    return;
  }
  hit = hits.front();
  // A boundary stops the player unless he is heading away from it. At the left one, speeds of -1
  // and 0 block while 1 passes; the right one mirrors this.
  for (const engine::RaycastHit& h : hits) {
    const engine::Object& o = h.collider->object();
    bool blocks = (IsBoundary(o, "BoundaryLeft", "Boundary Left") && normalizedHorizontalSpeed != 1) ||
                  (IsBoundary(o, "BoundaryRight", "Boundary Right") && normalizedHorizontalSpeed != -1);
    if (!blocks) continue;
    hit = h;
    normalizedHorizontalSpeed = 0;
    _velocity.x = 0;
    canMove = false;
    return;
  }
}

// needUpdate works as a latch: each airborne frame sets it, and the first grounded frame runs
// Land, which clears it, so a landing is handled once.
void PlayerMovement::UpdateAirAndLanding() {
  if (!isGrounded()) {
    needUpdate = true;
    if (GameContext::isShooting && playerShooting) playerShooting->DisableEffecSpawBullet();
    if (!spineAnimationPlayer) return;
    if (!GameContext::playerDie)
      SetAnimJump();
    else if (!GameContext::isPlayAnimDie)
      spineAnimationPlayer->SetAnimation(spineAnimationPlayer->die2Animation, false);
  } else if (needUpdate) {
    Land();
  }
}

void PlayerMovement::Land() {
  needUpdate = false;
  // A jump asked for in the very frame of the landing goes ahead: the
  // landing neither swallows its lift nor undoes its pose.
  if (_velocity.y > 0 && isJumping) return;
  _velocity.y = 0;
  if (!GameContext::playerDie && spineAnimationPlayer) {
    SpineAnimationPlayer& anim = *spineAnimationPlayer;
    if (GameContext::isMissionComplete)
      anim.SetAnimation(anim.winAnimation, false);
    else
      anim.SetAnimation(isMoving ? anim.runAnimation : anim.idleAnimation, 1.0f);
  }
  isJumping = false;
  if (effectJumpComplete) {
    // The dust stays where the player landed, not with the player.
    effectJumpComplete->transform().SetPosition(transform().TransformPoint(effectOffset_));
    effectJumpComplete->SetParent(nullptr);
    // Switching off and on again restarts the effect even if it is still active from the previous
    // landing.
    effectJumpComplete->SetActive(false);
    effectJumpComplete->SetActive(true);
  }
  SetDefaulSizeBoxHealth();
}

void PlayerMovement::JumpByKeyboard() {
  // The jump keys (Space unless the player bound others in the settings).
  const engine::Input& input = runtime().input();
  const auto& keys = engine::ui::ControlBindings::Of(runtime()).KeysOf(engine::ui::Action::Jump);
  if (std::none_of(keys.begin(), keys.end(), [&input](engine::Key k) { return input.GetKeyDown(k); })) return;
  // The key answers to the same locks as the jump button.
  if (GameContext::playerDie || GameContext::isMissionComplete || GameContext::isPause ||
      GameContext::playerKnockBack)
    return;
  // One press gives one jump: the ground jump clears canDoubleJump, so the next line does nothing
  // until a later press in the air.
  if (isGrounded()) Jump();
  if (canDoubleJump) Jump();
}

void PlayerMovement::Integrate() {
  if (!_controller) return;
  const float dt = time().deltaTime();
  const float damping = isGrounded() ? groundDamping : inAirDamping;
  // Closes a share of the gap to the target speed. With damping 20 and a frame of 0.02 seconds the
  // share is 0.4, so 0 moves to 4 on the way to 10. The clamp stops a long frame from overshooting
  // the target.
  _velocity.x = engine::Lerp(_velocity.x, normalizedHorizontalSpeed * runSpeed * StunShare(),
                             engine::Clamp01(damping * dt));
  _velocity.y += gravity * dt;
  _controller->move(_velocity * dt);
  // Takes back the velocity the motor reports after the move, so the next frame builds on the
  // actual result rather than the requested one.
  _velocity = _controller->velocity();
}

void PlayerMovement::MoveLeft() { Move(true); }

void PlayerMovement::MoveRight() { Move(false); }

void PlayerMovement::Move(bool left) {
  if (GameContext::playingSkill) return;
  if (posCheckWall) {
    engine::Vec2 p = posCheckWall->transform().localPosition();
    posXPosCheckWall = p.x;
    // Mirrors the probe point to the side of travel, so the line looks ahead of the player.
    if (left ? p.x > 0 : p.x < 0) posCheckWall->transform().SetLocalPosition({-p.x, p.y});
    // Turned away from a boundary, the player may leave it in this very frame.
    if (!canMove) ProbeBoundary();
  }
  // A held player still gets a direction here, but StunShare makes his target speed 0 in
  // Integrate.
  if (canMove) normalizedHorizontalSpeed = left ? -1.0f : 1.0f;
  if (isHeld()) return;  // held by a trap: it may turn, not run
  if (isLay) LeaveProne();
  // In the air only the direction changes; isMoving and the run animation wait for a call made on
  // the ground.
  if (!isGrounded()) return;
  isMoving = true;
  isMoveLeft = left;
  SetMoveAnimation(left);
}

void PlayerMovement::LeaveProne() {
  isLay = false;
  if (playerShooting) playerShooting->SetDefaulPosBullet();
  // Standing up turns automatic fire back on unless the player is firing by hand.
  if (playerController && !playerController->isManualFire) playerController->isAutoFire = true;
  SetDefaulSizeBoxHealth();
}

void PlayerMovement::SetMoveAnimation(bool left) {
  // With isShooting off and isDisableShooting not yet on, neither branch applies and the current
  // animation stays.
  if (!GameContext::isShooting && !GameContext::isBomb && !isJumping && GameContext::isDisableShooting) {
    SetAnimationFollowDirrection(left);
  } else if (GameContext::isShooting && spineAnimationPlayer) {
    // While shooting the facing follows the aim: moving the way the player
    // faces is the run-and-gun, moving away from it the slower walk back.
    if (faceIsLeft == left) {
      spineAnimationPlayer->SetAnimationName(spineAnimationPlayer->runAnimation2);
      runSpeed = saveRunSpeed;
    } else {
      spineAnimationPlayer->SetAnimationName(spineAnimationPlayer->walkBackAnimation);
      // Integrate reads runSpeed as its target, so this slows the actual motion too; saveRunSpeed
      // keeps the normal value for restoring.
      runSpeed = walkSpeed;
    }
  }
}

// Works only on the ground and outside a skill. Muzzle position, pose and hit box are lowered
// together, and LeaveProne or SetPlayerIdle puts the muzzle and box back.
void PlayerMovement::Lay() {
  if (!isGrounded() || GameContext::playingSkill) return;
  normalizedHorizontalSpeed = 0;
  isMoving = false;
  isLay = true;
  if (playerShooting) playerShooting->SetLayPositionBulletForGun();
  if (spineAnimationPlayer) {
    SpineAnimationPlayer& anim = *spineAnimationPlayer;
    if (GameContext::isShooting)
      anim.SetAnimation(GameContext::currentGun == kGunF ? anim.lieFireFlameAnimation : anim.lieFireAnimation,
                        1.0f);
    else
      anim.SetAnimationIdle(anim.lieIdleAnimation);
  }
  SetBoxHealth(offsetBoxHealthLay, sizeBoxHealthLay);
}

void PlayerMovement::SetPlayerIdle() {
  if (GameContext::playingSkill) return;
  normalizedHorizontalSpeed = 0;
  SetDefaulPosCheckWall();
  isMoving = isMoveLeft = false;
  runSpeed = saveRunSpeed;
  SetDefaulSizeBoxHealth();
  isLay = false;
  if (playerShooting) playerShooting->SetDefaulPosBullet();
  if (!GameContext::isMissionComplete && !GameContext::playerDie && isGrounded() && spineAnimationPlayer)
    spineAnimationPlayer->SetAnimationIdle();
}

// Unlike SetPlayerIdle, this leaves isLay, the muzzle and the low hit box alone, because the
// player stays prone.
void PlayerMovement::SetPlayerLayIdle() {
  normalizedHorizontalSpeed = 0;
  isMoving = false;
  runSpeed = saveRunSpeed;
  if (!GameContext::isMissionComplete && !GameContext::playerDie && spineAnimationPlayer)
    spineAnimationPlayer->SetAnimationIdle(spineAnimationPlayer->lieIdleAnimation);
}

void PlayerMovement::JumpNow() {
  if (isGrounded() || canDoubleJump) Jump();
}

void PlayerMovement::Jump() {
  if (GameContext::playingSkill || isHeld()) return;
  if (isGrounded()) {
    SetBoxHealth(offsetBoxHealthJump, sizeBoxHealthJump);
    canDoubleJump = false;
    isJumping = true;
    // Launch speed that just reaches jumpHeight, v = sqrt(-2 * g * h). Gravity must be negative or
    // the root has no real value: -25 with a height of 2 gives 10.
    _velocity.y = std::sqrt(gravity * (jumpHeight * -2));
    SetAnimJump();
    // Until this fires, further presses in the air do nothing.
    Invoke("EnableDoubleJump", kDoubleJumpDelay);
  }
  if (canDoubleJump) {
    // Replaces the vertical speed instead of adding to it, so the lift is the same whether the
    // player is rising or falling. With gravity -25 and height 2 it is sqrt(60), about 7.7, for a
    // rise of 1.2.
    _velocity.y = std::sqrt(gravity * (jumpHeight * -2 * kAirJumpShare));
    canDoubleJump = false;
  }
}

void PlayerMovement::Slow(float seconds) {
  // The later end wins and times do not add up: slowed until 12, a call at 10 for one second
  // changes nothing. Negative durations count as 0.
  slowUntil_ = std::max(slowUntil_, time().time() + std::max(0.0f, seconds));
}

void PlayerMovement::Hold(float seconds) {
  holdUntil_ = std::max(holdUntil_, time().time() + std::max(0.0f, seconds));
}

bool PlayerMovement::isSlowed() const { return time().time() < slowUntil_; }

bool PlayerMovement::isHeld() const { return time().time() < holdUntil_; }

// Factor on the target run speed; a hold outranks a slow when both are running.
float PlayerMovement::StunShare() const {
  if (isHeld()) return 0;
  return isSlowed() ? kSlowShare : 1.0f;
}

void PlayerMovement::SetAnimJump() {
  if (spineAnimationPlayer)
    spineAnimationPlayer->SetAnimation(spineAnimationPlayer->jumpAnimation, kJumpAnimationSpeed);
}

// Also reached as a message by name, through the Receive call in the constructor.
void PlayerMovement::SetFlipPlayer(bool isLeft) {
  faceIsLeft = isLeft;
  SetAnimationFollowDirrection(isLeft);
}

void PlayerMovement::SetAnimationFollowDirrection(bool left) {
  if (spineAnimationPlayer) {
    SpineAnimationPlayer& anim = *spineAnimationPlayer;
    anim.SetAnimationName(anim.runAnimation);
    anim.SetAnimation(anim.runAnimation, 1.0f);
    anim.SetFlipX(left);
  }
  if (playerShooting) playerShooting->SetDirectionPosSpawBullet(left);
}

// Move may have left the probe on the side of travel, which differs from the facing when walking
// backwards; this returns it to the facing side.
void PlayerMovement::SetDefaulPosCheckWall() {
  if (!posCheckWall) return;
  engine::Vec2 p = posCheckWall->transform().localPosition();
  if ((faceIsLeft && p.x > 0) || (!faceIsLeft && p.x < 0))
    posCheckWall->transform().SetLocalPosition({-p.x, p.y});
}

void PlayerMovement::SetBoxHealth(engine::Vec2 offset, engine::Vec2 size) {
  // The collider takes size first and offset second, the reverse of this method's own parameters.
  if (boxHealth) boxHealth->SetSizeAndOffset(size, offset);
}

void PlayerMovement::SetSizeBoxHealth(float x, float y) {
  if (boxHealth) boxHealth->SetSize({x, y});
}

void PlayerMovement::SetOffsetBoxHealth(float x, float y) {
  if (boxHealth) boxHealth->SetOffset({x, y});
}

void PlayerMovement::SetDefaulSizeBoxHealth() { SetBoxHealth(defaulOffsetBoxHealth, defaulSizeBoxHealth); }

void PlayerMovement::IgnoreOneWay() {
  // Nothing moves here; the flag is meant for the motor, which Integrate moves once per frame.
  if (_controller) _controller->ignoreOneWayPlatformsThisFrame = true;
}

}  // namespace game
