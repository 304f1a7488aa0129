#pragma once
// Moves the player's body on the raycast motor: running, lying prone, the
// jump and the one air jump, gravity, the level's side boundaries, the size of
// the damage box in each pose and the animations that go with moving.
// Input comes from the level session (stick and buttons) and the controller.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class BoxCollider;
class CharacterMotor;
class Object;
}  // namespace engine

namespace game {

class SpineAnimationPlayer;
class PlayerShooting;
class PlayerController;

class PlayerMovement : public engine::Component {
 public:
  PlayerMovement();

  float gravity = -25;    ///< units/s²
  float runSpeed = 3.5f;  ///< replaced at start by the character's speed
  float groundDamping = 20;
  float inAirDamping = 5;
  float jumpHeight = 3;
  float walkSpeed = 2;  ///< walking backwards while shooting

  bool faceIsLeft = false;
  bool isMoving = false;  ///< a move input is held on the ground
  bool isLay = false;
  bool isJumping = false;  ///< from a ground jump until landing
  bool isMoveLeft = false;
  bool canMove = true;        ///< false while a side boundary blocks
  bool onItemMoving = false;  ///< riding a moving platform

  SpineAnimationPlayer* spineAnimationPlayer = nullptr;
  /// Landing dust, shown where the player lands.
  engine::Object* effectJumpComplete = nullptr;
  /// End of the boundary probe (a child of the player); its local x is turned
  /// to the side the player moves or faces.
  engine::Object* posCheckWall = nullptr;
  engine::LayerMask layerBoundary = 0;
  float saveRunSpeed = 0;
  /// Move input: -1 left, 0 none, +1 right.
  float normalizedHorizontalSpeed = 0;
  /// The damage-receiving box (tag "HealPlayer").
  engine::BoxCollider* boxHealth = nullptr;
  engine::Vec2 defaulSizeBoxHealth;
  engine::Vec2 defaulOffsetBoxHealth;
  PlayerShooting* playerShooting = nullptr;
  PlayerController* playerController = nullptr;
  engine::CharacterMotor* _controller = nullptr;
  engine::Vec2 _velocity;
  engine::RaycastHit hit;
  float posXPosCheckWall = 0;
  engine::Vec2 offsetBoxHealthLay{0, 0.3f};
  engine::Vec2 sizeBoxHealthLay{1, 0.7f};
  engine::Vec2 offsetBoxHealthJump{0.2f, 0.6f};
  engine::Vec2 sizeBoxHealthJump{0.5f, 0.8f};
  bool needUpdate = true;  ///< airborne since the last landing
  bool canDoubleJump = false;

  void Awake() override;
  void Update() override;

  /// Saves the run speed and the damage box as authored (after the
  /// character's speed was applied).
  void InitStart();
  void MoveLeft();
  void MoveRight();
  void Lay();
  void SetPlayerIdle();
  void SetPlayerLayIdle();
  /// Jumps when grounded or when the air jump is available.
  void JumpNow();
  void Jump();
  void EnableDoubleJump() { canDoubleJump = true; }
  void SetFlipPlayer(bool isLeft);
  /// Plain running in the facing `left`: run animation, skeleton and bullet
  /// origins turned that way.
  void SetAnimationFollowDirrection(bool left);
  void SetAnimJump();
  /// Turns the boundary probe to the facing side.
  void SetDefaulPosCheckWall();
  void SetSizeBoxHealth(float x, float y);
  void SetOffsetBoxHealth(float x, float y);
  void SetDefaulSizeBoxHealth();
  /// Falls through one-way platforms in the next move.
  void IgnoreOneWay();

  /// The stun traps: for `seconds` of game time the player runs at
  /// kSlowShare of its speed (Slow) or cannot run or jump at all (Hold). A
  /// second stun of the same kind extends the first, never shortens it.
  void Slow(float seconds);
  void Hold(float seconds);
  bool isSlowed() const;
  bool isHeld() const;
  /// Share of the run speed a slowed player keeps.
  static constexpr float kSlowShare = 0.5f;

  bool isGrounded() const;

 private:
  void ProbeBoundary();
  void UpdateAirAndLanding();
  void Land();
  void JumpByKeyboard();
  void Integrate();
  void Move(bool left);
  void LeaveProne();
  void SetMoveAnimation(bool left);
  void SetBoxHealth(engine::Vec2 offset, engine::Vec2 size);

  /// The share of the run speed the stuns leave (1 when none holds).
  float StunShare() const;

  double slowUntil_ = 0, holdUntil_ = 0;  ///< game times the stuns end
  engine::Vec2 effectOffset_;  ///< the landing dust's authored place on the player
  std::vector<engine::RaycastHit> probeHits_;
};

}  // namespace game
