#pragma once
// The missile of guns C and C plus (and the small missiles of a C plus
// burst): a physics body flying at `speedMove` along its nose, turning
// towards its target for 3 s after launch, then flying on (still curving by
// its last steering value). On impact it explodes with splash damage; a C
// plus missile then bursts into two small missiles that pick random enemies
// nearby.

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/projectiles/Bullet.h"

namespace engine {
class Rigidbody;
}

namespace game {

class HomingMissile : public Bullet {
 public:
  /// Seconds of homing after a launch.
  static constexpr float kHomingSeconds = 3;
  /// Seconds a small missile flies straight before it may home.
  static constexpr float kSmallMissilePause = 0.08f;
  /// Splash radius of a missile and of a small missile.
  static constexpr float kSplashRange = 1.1f;
  static constexpr float kSmallSplashRange = 0.7f;
  /// Turn of the two small missiles of a burst, degrees.
  static constexpr float kBurstAngle = 45;

  float rotatingSpeed = 150;
  float rotatingSpeedNotarget = 10;
  engine::ObjectRef target;
  /// Launched facing left: flies along its negative x axis.
  bool isLeft = false;
  engine::Rigidbody* rb = nullptr;
  /// The last steering value (kept between flights).
  float value = 0;
  /// A C plus missile: bursts on impact.
  bool gunCUnlocked = false;
  bool isSmallMissile = false;
  /// The splash of this flight was dealt.
  bool isTakeDame = false;
  engine::Object* posSpawnSmallMissile = nullptr;
  bool needFollow = true;
  engine::Vec2 point2Target;
  engine::LayerMask layerEnemy = 0;
  float rangeTakeDamage = 1;
  float rangeAttack = 6;

  HomingMissile();
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override;

  /// Homing on now and off after 3 s.
  void SetDelayDisableFollowTarget();
  /// Homing off `seconds` from now.
  void DelayDisableFollowTarget(float seconds);
  /// Homing off now and on again `seconds` from now.
  void DelayActiveFollowTarget(float seconds);
  /// A small missile of a burst: half the C plus damage, a short straight start.
  void SetMoveSmallMisile();
  /// A random enemy within `rangeAttack` (none when there is none).
  void FindRandomTarget();
  /// Splash damage to every enemy collider in range.
  void TakeDamageEnemy();

  /// The direction the missile flies: its nose, the negative x axis when left.
  engine::Vec2 Forward() const;

 private:
  void Explode();
  void Burst();
  std::vector<engine::Collider*> found_;  ///< reused by the searches
};

}  // namespace game
