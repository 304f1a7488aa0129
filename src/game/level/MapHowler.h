#pragma once
// The chase level's record of its boss: whether the beast has started dying.
// The streamed boss map keeps its pieces once the chase is won.

#include "engine/core/Component.h"

namespace game {

class MapHowler : public engine::Component {
 public:
  static inline MapHowler* current = nullptr;
  bool victory = false;

  void Awake() override {
    current = this;
    victory = false;
  }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
};

}  // namespace game
