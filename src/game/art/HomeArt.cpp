/*
 * Builds the pictures of the home screens from plain vector shapes, without image files. Each
 * HomeArt method returns a Picture made of a shape list that is drawn in order, so later shapes
 * cover earlier ones and the order of a list matters. Boxes are fractions of the picture with y
 * pointing up, while outline widths and corner sizes are in larger units of their own. The local
 * helpers add shading and ink outlines, and the map page also recolours its finished list for the
 * mode. ButtonSpot is shared by the map's path and the boss's mound, so moving a spot moves both.
 */
#include "game/art/HomeArt.h"

#include <array>
#include <vector>

#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectF;
using Shape = engine::ui::Shape;
using Shapes = std::vector<Shape>;
using Picture = engine::ui::Picture;

// Outline widths: kLine is the default for Round and Tile, kThin is for small details and icons.
// Hull draws no outline unless it is given one.
constexpr float kLine = 5.0f;
constexpr float kThin = 3.0f;

// Takes two opposite corners, lower-left then upper-right, not a corner and a size.
RectF Area(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// A fill lit from above (lighter at the top), outlined in ink.
Shape Shaded(Shape s, Color fill, float line) {
  // Replaces the plain colour the shape was made with: the bottom becomes 0.2 darker and the top
  // 0.25 lighter. A line of 0 leaves the shape without an outline.
  s.fill = Palette::Shade(fill, -0.2f);
  s.Gradient(Palette::Shade(fill, 0.25f));
  if (line > 0) s.Outlined(Palette::ink, line);
  return s;
}

Shape Round(Color fill, RectF box, float line = kLine) { return Shaded(Shape::Oval(fill, box), fill, line); }

Shape Tile(Color fill, float corner, RectF box, float line = kLine) {
  return Shaded(Shape::Rounded(fill, corner, box), fill, line);
}

// The points are fractions of `box`, not of the picture. In a box from x 0.2 to 0.42, a point at x
// 0.5 lands at 0.2 + 0.5 * 0.22 = 0.31.
Shape Hull(Color fill, std::vector<Vec2> points, RectF box = Area(0, 0, 1, 1), float line = 0) {
  return Shaded(Shape::ConvexPolygon(fill, std::move(points), box), fill, line);
}

// The gloss across the upper part of a button.
Shape Gloss(float corner, RectF box) { return Shape::Rounded(Palette::highlight, corner, box); }

// How a world looks: ground, land, far land and sky of the map.
struct WorldLook {
  // LookOf fills these by position, so a change of their order must be made in each of its returns
  // too.
  Color sky, far, land, ground, accent;
};

// Worlds 2 and 3 have their own colours; any other number gets the jungle's.
WorldLook LookOf(int world) {
  switch (world) {
    case 2:
      return {Palette::desertSkyBottom, Palette::desertRock, Palette::desertGround,
              Palette::Shade(Palette::desertGround, -0.2f), Palette::fireOrange};
    case 3:
      return {Palette::caveSkyBottom, Palette::caveRock, Palette::Shade(Palette::caveRock, 0.15f),
              Palette::Shade(Palette::caveRock, -0.25f), Palette::lava};
    default:
      return {Palette::skyBottom, Palette::Shade(Palette::jungleLeaf, -0.3f), Palette::jungleLeaf,
              Palette::jungleGround, Palette::coin};
  }
}

// A colour seen through the mode's light: Hard warms it, Hell reddens and
// darkens it, a locked page turns it grey.
Color InLook(Color c, int look) {
  // Look 0 is the locked page, 2 is Hard and 3 is Hell; any other value leaves the colour alone.
  switch (look) {
    case 0:
      // The arguments are the other way round from the cases below: the blend starts at grey and
      // keeps only 0.2 of the colour. A channel of 1.0 against a grey of 0.5 becomes 0.6.
      return Color::Lerp(Palette::buttonGrey, c, 0.2f);
    case 2:
      return Color::Lerp(c, Palette::fireOrange, 0.22f);
    case 3:
      return Palette::Shade(Color::Lerp(c, Palette::fireRed, 0.35f), -0.2f);
    default:
      return c;
  }
}

// Changes both ends of the gradient but not the outlines, which stay ink in every look. Only
// shapes already in the list are affected.
void Relight(Shapes& shapes, int look) {
  for (Shape& s : shapes) {
    s.fill = InLook(s.fill, look);
    s.fillTop = InLook(s.fillTop, look);
  }
}

// The dotted path from one button spot to the next.
void AddPath(Shapes& out, Color dots) {
  // Five spots have four gaps between them, so the last path starts at place 4.
  for (int place = 1; place < 5; ++place) {
    Vec2 a = HomeArt::ButtonSpot(place), b = HomeArt::ButtonSpot(place + 1);
    constexpr int kDots = 6;
    // Leaves out both ends, where the buttons sit: t runs from 1/6 to 5/6, five dots to a gap. The
    // third dot between places 1 and 2 is halfway, at (0.21, 0.46).
    for (int i = 1; i < kDots; ++i) {
      float t = static_cast<float>(i) / kDots;
      Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      // The dot is taller than wide in fractions (0.016 against 0.009), which comes out round on a
      // page about 1.78 times as wide as it is high.
      out.push_back(Shape::Oval(dots, Area(p.x - 0.009f, p.y - 0.016f, p.x + 0.009f, p.y + 0.016f)));
    }
  }
}

}  // namespace

