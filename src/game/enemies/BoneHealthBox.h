#pragma once
// A boss's body box: it hurts the player on contact (with a knock-back for
// the hell howler), goes quiet for a moment after each hit and while the boss
// is dead or in its after-hit window, and passes the player's shots on to the
// boss ("TakeDamage", "TakeDamageBoss").

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
}

namespace game {

class EnemyGeneral;

class BoneHealthBox : public engine::Component {
 public:
  engine::Object* king = nullptr;  ///< the boss
  int damage = 10;                 ///< base damage
  bool isLeft = false;
  /// Screen-edge markers the howler knocks the player towards (set by the howler's template).
  engine::Object* leftcamBone = nullptr;
  engine::Object* rightcamBone = nullptr;
  engine::BoxCollider* box = nullptr;
  EnemyGeneral* ene = nullptr;
  bool dirBon = false;  ///< knock towards the left edge
  bool stHowler = true;
  bool boss = true;

  /// Seconds the box stays off after a hit, and how far inside the edge a knocked player lands.
  static constexpr float kRearmSeconds = 0.5f;
  static constexpr float kKnockBackInset = 2.0f;

  BoneHealthBox();
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

 private:
  void Rearm();
  bool coolingDown_ = false;
};

}  // namespace game
