#pragma once
// Scenery and fixtures of a level drawn in the game's style: decor pieces
// (trees, bushes, rocks, crates, signs) and the exit door.

#include <memory>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/ShapeGroup.h"
#include "game/base/MapFields.h"

namespace game {

/// One scenery piece; `kind` picks the drawing, `size` scales it.
class Decor : public engine::Renderable {
 public:
  std::string kind = "tree";  ///< "tree", "palm", "bush", "rock", "crate", "sign"
  float size = 1;
  int world = 1;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
  static const FieldTable<Decor>& Fields();
  /// True for a kind this class can draw.
  static bool KnownKind(const std::string& kind);
  /// The shapes of `kind` drawn straight at `at` (before `size`): what Draw
  /// records once and then only places.
  void DrawShapes(engine::DrawList& list, const engine::DrawPlacement& at) const;

 private:
  std::shared_ptr<const engine::ShapeGroup> shapes_;
  std::string shapesKind_;
  int shapesWorld_ = 0;
};

/// The exit door: a steel frame with a lit sign, shown when the level opens it.
class ExitDoor : public engine::Renderable {
 public:
  engine::Vec2 size{2.4f, 3.2f};
  /// Shown from the start (a try room's way out) rather than when the level is won.
  bool openFromStart = false;
  static const FieldTable<ExitDoor>& Fields();
  /// The Go arrows go out when the door comes into view: it is the way on.
  void OnBecameVisible() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
