#pragma once
// A coin (pool "Coin"): when it first shows on screen it spins and pops out in
// a random arc; the player's touch adds its coins to the level (nothing in a
// trial room), makes it jump and fade, and the end of its fade returns it to
// the pool.

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ItemCoin : public engine::Component {
 public:
  int coinNumber = 1;
  engine::SkeletonAnimation* _anim = nullptr;
  engine::Rigidbody* rig = nullptr;
  bool flag = false;  ///< the launch force was applied in this life
  int maxXLeft = -60, maxXRight = 60;
  int maxY = 350, minY = 200;

  /// Upward force of the jump when collected, and the seconds before it fades.
  static constexpr float kCollectForce = 350;
  static constexpr float kFadeDelay = 0.45f;

  ItemCoin();
  void Awake() override;
  void OnEnable() override { collected_ = false; }
  /// Back in the pool: the next life pops out again.
  void OnDisable() override { flag = false; }
  void OnBecameVisible() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// The end of the fade: back to the pool "Coin".
  void SetDesCoin();
  bool collected() const { return collected_; }

 private:
  void Trigger(const char* animation, bool loop);
  bool collected_ = false;  ///< one touch per life, however often the coin lands on the player
};

}  // namespace game
