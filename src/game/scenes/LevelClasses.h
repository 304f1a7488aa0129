#pragma once
// The classes a level map may use, and what each becomes. See docs/levels.md
// for the designer's view of the same list.

#include "game/level/LevelLayout.h"
#include "game/scenes/MapBuilder.h"

namespace game {

class LevelClasses {
 public:
  /// Registers every level class into `builder`; what they find goes to `layout`.
  static void Register(MapBuilder& builder, LevelLayout& layout);
};

}  // namespace game
