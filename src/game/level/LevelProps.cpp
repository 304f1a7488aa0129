/*
 * Draws a level's scenery pieces and its exit door from plain shapes and reports the box each one
 * covers. A decor piece records its shapes for one pair of kind and world, then replays that
 * recording at its current placement every frame, while the door issues its shapes afresh on each
 * draw. Decor is laid out upward from its foot and the door around its centre, and their bounds
 * follow the same split.
 */
#include "game/level/LevelProps.h"

#include "engine/core/Object.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/level/UIGameScreenManager.h"

namespace game {

namespace {
// Only the x of halfWidthHeight is used; the height comes from lift, measured up from the object's
// position. A decor of size 1 at (10, 0) gets the box (8, -0.2) to (12, 4.2).
engine::Bounds BoxAround(const engine::Object& o, engine::Vec2 halfWidthHeight, float lift) {
  engine::Vec2 p = o.transform().position();
  return {{p.x - halfWidthHeight.x, p.y - 0.2f}, {p.x + halfWidthHeight.x, p.y + lift}};
}
}  // namespace

// Keep this list in step with the branches of DrawShapes: a kind without a branch there draws
// nothing and raises no error.
bool Decor::KnownKind(const std::string& k) {
  return k == "tree" || k == "palm" || k == "bush" || k == "rock" || k == "crate" || k == "sign";
}

void Decor::Draw(engine::DrawList& list) {
  // The shapes are made once (and again only if the kind or the world
  // changes); each frame only places their triangles.
  if (!shapes_ || shapesKind_ != kind || shapesWorld_ != world) {
    shapes_ = std::make_shared<const engine::ShapeGroup>(engine::ShapeGroup::Record(
        [this](engine::DrawList& l, const engine::DrawPlacement& at) { DrawShapes(l, at); }));
    // Size is not part of this key because it is applied at placement, so resizing a piece needs
    // no new recording.
    shapesKind_ = kind;
    shapesWorld_ = world;
  }
  engine::DrawPlacement at = Placement();
  // The scale works about the piece's own origin at its foot, so a larger piece grows up from the
  // ground instead of sinking into it.
  at.matrix = at.matrix * engine::Affine2::Compose({}, 0, {size, size});
  shapes_->Draw(list, at);
}

void Decor::DrawShapes(engine::DrawList& list, const engine::DrawPlacement& at) const {
  if (kind == "tree") {
    ShapeArt::ShadedBox(list, {-0.25f, 0}, {0.5f, 2.2f}, Palette::woodDark, at);
    // World 3 recolours trees and rocks and world 2 recolours bushes; any other world falls back
    // to the default colour, and the remaining kinds ignore the world.
    engine::Color leaf = world == 3 ? Palette::alienSkin : Palette::jungleLeaf;
    ShapeArt::ShadedCircle(list, {0, 2.6f}, 1.3f, leaf, at);
    ShapeArt::ShadedCircle(list, {-0.9f, 2.0f}, 0.8f, leaf, at);
    ShapeArt::ShadedCircle(list, {0.9f, 2.1f}, 0.85f, leaf, at);
  } else if (kind == "palm") {
    // A leaning trunk in rings, drooping fronds and a cluster of nuts.
    const engine::Vec2 top{0.55f, 3.0f};
    for (int i = 0; i < 6; ++i) {
      // Each ring ends at the height and width where the next begins, so the trunk has no gaps.
      // Ring 3 starts halfway, at (0.275, 1.5), with half-width 0.22 - 0.08 * 0.5 = 0.18.
      float t0 = i / 6.0f, t1 = (i + 1) / 6.0f;
      engine::Vec2 a = engine::Vec2::Lerp({0, 0}, top, t0), b = engine::Vec2::Lerp({0, 0}, top, t1);
      float w0 = 0.22f - 0.08f * t0, w1 = 0.22f - 0.08f * t1;
      ShapeArt::ShadedPolygon(list, {{a.x - w0, a.y}, {a.x + w0, a.y}, {b.x + w1, b.y}, {b.x - w1, b.y}},
                              i % 2 ? Palette::wood : Palette::woodDark, at);
    }
    for (float angle : {15.0f, 55.0f, 100.0f, 140.0f, 175.0f}) {
      engine::Vec2 out = engine::Vec2::FromAngle(angle);
      engine::Vec2 side = engine::Vec2::FromAngle(angle + 90) * 0.28f;
      // The middle of a frond is lifted and its tip lowered, which makes the arch. At 175 degrees
      // the tip lands near (-1.14, 2.6), below the trunk's top at 3.0.
      engine::Vec2 mid = top + out * 0.9f + engine::Vec2{0, 0.25f};
      engine::Vec2 tip = top + out * 1.7f - engine::Vec2{0, 0.55f};  // fronds droop at the ends
      ShapeArt::ShadedPolygon(list, {top, mid + side, tip, mid - side * 0.6f}, Palette::jungleGround, at);
    }
    for (engine::Vec2 nut : {engine::Vec2{0.42f, 2.85f}, {0.68f, 2.8f}, {0.55f, 2.65f}})
      ShapeArt::ShadedCircle(list, nut, 0.14f, Palette::woodDark, at);
  } else if (kind == "bush") {
    engine::Color leaf = world == 2 ? Palette::desertRock : Palette::jungleGround;
    ShapeArt::ShadedCircle(list, {-0.45f, 0.35f}, 0.45f, leaf, at);
    ShapeArt::ShadedCircle(list, {0.35f, 0.4f}, 0.5f, leaf, at);
    ShapeArt::ShadedCircle(list, {0, 0.6f}, 0.5f, leaf, at);
  } else if (kind == "rock") {
    engine::Color stone = world == 3 ? Palette::caveRock : Palette::steel;
    ShapeArt::ShadedPolygon(list, {{-0.8f, 0}, {0.9f, 0}, {0.7f, 0.7f}, {0.1f, 1.0f}, {-0.6f, 0.6f}}, stone,
                            at);
  } else if (kind == "crate") {
    ShapeArt::ShadedBox(list, {-0.5f, 0}, {1, 1}, Palette::wood, at);
    list.Line({-0.45f, 0.05f}, {0.45f, 0.95f}, 0.08f, Palette::woodDark, at);
    list.Line({-0.45f, 0.95f}, {0.45f, 0.05f}, 0.08f, Palette::woodDark, at);
  } else if (kind == "sign") {
    ShapeArt::ShadedBox(list, {-0.08f, 0}, {0.16f, 1.3f}, Palette::woodDark, at);
    ShapeArt::ShadedPolygon(list, {{-0.5f, 1.0f}, {0.5f, 1.0f}, {0.8f, 1.25f}, {0.5f, 1.5f}, {-0.5f, 1.5f}},
                            Palette::wood, at);
    list.Line({-0.3f, 1.25f}, {0.45f, 1.25f}, 0.1f, Palette::ink, at);
  }
}

// One height serves all kinds, so a taller drawing needs a larger factor here. The tree's crown
// reaches 2.6 + 1.3 = 3.9 at size 1, under the 4.2 allowed.
engine::Bounds Decor::WorldBounds() const { return BoxAround(object(), {2.0f * size, 0}, 4.2f * size); }

const FieldTable<Decor>& Decor::Fields() {
  // The world is not in this table, so it has to be set from code.
  static const auto table = FieldTable<Decor>().Add("kind", &Decor::kind).Add("size", &Decor::size);
  return table;
}

const FieldTable<ExitDoor>& ExitDoor::Fields() {
  static const auto table = FieldTable<ExitDoor>().Add("openFromStart", &ExitDoor::openFromStart);
  return table;
}

void ExitDoor::OnBecameVisible() {
  if (UIGameScreenManager::current) UIGameScreenManager::current->DeactiveObjGo();
}

void ExitDoor::Draw(engine::DrawList& list) {
  engine::DrawPlacement at = Placement();
  engine::Vec2 half = size * 0.5f;
  // Frame, dark opening, lit sign above.
  ShapeArt::ShadedBox(list, {-half.x, -half.y}, size, Palette::steelDark, at, 0.12f);
  // The opening is inset 0.3 at each side and 0.6 at the top but reaches the floor: 1.8 by 2.6 in
  // the default door.
  list.RectGradient({-half.x + 0.3f, -half.y}, {size.x - 0.6f, size.y - 0.6f}, Palette::ink,
                    Palette::gunMetal, at);
  // The sign hangs from the top edge and keeps its own size whatever the door's. By default it
  // starts at 1.6 - 0.5 = 1.1, just above the opening, which ends at 1.0.
  ShapeArt::ShadedBox(list, {-0.7f, half.y - 0.5f}, {1.4f, 0.38f}, Palette::health, at, 0.08f);
  list.Polygon({{-0.25f, -0.2f}, {0.3f, 0.2f}, {-0.25f, 0.6f}}, Palette::health.WithAlpha(0.85f), at);
}

engine::Bounds ExitDoor::WorldBounds() const {
  engine::Vec2 p = object().transform().position();
  return {p - size * 0.5f, p + size * 0.5f};
}

}  // namespace game
