#pragma once
// The shock wave of the hell howler's smash: shown when the paws come down,
// it runs along the ground ahead of the beast for a moment and hurts a player
// standing in its way once (a player in the air lets it pass beneath). Its
// picture is a low wall of dust and fire that fades as it runs out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class HowlerShockWave : public engine::Component {
 public:
  int damageStart = 10;  ///< base damage
  float speed = 9;       ///< units per second along the local +x
  float seconds = 0.9f;  ///< how long it runs

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

 private:
  engine::Vec2 start_{};
  float elapsed_ = 0;
  bool hit_ = false;
  engine::SpriteRenderer* picture_ = nullptr;
};

}  // namespace game
