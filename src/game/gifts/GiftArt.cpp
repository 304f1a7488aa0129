/*
 * Composes every picture as a list of shapes laid out in fractions of the picture's own rectangle,
 * with y growing upward and later shapes lying over earlier ones. A list is either wrapped
 * directly as a Picture or handed to HudArt to be set on a round button. Nothing is kept between
 * calls: each one builds its shapes anew from the palette.
 */
#include "game/gifts/GiftArt.h"

#include "game/art/HudArt.h"
#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;
using engine::ui::RectF;
using Shape = engine::ui::Shape;
using Shapes = std::vector<Shape>;

constexpr float kLine = 5.0f;

RectF Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// Overwrites the shape's fill with a darker shade and pairs it with a lighter one, so the colour
// given to the Shape factory does not survive; `fill` decides the look.
Shape Lit(Shape s, Color fill, float line = kLine) {
  s.fill = Palette::Shade(fill, -0.18f);
  s.Gradient(Palette::Shade(fill, 0.22f));
  return s.Outlined(Palette::ink, line);
}

Shapes GiftShapes(Color paper) {
  const Color ribbon = Palette::textGold;
  // The lid starts at 0.56, under the body's top at 0.62, and the bow's loops start at 0.72, under
  // the lid's top at 0.78, so no gap shows between the parts.
  return {Lit(Shape::Rounded(paper, 6, Box(0.08f, 0.0f, 0.92f, 0.62f)), paper),
          Lit(Shape::Rounded(paper, 6, Box(0.0f, 0.56f, 1.0f, 0.78f)), paper),
          Lit(Shape::Box(ribbon, Box(0.42f, 0.0f, 0.58f, 0.78f)), ribbon, 3),
          Lit(Shape::Oval(ribbon, Box(0.18f, 0.72f, 0.5f, 1.0f)), ribbon, 3),
          Lit(Shape::Oval(ribbon, Box(0.5f, 0.72f, 0.82f, 1.0f)), ribbon, 3)};
}

Shapes PeopleShapes() {
  return {Lit(Shape::Oval(Palette::buttonBlue, Box(0.0f, 0.0f, 0.56f, 0.5f)), Palette::buttonBlue, 3),
          Lit(Shape::Oval(Palette::skin, Box(0.1f, 0.46f, 0.46f, 0.82f)), Palette::skin, 3),
          Lit(Shape::Oval(Palette::buttonGreen, Box(0.44f, 0.0f, 1.0f, 0.56f)), Palette::buttonGreen, 3),
          Lit(Shape::Oval(Palette::skin, Box(0.54f, 0.52f, 0.9f, 0.9f)), Palette::skin, 3)};
}

}  // namespace

GiftArt::Picture GiftArt::GiftBox(Color paper) { return Picture::Of(GiftShapes(paper)); }

GiftArt::Picture GiftArt::GemBox() {
  Shapes shapes{Lit(Shape::Rounded(Palette::wood, 8, Box(0.04f, 0.0f, 0.96f, 0.55f)), Palette::wood)};
  Shapes gem = HudArt::Gem().shapes;
  // The two lower gems start at 0.45, behind no part of the chest but over its top edge at 0.55,
  // and the third overlaps them both from 0.6 up.
  for (RectF at :
       {Box(0.12f, 0.45f, 0.48f, 0.85f), Box(0.52f, 0.45f, 0.88f, 0.85f), Box(0.32f, 0.6f, 0.68f, 1.0f)})
    shapes = HudArt::Join(shapes, HudArt::Placed(gem, at));
  shapes.push_back(Lit(Shape::Box(Palette::textGold, Box(0.04f, 0.22f, 0.96f, 0.32f)), Palette::textGold, 3));
  return Picture::Of(shapes);
}

GiftArt::Picture GiftArt::DailyGiftButton() {
  return HudArt::RoundButton(Palette::danger, GiftShapes(Palette::meiiCoat), HudArt::State::Normal);
}

GiftArt::Picture GiftArt::FreeGiftButton() {
  return HudArt::RoundButton(Palette::buttonGreen, GiftShapes(Palette::buttonBlue), HudArt::State::Normal);
}

GiftArt::Picture GiftArt::CommunityButton() {
  return HudArt::RoundButton(Palette::buttonBlue, PeopleShapes(), HudArt::State::Normal);
}

GiftArt::Picture GiftArt::DayCell(int look) {
  const Color fill = look == 1   ? Palette::buttonGrey
                     : look == 2 ? Palette::Shade(Palette::danger, -0.2f)
                                 : Palette::panelLight;
  Shape back = Lit(Shape::Rounded(fill, 22), fill, 5);
  // In the 300-high cells of the calendar this band spans 240 to 288, behind the day's title
  // centred at 272.
  Shape band = Shape::Rounded(Palette::ink.WithAlpha(0.35f), 16, Box(0.06f, 0.8f, 0.94f, 0.96f));
  return Picture::Of({back, band});
}

GiftArt::Picture GiftArt::TodayGlow() {
  return Picture::Of(Shape::Rounded(Palette::textGold.WithAlpha(0.35f), 30).Outlined(Palette::textGold, 8));
}

GiftArt::Picture GiftArt::Tick() {
  const Color green = Palette::buttonGreen;
  // The tick as a whole is not convex, so it is split into two convex strokes that share the edge
  // from (0.4, 0.18) to (0.45, 0.38).
  return Picture::Of(
      {Shape::Oval(Palette::ink.WithAlpha(0.55f)),
       Lit(Shape::ConvexPolygon(green, {{0.1f, 0.5f}, {0.25f, 0.62f}, {0.45f, 0.38f}, {0.4f, 0.18f}}), green,
           3),
       Lit(Shape::ConvexPolygon(green, {{0.4f, 0.18f}, {0.45f, 0.38f}, {0.92f, 0.86f}, {0.95f, 0.7f}}), green,
           3)});
}

std::vector<Color> GiftArt::WheelColors() {
  // Ten segments taking six colours in turn end on the fourth, so the last one differs from the
  // first beside it; seven segments would put two blues together.
  return {Palette::buttonBlue, Palette::Shade(Palette::coin, -0.1f), Palette::buttonGreen,
          Palette::danger,     Palette::Shade(Palette::gem, -0.25f), Palette::alienSkin};
}

}  // namespace game
