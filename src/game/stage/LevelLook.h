#pragma once
// How one level's backdrop looks, so that each level of a world is known at
// a glance: the colours of its sky and distant land (a time of day), its sun
// or moon, one landmark on the horizon, and whether leaves hang in front of
// the lens. Hell turns any sky red. A level picks its look by the map
// property "look" (a name from Names()), else by its scene name ("Stage 1-3"
// is the third look of world 1), else the plain look of its world.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class LevelLook {
 public:
  enum class Landmark { None, Waterfall, Temple, RadioTower, Volcano, Fortress };

  std::string name;
  int world = 1;  ///< 1 jungle, 2 desert, 3 cave
  engine::Color skyTop, skyBottom;
  engine::Color land;               ///< what the hill bands are mixed from
  engine::Color sun;                ///< sun or moon
  engine::Vec2 sunAt{0.76f, 0.7f};  ///< its place on screen, shares of the view from the lower left
  float sunRadius = 0.42f;
  bool stars = false;   ///< a night sky
  engine::Color cloud;  ///< the clouds' white, mixed into the sky
  Landmark landmark = Landmark::None;
  bool leaves = false;  ///< jungle leaves hanging in front of the view
  engine::Color leaf;   ///< their colour

  /// The look called `name`, or false when there is none by that name.
  static bool Named(std::string_view name, LevelLook& out);
  /// Every look's name (for messages and docs).
  static std::vector<std::string> Names();
  /// The plain look of `world` (what a map of that world gets without a "look").
  static LevelLook OfWorld(int world);
  /// The look of the level shown as `sceneName` ("Stage 1-4") of `world`.
  static LevelLook OfLevel(std::string_view sceneName, int world);
  /// The same look under a red sky: the Hell mode's variant.
  LevelLook Hell() const;
};

}  // namespace game
