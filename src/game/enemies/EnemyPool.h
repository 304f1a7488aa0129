#pragma once
// The pool the spawners take enemies from, and how an enemy goes back to it:
// one the pool made is returned (kept for the next spawn), one a map placed
// is hidden.

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

class EnemyPool {
 public:
  static constexpr const char* kName = "EnemyPool";

  /// Returns `enemy` to the pool, or hides it when the pool did not make it; nothing while inactive.
  static void Return(engine::Object& enemy) {
    if (!enemy.activeInHierarchy()) return;
    if (enemy.scene().pools().Owns(kName, enemy))
      enemy.scene().pools().Despawn(kName, enemy);
    else
      enemy.SetActive(false);
  }
};

}  // namespace game