// Places count from 1 and must not be lower. Beyond 5 they repeat: place 7 gives index 6 % 5 = 1,
// the same spot as place 2.
Vec2 HomeArt::ButtonSpot(int place) {
  static constexpr std::array<Vec2, 5> kSpots{
      {{0.12f, 0.3f}, {0.3f, 0.62f}, {0.5f, 0.34f}, {0.69f, 0.66f}, {0.87f, 0.42f}}};
  return kSpots[static_cast<std::size_t>((place - 1) % 5)];
}

Picture HomeArt::Backdrop() {
  // Runs from back to front: sky, the sun's faint halo and then its disc, a hill in the colours of
  // each world, and the ground strip that covers the feet of the hills.
  return Picture::Of({
      Shape::Box(Palette::skyBottom).Gradient(Palette::skyTop),
      Shape::Oval(Palette::fireYellow.WithAlpha(0.18f), Area(0.68f, 0.58f, 0.98f, 1.1f)),
      Shape::Oval(Palette::fireYellow.WithAlpha(0.9f), Area(0.78f, 0.72f, 0.88f, 0.92f)),
      Hull(Palette::Shade(Palette::caveRock, 0.2f), {{0, 0}, {0.42f, 0}, {0.3f, 0.62f}, {0.16f, 0.7f}},
           Area(0, 0, 0.55f, 0.75f)),
      Hull(Palette::desertRock, {{0, 0}, {1, 0}, {0.7f, 0.8f}, {0.4f, 0.9f}}, Area(0.35f, 0, 0.95f, 0.6f)),
      Hull(Palette::Shade(Palette::jungleLeaf, -0.15f),
           {{0, 0}, {1, 0}, {1, 0.45f}, {0.55f, 0.9f}, {0, 0.5f}}, Area(0, 0, 1, 0.42f)),
      Shape::Box(Palette::jungleGround, Area(0, 0, 1, 0.08f)),
  });
}

