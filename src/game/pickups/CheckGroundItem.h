#pragma once
// The ground feeler of a dropped item: it notes when the item's feeler
// touches the ground ("Ground"); the item itself decides what landing means.

#include "engine/core/Component.h"

namespace game {

class CheckGroundItem : public engine::Component {
 public:
  engine::Object* item = nullptr;

  void OnTriggerEnter2D(engine::Collider& other) override;
  bool touchedGround() const { return touchedGround_; }

 private:
  bool touchedGround_ = false;
};

}  // namespace game
