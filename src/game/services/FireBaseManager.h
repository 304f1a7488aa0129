#pragma once
// The scene's statistics component: it registers itself and does nothing else.

#include "engine/core/Component.h"

namespace game {

class FireBaseManager : public engine::Component {
 public:
  static inline FireBaseManager* current = nullptr;
  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
};

}  // namespace game