// `world` picks the base colours and `look` the light laid over them, so one drawing serves each
// world in each mode and when locked.
Picture HomeArt::MapPage(int world, int look) {
  const WorldLook w = LookOf(world);
  Shapes s{
      Tile(w.sky, 40, Area(0, 0, 1, 1), 6),
      Hull(w.far, {{0, 0}, {1, 0}, {0.75f, 0.9f}, {0.5f, 1}, {0.2f, 0.8f}}, Area(0.02f, 0.45f, 0.6f, 0.92f)),
      Hull(w.far, {{0, 0}, {1, 0}, {0.6f, 1}, {0.3f, 0.85f}}, Area(0.45f, 0.5f, 0.98f, 0.88f)),
      Hull(w.land, {{0, 0}, {1, 0}, {1, 0.8f}, {0.6f, 1}, {0.25f, 0.9f}, {0, 0.75f}},
           Area(0.01f, 0.02f, 0.99f, 0.62f)),
      Hull(w.ground, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Area(0.01f, 0.02f, 0.99f, 0.12f)),
  };
  // A river across the jungle, dunes in the desert, a lava seam in the caves.
  s.push_back(Hull(world == 1 ? Palette::iceLight.WithAlpha(0.75f) : w.accent.WithAlpha(0.6f),
                   {{0, 0.3f}, {0.5f, 0}, {1, 0.6f}, {0.5f, 1}}, Area(0.2f, 0.12f, 0.42f, 0.22f)));
  // Goes in after the land and river so that the dots lie on top of them.
  AddPath(s, Palette::Shade(w.ground, -0.35f).WithAlpha(0.9f));
  // The boss's lair: a dark mound under the fifth button.
  Vec2 boss = ButtonSpot(5);
  // Hangs from the fifth spot: with that at (0.87, 0.42) the mound's box is x 0.77 to 0.97 and y
  // 0.26 to 0.36. It narrows to the middle 0.6 of its width at the top.
  s.push_back(Hull(Palette::Shade(w.ground, -0.4f), {{0, 0}, {1, 0}, {0.8f, 1}, {0.2f, 1}},
                   Area(boss.x - 0.1f, boss.y - 0.16f, boss.x + 0.1f, boss.y - 0.06f)));
  // Has to come after the last push_back; a shape added later would keep its daylight colours on a
  // locked or Hell page.
  Relight(s, look);
  return Picture::Of(std::move(s));
}

// Each plant or crystal touches y = 0, so it stands on the lower edge of the rectangle it is drawn
// in.
Picture HomeArt::Decor(int world) {
  switch (world) {
    case 2:  // a cactus
      return Picture::Of({Tile(Palette::jungleLeaf, 20, Area(0.38f, 0, 0.62f, 0.95f), kThin),
                          Tile(Palette::jungleLeaf, 12, Area(0.1f, 0.35f, 0.3f, 0.75f), kThin),
                          Tile(Palette::jungleLeaf, 12, Area(0.7f, 0.45f, 0.9f, 0.85f), kThin)});
    case 3:  // a crystal
      return Picture::Of(
          {Hull(Palette::alienGlow, {{0.5f, 1}, {0.85f, 0.55f}, {0.6f, 0}, {0.4f, 0}, {0.15f, 0.55f}},
                Area(0, 0, 1, 1), kThin),
           Shape::ConvexPolygon(Palette::highlight, {{0.5f, 0.9f}, {0.6f, 0.55f}, {0.5f, 0.2f}})});
    default:  // a palm
      return Picture::Of(
          {Tile(Palette::wood, 8, Area(0.44f, 0, 0.56f, 0.7f), kThin),
           Round(Palette::jungleLeaf, Area(0.05f, 0.5f, 0.6f, 0.9f), kThin),
           Round(Palette::Shade(Palette::jungleLeaf, 0.1f), Area(0.4f, 0.55f, 0.95f, 1), kThin)});
  }
}

Picture HomeArt::LevelButton(bool open) {
  const Color fill = open ? Palette::buttonBlue : Palette::buttonGrey;
  // The first disc is the shadow: it lies lower and slightly to the right of the button, has no
  // outline, and reaches a little below the picture's edge.
  Shapes s{Round(Palette::ink.WithAlpha(0.35f), Area(0.04f, -0.02f, 0.98f, 0.9f), 0),
           Round(fill, Area(0.02f, 0.06f, 0.96f, 1)),
           Shape::Oval(Palette::highlight, Area(0.2f, 0.6f, 0.8f, 0.9f))};
  return Picture::Of(std::move(s));
}

Picture HomeArt::BossButton(bool open) {
  const Color fill = open ? Palette::danger : Palette::buttonGrey;
  // The two horns come first so that the round face covers their roots. They are shaded from
  // `fill`, so a locked button turns grey as a whole.
  return Picture::Of({
      Hull(Palette::Shade(fill, -0.3f), {{0, 0.55f}, {0.25f, 0.7f}, {0.15f, 1}}, Area(0, 0, 1, 1), kThin),
      Hull(Palette::Shade(fill, -0.3f), {{1, 0.55f}, {0.85f, 1}, {0.75f, 0.7f}}, Area(0, 0, 1, 1), kThin),
      Round(fill, Area(0.08f, 0.04f, 0.92f, 0.92f)),
      Shape::Oval(Palette::highlight, Area(0.25f, 0.6f, 0.75f, 0.86f)),
      // The skull's eyes under the number.
      Shape::Oval(Palette::ink, Area(0.3f, 0.2f, 0.44f, 0.34f)),
      Shape::Oval(Palette::ink, Area(0.56f, 0.2f, 0.7f, 0.34f)),
  });
}

