#pragma once
// What the level session asks of the character it spawned from its template:
// the touch controls routed to it, the gun in hand, death and revive. The
// player's controller answers it. The session sits below the player in the
// game's layers, so it reaches the character only through this face (as the
// enemy spawner reaches its enemies through SpawEnemy::Spawned).

#include "game/base/GunID.h"

namespace engine {
class Object;
}

namespace game {

class GameScreenManager;

class SessionCharacter {
 public:
  virtual ~SessionCharacter() = default;

  /// Fills the session's fields for the character's pieces (playerController,
  /// playerMovement, changeWeapon, playerShooting).
  virtual void HandTo(GameScreenManager& session) = 0;
  /// The controller is active and enabled: released controls reach only such a one.
  virtual bool Listening() const = 0;

  // ---- the touch controls ----
  virtual void OnJoystickMoveEnd() = 0;
  virtual void OnJoystickFireTouchStart() = 0;
  virtual void OnJoystickFire(float x, float y) = 0;
  virtual void OnJoystickFireTouchUp() = 0;
  virtual void OnDownButtonJump() = 0;
  virtual void OnDownButtonBomb() = 0;
  virtual void OnDownButtonSkill2() = 0;
  /// A push of the move stick or buttons: 1 right, -1 left, 2 crouch.
  virtual void MoveInDirection(int direction) = 0;

  // ---- guns ----
  /// Takes base gun `gun` in hand (its plus variant when that is owned).
  virtual void ChangeGun(GunID gun) = 0;
  /// Stops the shooting under way.
  virtual void DisableFire() = 0;
  /// The marker the automatic aim puts on its target.
  virtual void SetAutoFireTarget(engine::Object* icon) = 0;

  // ---- death and revive ----
  virtual void PlayerDie() = 0;
  virtual void SetImmortal(float seconds) = 0;
  /// Back to standing still (a revive on solid ground).
  virtual void SetMovementIdle() = 0;
};

}  // namespace game
