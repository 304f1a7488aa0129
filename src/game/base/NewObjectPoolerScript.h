#pragma once
// The fixed-list pooler of one template, as the boss and map pool groups use
// it: `pooledAmout` inactive instances made at start as children, handed out
// first-inactive-in-list-order, growing when `willGrow`.

#include "engine/core/ListPooler.h"

namespace game {

class NewObjectPoolerScript : public engine::ListPooler {
 public:
  /// The pooler created last.
  static inline NewObjectPoolerScript* current = nullptr;

  int pooledAmout = 20;  ///< instances made at start

  void Awake() override { current = this; }
  void Start() override {
    pooledAmount = pooledAmout;
    ListPooler::Start();
  }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
};

}  // namespace game