Picture HomeArt::Lock() {
  // The shackle is three nested shapes, ink, steel and ink again, so its opening is dark rather
  // than see-through. The body comes after them and, reaching up to 0.58, hides their lower ends.
  return Picture::Of({
      Shape::Rounded(Palette::ink, 30, Area(0.22f, 0.45f, 0.78f, 1)),
      Shape::Rounded(Palette::steelLight, 24, Area(0.3f, 0.5f, 0.7f, 0.94f)),
      Shape::Rounded(Palette::ink, 20, Area(0.37f, 0.52f, 0.63f, 0.86f)),
      Tile(Palette::coinDark, 14, Area(0.1f, 0, 0.9f, 0.58f)),
      Shape::Oval(Palette::ink, Area(0.43f, 0.22f, 0.57f, 0.38f)),
  });
}

Picture HomeArt::ModeButton(int mode) {
  // Any mode other than 2 and 3 gets the green of the normal mode.
  const Color fill = mode == 3 ? Palette::fireRed : mode == 2 ? Palette::fireOrange : Palette::buttonGreen;
  return Picture::Of({Tile(fill, 30, Area(0, 0, 1, 1)), Gloss(24, Area(0.05f, 0.55f, 0.95f, 0.9f))});
}

Picture HomeArt::BonusBadge() {
  // The coin keeps to the left, up to x 0.38, and the rest of the badge stays plain panel.
  return Picture::Of({Tile(Palette::panel, 24, Area(0, 0, 1, 1), kThin),
                      Round(Palette::coin, Area(0.06f, 0.14f, 0.38f, 0.86f), kThin),
                      Shape::Oval(Palette::coinDark, Area(0.15f, 0.3f, 0.29f, 0.7f))});
}

Picture HomeArt::MenuButton(int icon) {
  // The tile and its gloss go in before the icon, so the gloss never pales the icon.
  Shapes s{Tile(Palette::buttonBlue, 34, Area(0, 0, 1, 1)), Gloss(28, Area(0.06f, 0.6f, 0.94f, 0.92f))};
  switch (icon) {
    case 0:  // shop: a bag with a coin
      s.push_back(Tile(Palette::coinDark, 10, Area(0.25f, 0.18f, 0.75f, 0.62f), kThin));
      // The bag's handle starts at 0.56, below the bag's top edge at 0.62, so the two join without
      // a gap.
      s.push_back(Shape::Rounded(Palette::ink, 8, Area(0.38f, 0.56f, 0.62f, 0.78f)));
      s.push_back(Round(Palette::coin, Area(0.4f, 0.28f, 0.6f, 0.48f), kThin));
      break;
    case 1:  // backpack
      s.push_back(Tile(Palette::enemyUniform, 16, Area(0.26f, 0.16f, 0.74f, 0.74f), kThin));
      s.push_back(
          Tile(Palette::Shade(Palette::enemyUniform, 0.2f), 8, Area(0.34f, 0.24f, 0.66f, 0.46f), kThin));
      break;
    case 2:  // missions: a scroll with lines
      s.push_back(Tile(Palette::text, 8, Area(0.28f, 0.16f, 0.72f, 0.8f), kThin));
      for (float y : {0.62f, 0.48f, 0.34f})
        s.push_back(Shape::Box(Palette::panelBorder, Area(0.36f, y, 0.64f, y + 0.05f)));
      break;
    case 3:  // wheel
      s.push_back(Round(Palette::coin, Area(0.2f, 0.16f, 0.8f, 0.76f), kThin));
      // Both wedges have their tip at (0.5, 0.46), the centre of the coin-coloured disc; the ink
      // hub is added last to cover the tips.
      s.push_back(Shape::ConvexPolygon(Palette::danger, {{0.5f, 0.46f}, {0.78f, 0.5f}, {0.7f, 0.68f}}));
      s.push_back(Shape::ConvexPolygon(Palette::buttonGreen, {{0.5f, 0.46f}, {0.3f, 0.66f}, {0.22f, 0.44f}}));
      s.push_back(Round(Palette::ink, Area(0.45f, 0.41f, 0.55f, 0.51f), 0));
      break;
    case 4:  // try room: a figure
      s.push_back(Round(Palette::skin, Area(0.38f, 0.56f, 0.62f, 0.8f), kThin));
      s.push_back(Tile(Palette::meiiCoat, 14, Area(0.3f, 0.16f, 0.7f, 0.56f), kThin));
      break;
    default:  // settings: a gear
      // Two crossed bars reach 0.1 past the disc on each side and make four teeth. The centre in
      // the button's own blue is drawn over them and looks like a hole.
      s.push_back(Round(Palette::steelLight, Area(0.2f, 0.2f, 0.8f, 0.8f), kThin));
      for (RectF tooth : {Area(0.44f, 0.1f, 0.56f, 0.9f), Area(0.1f, 0.44f, 0.9f, 0.56f)})
        s.push_back(Shape::Box(Palette::steelLight, tooth));
      s.push_back(Round(Palette::buttonBlue, Area(0.38f, 0.38f, 0.62f, 0.62f), kThin));
      break;
  }
  return Picture::Of(std::move(s));
}

