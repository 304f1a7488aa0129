#pragma once
// A blob of worm saliva (the small worms' bursts, the cave king's spit).
// The flying kind gets one push (`xForce`, `yForce`) the first time it comes
// into view after being armed and then falls under a light gravity; the
// sliding kind (`stBelow`) slides along `direction` at `speed`. On the
// player's hurt box it hurts with its scaled `damage`; there and on the
// ground it splashes: a small splash, or (a big blob) the big splash and
// `numberBulletMini` small blobs thrown from it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VisibilityBox;

class SalivaBullet : public engine::Component {
 public:
  float xForce = 32, yForce = 210;
  int damage = 10;          ///< base damage
  bool minieffect = false;  ///< a small blob: small splash, nothing thrown
  int numberBulletMini = 5;
  float maxX = 60, minX = -60, maxY = 160, minY = 120;  ///< force bounds of a small blob
  float graBullet = 0.2f;                               ///< gravity scale
  bool stBelow = false;                                 ///< slides instead of flying
  float speed = 1;
  engine::Vec2 direction{1, 0};
  bool flag = false;  ///< the push has been given
  engine::ObjectRef transformPlayer;
  engine::Rigidbody* rig = nullptr;

  void Awake() override;
  void OnEnable() override { unseenSteps_ = 0; }
  /// A blob armed out of view is done once the view has been looked at
  /// without it (it never hears itself leave the view).
  void FixedUpdate() override;
  void Update() override;
  void OnBecameVisible() override;
  /// A blob that left the view is done (its pool would otherwise run dry).
  void OnBecameInvisible() override { Hide(); }
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// Arms a flying blob: a push drawn from the bounds, at rest, light gravity.
  void SetObj();
  /// Arms a sliding blob with a speed drawn from −2 to 2.
  void SetSpeed();
  void Splash();

 private:
  void Hide();
  VisibilityBox* view_ = nullptr;  ///< what tells whether the blob is in view
  int unseenSteps_ = 0;            ///< physics steps begun out of view since it was armed
};

}  // namespace game
