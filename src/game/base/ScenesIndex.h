#pragma once
// The target of the next pass through the loading scene: 2 the home scene,
// level + 3 for level 1 to 15. The loading scene opens list position
// sceneIndex + 1.

namespace game {

class ScenesIndex {
 public:
  static inline int sceneIndex = 2;
};

}  // namespace game
