#pragma once
// A freezing box: the first enemy it touches is frozen for `timeFreezing`
// seconds ("TakeFreezing"); then the box is off until switched on again.

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace game {

class Skill1Meii : public engine::Component {
 public:
  float timeFreezing = 3;
  engine::BoxCollider* myBox = nullptr;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void ActiveBox();
};

}  // namespace game
