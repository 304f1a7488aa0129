#pragma once
// The clamp: jaws open on the ground that snap shut on the player's leg. It
// slows the player (TakeSlow for `time` seconds), bites once for `health`,
// and is gone 1.5 s later. Off screen it opens again.

#include <string>

#include "game/pickups/Traps.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class TrapSlow : public Traps {
 public:
  engine::SkeletonAnimation* _skeAnim = nullptr;
  std::string idle = "idle", clamp = "clamp";  ///< animations

  /// Seconds the shut clamp stays before it is gone.
  static constexpr float kHideSeconds = 1.5f;

  TrapSlow();
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override;

  bool shut() const { return shut_; }

  static const FieldTable<TrapSlow>& Fields() { return TrapFields<TrapSlow>(); }

 private:
  bool shut_ = false;
};

}  // namespace game
