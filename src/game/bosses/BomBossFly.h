#pragma once
// The flying boss's bombs: cannon shells and rockets fly by themselves in
// their own turned frame; pattern bullets (`stBulletHell`) are flown by their
// emitter. Touching the player's hurt box deals the base damage scaled by
// difficulty; the player or the ground ends the bomb with an explosion (when
// `stExp`). When a flying boss dies every live shell and rocket explodes at
// once; pattern bullets fly on. A bomb leaving the screen is put away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BomBossFly : public engine::Component {
 public:
  int damageStart = 10;
  int damageLv = 10;  ///< damageStart scaled by difficulty
  float speed = 3;
  engine::Vec2 direction{1, 0};  ///< in the bomb's own frame
  bool stBulletHell = false;
  bool stExp = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override;

 private:
  void Explode();
  /// A pattern bullet goes back to its emitter's pool, anything else is deactivated.
  void PutAway();
};

}  // namespace game
