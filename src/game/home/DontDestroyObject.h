#pragma once
// Keeps one object across scene changes: the first object carrying this
// component lives in the runtime's persistent scene, and a later one (a scene
// built again brings its own copy) destroys itself at creation. One flag,
// `created`, serves all such objects.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace game {

class DontDestroyObject : public engine::Component {
 public:
  static inline bool created = false;

  void Awake() override;

  /// The kept object called `name`: made in the persistent scene with this
  /// component the first time, found there afterwards.
  static engine::Object& Keep(engine::Runtime& runtime, const std::string& name);
};

}  // namespace game
