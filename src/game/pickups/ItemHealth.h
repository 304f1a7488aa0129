#pragma once
// A health pack: the player's touch removes it and heals the player by
// `addHealth` through the level session. It falls until it lands on the
// ground, where it stays put.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ItemHealth : public engine::Component {
 public:
  int addHealth = 10;
  engine::Rigidbody* rig = nullptr;

  void Awake() override;
  /// Each life (a pooled pack is dropped again) falls anew and may be taken once.
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  /// Landing on the ground stops the pack there.
  void OnCollisionEnter2D(engine::Collider& other) override;
  /// Stops the pack and switches its gravity off.
  void SetGravity();

  static const FieldTable<ItemHealth>& Fields();

 private:
  bool taken_ = false;
  float gravityScale_ = 1;  ///< the template's, restored for every fall
};

}  // namespace game
