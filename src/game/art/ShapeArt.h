#pragma once
// The drawing style of the game, in small helpers over the engine's shapes:
// every figure is a flat fill with a dark ink outline, a lighter band where
// the light falls (from above) and a darker one below. Characters, enemies,
// machines and props built here (or in skeletons with the same colours and
// line width) match each other. Units are world units unless said otherwise.

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeGroup.h"
#include "game/art/Palette.h"

namespace game {

/// The colours of one soldier.
struct SoldierLook {
  engine::Color coat = Palette::meiiCoat;
  engine::Color hair = Palette::meiiHair;
  engine::Color skin = Palette::skin;
  bool helmet = false;  ///< a helmet instead of hair
};

class ShapeArt {
 public:
  /// The ink line around every shape (world units).
  static constexpr float kOutline = 0.06f;

  /// A box with outline, highlight band on top and shadow band below;
  /// `radius` rounds its corners.
  static void ShadedBox(engine::DrawList& list, engine::Vec2 min, engine::Vec2 size, engine::Color fill,
                        const engine::DrawPlacement& at, float radius = 0);
  /// A polygon with its outline, lit from above by a vertical gradient.
  static void ShadedPolygon(engine::DrawList& list, const std::vector<engine::Vec2>& points,
                            engine::Color fill, const engine::DrawPlacement& at);
  /// A disc with outline and a highlight towards the top-left.
  static void ShadedCircle(engine::DrawList& list, engine::Vec2 centre, float radius, engine::Color fill,
                           const engine::DrawPlacement& at);

  /// A soldier seen from the side, facing right, feet at (0, 0), about 1.8 tall.
  static std::shared_ptr<engine::ShapeGroup> Soldier(const SoldierLook& look);
  /// A tank facing left, tracks on (0, 0), about 3.6 long.
  static std::shared_ptr<engine::ShapeGroup> Tank();
  /// A wooden supply crate, 1 × 1, lower-left at (-0.5, 0).
  static std::shared_ptr<engine::ShapeGroup> Crate();
  /// A gold coin of diameter 0.5 centred on (0, 0).
  static std::shared_ptr<engine::ShapeGroup> Coin();
};

}  // namespace game
