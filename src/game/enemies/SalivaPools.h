#pragma once
// Where the worms and the cave king find their saliva: the level's PoolSavila
// group (made from its template "PoolSavila" the first time a scene needs
// it), an instance handed out by one of its poolers, and a used one hidden.

#include "engine/core/Math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

class NewObjectPoolerScript;
class PoolSavila;

class SalivaPools {
 public:
  /// The scene's group, made when there is none yet.
  static PoolSavila& Get(engine::Scene& scene);
  /// An instance from `pooler`, placed at `at` but not yet active (null without a pooler).
  static engine::Object* Take(NewObjectPoolerScript* pooler, engine::Vec2 at);
  /// The same, activated.
  static engine::Object* Show(NewObjectPoolerScript* pooler, engine::Vec2 at);
};

}  // namespace game
