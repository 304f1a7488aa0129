#pragma once
// The one-eyed drone (template "DroneOne"): every `timeRate` seconds it picks
// a new point in a box above the player (within `xAdd` of the player's x,
// never past the view's edge markers, between one unit above the player and
// the top of the view) and drifts there, faster the farther it is (its
// `speed` is negative); from the moment it is seen its emitter sprays slow
// bullet patterns, the first after a telegraph. Its eye charges for the
// last kChargeSeconds before every volley.

#include "engine/core/Object.h"
#include "game/enemies/EnemyFlyGeneral.h"

namespace engine {
class BulletEmitter;
class Camera;
}  // namespace engine

namespace game {

class DroneOneEyeFly : public EnemyFlyGeneral {
 public:
  engine::ObjectRef playerTranform;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;  ///< the target box
  engine::Vec2 dirNewPos{1, 1};                  ///< the target point
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  float xAdd = 2;
  bool checkdie = false;
  engine::Object* posBullet = nullptr;  ///< the bullet-pattern emitter
  const engine::Camera* cam = nullptr;
  // Held.
  float yAddmin = 2, yAddmax = 4;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { GiveUpTarget(); }

  /// The box the next target is drawn from.
  void CheckXY();
  /// A target drawn uniformly in the box; `direction` points from it to the drone.
  void CheckRotate();

  /// Seconds the eye charges before each volley (the charge animation's volley moment).
  static constexpr float kChargeSeconds = 0.6f;

 private:
  /// Follows the emitter's volleys: a sound as each leaves, the charge before the next.
  void FollowVolleys(engine::BulletEmitter& emitter);
  float untilVolley_ = 0;  // seconds to the emitter's next volley
  bool charged_ = false;   // the charge before it has been shown
  const engine::Camera* View();
  int volleysHeard_ = 0;  // the emitter's volleys already played as a sound
};

}  // namespace game
