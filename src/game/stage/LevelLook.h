#pragma once
// How one level's backdrop looks, so that each level of a world is known at
// a glance: the colours of its sky and distant land (a time of day), its sun
// or moon, one landmark on the horizon, and whether leaves hang in front of
// the lens, and the light on its ground. Hell turns any sky red. A level
// picks its look by the map property "look" (a name from Names()), else by
// its scene name ("Stage 2-3" is the third look of world 2), else the plain
// look of its world.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class LevelLook {
 public:
  enum class Landmark {
    None,
    Waterfall,
    Temple,
    RadioTower,
    Volcano,
    Fortress,  // the jungle's day
    Mesa,
    Derrick,
    Arch,
    HeadFrame,
    Ribcage,  // the desert's
    Crystals,
    Mushrooms,
    Trestle,
    LavaFall,
    Pillars  // the caves'
  };

  std::string name;
  int world = 1;  ///< 1 jungle, 2 desert, 3 cave
  engine::Color skyTop, skyBottom;
  engine::Color land;               ///< what the hill bands are mixed from
  engine::Color light{1, 1, 1, 1};  ///< the light on the ground and platforms (multiplied in)
  engine::Color sun;                ///< sun or moon
  engine::Vec2 sunAt{0.76f, 0.7f};  ///< its place on screen, shares of the view from the lower left
  float sunRadius = 0.42f;
  bool stars = false;   ///< a night sky
  engine::Color cloud;  ///< the clouds' white, mixed into the sky
  Landmark landmark = Landmark::None;
  bool leaves = false;       ///< jungle leaves hanging in front of the view
  engine::Color leaf;        ///< their colour
  float dust = 0;            ///< sand blowing past in front of the view (0 none, 1 a sandstorm)
  bool stalactites = false;  ///< cave rock hanging in front of the view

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
