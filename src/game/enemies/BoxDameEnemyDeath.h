#pragma once
// The reaper's body hurter: while the player's hurt box stays inside it, the
// player takes `damage` at once and then every 0.5 s, until it leaves.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BoxDameEnemyDeath : public engine::Component {
 public:
  int damage = 3;            ///< already scaled by the owner
  engine::ObjectRef player;  ///< the hurt box inside, while it stays

  static constexpr float kRepeatSeconds = 0.5f;

  BoxDameEnemyDeath();
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnTriggerExit2D(engine::Collider& other) override;

 private:
  void SendDamage();
};

}  // namespace game