Picture HomeArt::PlayButton() {
  return Picture::Of(
      {Tile(Palette::buttonGreen, 40, Area(0, 0, 1, 1), 6), Gloss(32, Area(0.04f, 0.56f, 0.96f, 0.9f))});
}

Picture HomeArt::PageArrow(int dx) {
  // The right arrow is the left one mirrored in x with its last two points swapped, so both run
  // counter-clockwise. A dx of 0 gives the right arrow.
  std::vector<Vec2> pointing = dx < 0 ? std::vector<Vec2>{{0.2f, 0.5f}, {0.75f, 0.1f}, {0.75f, 0.9f}}
                                      : std::vector<Vec2>{{0.8f, 0.5f}, {0.25f, 0.9f}, {0.25f, 0.1f}};
  return Picture::Of({Round(Palette::panel.WithAlpha(0.85f), Area(0, 0, 1, 1), kThin),
                      Hull(Palette::textGold, std::move(pointing), Area(0.12f, 0.15f, 0.88f, 0.85f), kThin)});
}

Picture HomeArt::BackButton() {
  return Picture::Of({Round(Palette::danger, Area(0, 0, 1, 1)),
                      Hull(Palette::text, {{0.2f, 0.5f}, {0.62f, 0.16f}, {0.62f, 0.84f}},
                           Area(0.08f, 0.1f, 0.9f, 0.9f), kThin)});
}

Picture HomeArt::CounterPill() {
  return Picture::Of({Shape::Rounded(Palette::ink.WithAlpha(0.7f), 30).Outlined(Palette::panelBorder, 4)});
}

Picture HomeArt::PlusButton() {
  // The two bars are equal, 0.5 long and 0.14 thick, and cross at the centre of the disc.
  return Picture::Of({Round(Palette::buttonGreen, Area(0, 0, 1, 1), kThin),
                      Shape::Box(Palette::text, Area(0.25f, 0.43f, 0.75f, 0.57f)),
                      Shape::Box(Palette::text, Area(0.43f, 0.25f, 0.57f, 0.75f))});
}

Picture HomeArt::Slot(bool chosen) {
  // The chosen slot differs in two ways, a gold fill and an outline of 6 instead of 3.
  return Picture::Of(
      {Tile(chosen ? Palette::coinDark : Palette::panelLight, 20, Area(0, 0, 1, 1), chosen ? 6.0f : kThin)});
}

Picture HomeArt::ComingSoon() {
  // A clock face at three o'clock: the upright and level hands overlap near the centre, so they
  // read as joined.
  return Picture::Of({Round(Palette::panelLight, Area(0, 0, 1, 1), 6),
                      Round(Palette::coin, Area(0.2f, 0.2f, 0.8f, 0.8f), kThin),
                      Shape::Box(Palette::ink, Area(0.47f, 0.48f, 0.53f, 0.74f)),
                      Shape::Box(Palette::ink, Area(0.47f, 0.45f, 0.7f, 0.51f))});
}

}  // namespace game
