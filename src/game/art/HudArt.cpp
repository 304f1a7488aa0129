/*
 * Builds the HUD's pictures as lists of flat shapes painted in list order, so later shapes cover
 * earlier ones. Small helpers make a lit, ink-outlined polygon, block or disc, and the gun, icon
 * and dialog builders combine these in 0..1 coordinates with y growing upward. Icons are returned
 * as bare shape lists, which the round button recolours for its state, shrinks into its middle and
 * lays over its disc. Nothing is kept between calls: each picture is built anew from its arguments
 * and the palette.
 */
#include "game/art/HudArt.h"

#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectF;
using Shape = engine::ui::Shape;
using Shapes = std::vector<Shape>;

// Ink line widths in the images' local units (canvas units at scale 1).
constexpr float kLine = 5.0f;
constexpr float kThin = 3.0f;

// Corners are given as left, bottom, right, top, not as a position and a size.
RectF Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// A flat fill lit from above, outlined in ink.
Shape Lit(Shape s, Color fill, float line = kLine) {
  // The caller's colour ends up as neither edge: the bottom gets a darker shade and the gradient's
  // top a lighter one. Code that recolours a lit shape later must therefore change both `fill` and
  // `fillTop`.
  s.fill = Palette::Shade(fill, -0.18f);
  s.Gradient(Palette::Shade(fill, 0.22f));
  return s.Outlined(Palette::ink, line);
}

// The points are relative to `box`, not to the image, so moving the box carries the outline along.
// They must form a convex outline; concave figures such as the lightning bolt are put together
// from several pieces.
Shape Poly(Color fill, std::vector<Vec2> points, RectF box = Box(0, 0, 1, 1), float line = kThin) {
  return Lit(Shape::ConvexPolygon(fill, std::move(points), box), fill, line);
}

// Line width 0 is for marks lying inside another shape, such as the arms of a cross, where ink
// would cut the figure up.
Shape Block(Color fill, RectF box, float line = kThin) { return Lit(Shape::Box(fill, box), fill, line); }

Shape Disc(Color fill, RectF box, float line = kLine) { return Lit(Shape::Oval(fill, box), fill, line); }

// What a state does to an icon's colours.
Color InState(Color c, HudArt::State state) {
  // Pressed darkens the colour. Disabled keeps only 15% of it and takes the rest from the button
  // grey, so a disabled icon still has a hint of its own hue.
  switch (state) {
    case HudArt::State::Pressed:
      return Palette::Shade(c, -0.25f);
    case HudArt::State::Disabled:
      return Color::Lerp(Palette::buttonGrey, c, 0.15f);
    case HudArt::State::Normal:
      break;
  }
  return c;
}

// Works on finished shapes, so both ends of each gradient are converted and the shading survives.
// Outline colours are left alone, which keeps the ink the same in every state.
Shapes Tinted(Shapes shapes, HudArt::State state) {
  for (Shape& s : shapes) {
    s.fill = InState(s.fill, state);
    s.fillTop = InState(s.fillTop, state);
  }
  return shapes;
}

// ---- guns, drawn facing right in a 2:1 box ----

Shapes GunM(Color body, Color accent) {
  // Stock and grip come first so that the receiver covers their inner ends. The barrel starts at
  // 0.62, before the receiver ends at 0.64, so no gap opens between them.
  return {Poly(Palette::woodDark, {{0.02f, 0.3f}, {0.24f, 0.42f}, {0.24f, 0.62f}, {0.02f, 0.58f}}),
          Poly(body, {{0.3f, 0.46f}, {0.4f, 0.46f}, {0.36f, 0.12f}, {0.26f, 0.14f}}),
          Block(body, Box(0.22f, 0.42f, 0.64f, 0.68f)),
          Block(Palette::gunMetal, Box(0.62f, 0.5f, 0.97f, 0.6f)),
          Poly(accent, {{0.44f, 0.44f}, {0.54f, 0.44f}, {0.5f, 0.16f}, {0.42f, 0.18f}}),
          Block(accent, Box(0.3f, 0.6f, 0.56f, 0.66f), 2)};
}

Shapes GunS(Color body, Color accent) {
  // The two barrels span 0.44..0.56 and 0.58..0.7 in height, leaving a slit of 0.02 between them;
  // the accent block sits below as the fore-end.
  return {Poly(Palette::wood, {{0.02f, 0.28f}, {0.26f, 0.4f}, {0.26f, 0.62f}, {0.02f, 0.56f}}),
          Block(body, Box(0.24f, 0.38f, 0.56f, 0.7f)),
          Block(Palette::gunMetal, Box(0.54f, 0.58f, 0.98f, 0.7f)),
          Block(Palette::gunMetal, Box(0.54f, 0.44f, 0.96f, 0.56f)),
          Block(accent, Box(0.62f, 0.3f, 0.82f, 0.44f)),
          Poly(body, {{0.3f, 0.4f}, {0.4f, 0.4f}, {0.36f, 0.14f}, {0.26f, 0.16f}})};
}

Shapes GunF(Color body, Color accent) {
  // The tank is 0.28 wide and 0.56 high because the image is twice as wide as it is high: 0.28 * 2
  // = 0.56, so it appears round. The flame at the muzzle is fire yellow whatever colours are
  // passed in.
  return {Disc(accent, Box(0.02f, 0.22f, 0.3f, 0.78f), kThin), Block(body, Box(0.24f, 0.4f, 0.66f, 0.66f)),
          Poly(Palette::gunMetal, {{0.64f, 0.44f}, {0.9f, 0.48f}, {0.9f, 0.6f}, {0.64f, 0.64f}}),
          Poly(Palette::fireYellow, {{0.9f, 0.46f}, {1.0f, 0.54f}, {0.9f, 0.62f}}, Box(0, 0, 1, 1), 2),
          Poly(body, {{0.36f, 0.42f}, {0.46f, 0.42f}, {0.42f, 0.14f}, {0.32f, 0.16f}})};
}

Shapes GunC(Color body, Color accent) {
  // The tube comes first; the accent tip begins exactly at its front edge, 0.78, and the metal
  // ring overlaps its back end.
  return {Block(body, Box(0.06f, 0.44f, 0.78f, 0.72f)),
          Poly(accent, {{0.78f, 0.46f}, {0.98f, 0.58f}, {0.78f, 0.7f}}),
          Block(Palette::gunMetal, Box(0.02f, 0.46f, 0.1f, 0.7f)),
          Poly(Palette::gunMetal, {{0.34f, 0.46f}, {0.44f, 0.46f}, {0.4f, 0.16f}, {0.3f, 0.18f}}),
          Block(accent, Box(0.18f, 0.66f, 0.66f, 0.7f), 2)};
}

Shapes GunL(Color body, Color accent) {
  // The lens disc is drawn after the body and starts at 0.78, just inside the body's end at 0.8,
  // so it covers the joint.
  return {Poly(body, {{0.04f, 0.4f}, {0.2f, 0.4f}, {0.26f, 0.62f}, {0.1f, 0.62f}}),
          Poly(body, {{0.2f, 0.42f}, {0.8f, 0.46f}, {0.8f, 0.64f}, {0.24f, 0.68f}}),
          Block(accent, Box(0.3f, 0.52f, 0.74f, 0.58f), 2),
          Disc(Palette::laser, Box(0.78f, 0.46f, 0.96f, 0.64f), kThin),
          Poly(Palette::gunMetal, {{0.34f, 0.44f}, {0.44f, 0.44f}, {0.4f, 0.16f}, {0.3f, 0.18f}})};
}

Shapes GunH(Color body, Color accent) {
  // The three barrels are 0.06 high with gaps of 0.03 and use the thinner line of 2, as wider ink
  // would fill the gaps. The drum hangs below and is drawn last, over the receiver's lower edge.
  return {Poly(Palette::gunMetal, {{0.02f, 0.34f}, {0.2f, 0.42f}, {0.2f, 0.64f}, {0.02f, 0.6f}}),
          Block(body, Box(0.18f, 0.4f, 0.6f, 0.72f)),
          Block(Palette::gunMetal, Box(0.58f, 0.62f, 0.98f, 0.68f), 2),
          Block(Palette::gunMetal, Box(0.58f, 0.53f, 0.98f, 0.59f), 2),
          Block(Palette::gunMetal, Box(0.58f, 0.44f, 0.98f, 0.5f), 2),
          Disc(accent, Box(0.26f, 0.1f, 0.5f, 0.44f), kThin)};
}

}  // namespace

HudArt::Shapes HudArt::Placed(Shapes shapes, RectF box) {
  // Only the boxes are remapped, corner by corner. Polygon points follow because they are relative
  // to their box, while line widths stay as they are, so a shrunken icon keeps its full ink width.
  // For the target 0.2..0.8, a bar spanning 0.2..0.42 in x lands on 0.32..0.452.
  for (Shape& s : shapes) s.box = {box.At(s.box.min), box.At(s.box.max)};
  return shapes;
}

// `a` is taken by value and extended, so the caller's list is untouched; the shapes of `b` are
// painted over those of `a`.
HudArt::Shapes HudArt::Join(Shapes a, const Shapes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- control buttons ----

HudArt::Picture HudArt::RoundButton(Color fill, const Shapes& icon, State state) {
  // A disabled ring starts from the grey itself, so blending it with grey changes nothing and
  // buttons of all colours look alike when disabled. Only the icon keeps its 15% of colour.
  Color ring = state == State::Disabled ? Palette::buttonGrey : fill;
  Shapes shapes{Shape::Oval(Palette::ink.WithAlpha(0.55f)),
                Disc(InState(ring, state), Box(0.05f, 0.05f, 0.95f, 0.95f), 6),
                Shape::Oval(Palette::highlight, Box(0.2f, 0.55f, 0.8f, 0.88f))};
  // The icon goes in last, above the highlight, and is tinted here, so callers must pass it in its
  // normal colours or the state would be applied twice.
  return Picture::Of(Join(shapes, Placed(Tinted(icon, state), Box(0.2f, 0.2f, 0.8f, 0.8f))));
}

HudArt::Shapes HudArt::JumpIcon() {
  // Two upward triangles stacked with a gap of 0.02, from 0.56 to 0.58.
  return {Poly(Palette::text, {{0.5f, 1.0f}, {0.95f, 0.58f}, {0.05f, 0.58f}}, Box(0, 0, 1, 1), kThin),
          Poly(Palette::text, {{0.5f, 0.56f}, {0.95f, 0.14f}, {0.05f, 0.14f}}, Box(0, 0, 1, 1), kThin)};
}

HudArt::Shapes HudArt::GrenadeIcon() {
  return {Disc(Palette::gordonHelmet, Box(0.16f, 0.0f, 0.84f, 0.74f), kThin),
          Block(Palette::steel, Box(0.36f, 0.7f, 0.64f, 0.86f)),
          Poly(Palette::steelLight, {{0.6f, 0.86f}, {0.98f, 0.74f}, {0.98f, 0.64f}, {0.6f, 0.78f}}),
          Shape::Oval(Color{0, 0, 0, 0}, Box(0.16f, 0.78f, 0.4f, 1.0f)).Outlined(Palette::steelLight, 4)};
}

HudArt::Shapes HudArt::PotionIcon() {
  // The cross is two bars of 0.3 by 0.12, both centred on (0.5, 0.35). They have no ink, so no
  // line shows where they cross.
  return {Disc(Palette::health, Box(0.1f, 0.0f, 0.9f, 0.72f), kThin),
          Block(Palette::steelLight, Box(0.38f, 0.66f, 0.62f, 0.86f)),
          Block(Palette::wood, Box(0.34f, 0.84f, 0.66f, 1.0f)),
          Block(Palette::text, Box(0.44f, 0.2f, 0.56f, 0.5f), 0),
          Block(Palette::text, Box(0.35f, 0.29f, 0.65f, 0.41f), 0)};
}

HudArt::Shapes HudArt::PauseIcon() {
  return {Block(Palette::text, Box(0.2f, 0.1f, 0.42f, 0.9f)),
          Block(Palette::text, Box(0.58f, 0.1f, 0.8f, 0.9f))};
}

HudArt::Shapes HudArt::ArrowIcon(int dx, int dy) {
  std::vector<Vec2> points;
  // `dx` is tested first, so a diagonal direction gives a left or right arrow. With `dx` 0, a
  // negative `dy` points down and anything else, (0, 0) included, points up. The result is always
  // a single shape, which Chevron relies on.
  if (dx < 0)
    points = {{0.05f, 0.5f}, {0.85f, 0.05f}, {0.85f, 0.95f}};
  else if (dx > 0)
    points = {{0.95f, 0.5f}, {0.15f, 0.95f}, {0.15f, 0.05f}};
  else if (dy < 0)
    points = {{0.5f, 0.05f}, {0.95f, 0.85f}, {0.05f, 0.85f}};
  else
    points = {{0.5f, 0.95f}, {0.05f, 0.15f}, {0.95f, 0.15f}};
  return {Poly(Palette::text, points, Box(0, 0, 1, 1), kThin)};
}

HudArt::Picture HudArt::Avatar(int character) {
  // Numbers other than 2 and 3 fall back to Meii, both here and for the hair.
  Color coat = character == 2 ? Palette::gordonCoat : character == 3 ? Palette::siaCoat : Palette::meiiCoat;
  Shapes s{Disc(Palette::panelLight, Box(0, 0, 1, 1), 6),
           Poly(coat, {{0.16f, 0.06f}, {0.84f, 0.06f}, {0.74f, 0.3f}, {0.26f, 0.3f}}),
           Disc(Palette::skin, Box(0.27f, 0.24f, 0.73f, 0.74f), kThin)};
  if (character == 2) {
    s.push_back(Poly(Palette::gordonHelmet,
                     {{0.22f, 0.56f}, {0.78f, 0.56f}, {0.7f, 0.82f}, {0.5f, 0.88f}, {0.3f, 0.82f}}));
    // The brim is a darker strip over the helmet's lower edge; it ends at 0.54, above the eyes,
    // which reach up to 0.5.
    s.push_back(Block(Palette::Shade(Palette::gordonHelmet, -0.2f), Box(0.2f, 0.54f, 0.8f, 0.6f), 2));
  } else {
    Color hair = character == 3 ? Palette::siaHair : Palette::meiiHair;
    s.push_back(Poly(hair, {{0.24f, 0.56f}, {0.36f, 0.8f}, {0.6f, 0.84f}, {0.78f, 0.66f}, {0.74f, 0.52f}}));
    s.push_back(Poly(hair, {{0.22f, 0.58f}, {0.3f, 0.6f}, {0.3f, 0.3f}, {0.22f, 0.34f}}));
  }
  // The eyes are added after the headgear so that nothing covers them.
  s.push_back(Shape::Oval(Palette::ink, Box(0.4f, 0.42f, 0.46f, 0.5f)));
  s.push_back(Shape::Oval(Palette::ink, Box(0.56f, 0.42f, 0.62f, 0.5f)));
  return Picture::Of(std::move(s));
}

HudArt::Picture HudArt::SkillButton(int character, State state) {
  Shapes icon;
  Color fill;
  if (character == 2) {  // the shield
    fill = Palette::gordonCoat;
    // The icons here use normal colours in every state, because RoundButton does the tinting.
    icon = {
        Poly(Palette::steelLight, {{0.1f, 0.9f}, {0.9f, 0.9f}, {0.86f, 0.4f}, {0.5f, 0.02f}, {0.14f, 0.4f}}),
        Block(Palette::health, Box(0.42f, 0.3f, 0.58f, 0.76f), 0),
        Block(Palette::health, Box(0.28f, 0.46f, 0.72f, 0.6f), 0)};
  } else if (character == 3) {  // the lightning strike
    fill = Palette::siaCoat;
    // A bolt is concave, so it is made of two triangles that overlap between 0.42 and 0.58 in
    // height.
    icon = {Poly(Palette::fireYellow, {{0.6f, 1.0f}, {0.2f, 0.42f}, {0.5f, 0.42f}}),
            Poly(Palette::fireYellow, {{0.5f, 0.58f}, {0.8f, 0.58f}, {0.36f, 0.0f}})};
  } else {  // the energy shot
    fill = Palette::meiiCoat;
    icon = {Disc(Palette::fireOrange, Box(0.05f, 0.05f, 0.95f, 0.95f), kThin),
            Disc(Palette::fireYellow, Box(0.22f, 0.22f, 0.78f, 0.78f), 0),
            Shape::Oval(Palette::fireCore, Box(0.36f, 0.4f, 0.6f, 0.64f))};
  }
  return RoundButton(fill, icon, state);
}

// ---- the gun switch ----

HudArt::Picture HudArt::SwitchButton(State state) {
  // The state is applied before lighting, so both gradient ends derive from the changed colour.
  // The highlight keeps its look in all states.
  Color fill = InState(Palette::panelLight, state);
  return Picture::Of({Lit(Shape::Rounded(fill, 26), fill, 6),
                      Shape::Rounded(Palette::highlight, 20, Box(0.04f, 0.62f, 0.96f, 0.92f)),
                      Poly(InState(Palette::coin, state), {{0.78f, 0.96f}, {0.97f, 0.8f}, {0.78f, 0.64f}})});
}

HudArt::Picture HudArt::Gun(int gunID, bool plus) {
  // The common colours of plain and plus guns; cases that need their own plain colours override
  // them below, while the plus ones remain red and gold.
  Color body = plus ? Palette::fireRed : Palette::steel;
  Color accent = plus ? Palette::coin : Palette::enemyArmor;
  switch (gunID) {
    case 2:
      return Picture::Of(GunS(body, accent));
    case 4:
      return Picture::Of(GunF(body, plus ? Palette::coin : Palette::fireOrange));
    case 6:
      return Picture::Of(
          GunC(plus ? Palette::fireRed : Palette::gordonHelmet, plus ? Palette::coin : Palette::danger));
    case 7:
      return Picture::Of(
          GunL(plus ? Palette::fireRed : Palette::steelLight, plus ? Palette::coin : Palette::laser));
    case 9:
      return Picture::Of(GunH(plus ? Palette::fireRed : Palette::steelDark, accent));
    default:
      // Any ID without its own case, 1 included, gets the M gun in fixed steel colours.
      return Picture::Of(GunM(Palette::steel, Palette::steelDark));
  }
}

HudArt::Picture HudArt::Infinity() {
  // With a clear fill only the outlines show. The two ovals overlap between 0.46 and 0.54, which
  // joins them into a lying eight.
  Color clear{0, 0, 0, 0};
  return Picture::Of({Shape::Oval(clear, Box(0.0f, 0.1f, 0.54f, 0.9f)).Outlined(Palette::text, 9),
                      Shape::Oval(clear, Box(0.46f, 0.1f, 1.0f, 0.9f)).Outlined(Palette::text, 9)});
}

// ---- counters and marks ----

HudArt::Picture HudArt::Coin() {
  return Picture::Of(
      {Disc(Palette::coin, Box(0, 0, 1, 1), kThin),
       Shape::Oval(Color{0, 0, 0, 0}, Box(0.2f, 0.2f, 0.8f, 0.8f)).Outlined(Palette::coinDark, 4),
       Shape::Oval(Palette::highlight, Box(0.28f, 0.56f, 0.56f, 0.82f))});
}

HudArt::Picture HudArt::Gem() {
  // The widest points are at height 0.66, with a flat top above and the tip at 0.02 below; the
  // small triangle is a glint on the upper left facet.
  return Picture::Of(
      {Poly(Palette::gem, {{0.2f, 0.95f}, {0.8f, 0.95f}, {1.0f, 0.66f}, {0.5f, 0.02f}, {0.0f, 0.66f}}),
       Shape::ConvexPolygon(Palette::highlight, {{0.26f, 0.88f}, {0.5f, 0.88f}, {0.36f, 0.66f}})});
}

HudArt::Picture HudArt::Video() {
  return Picture::Of({Lit(Shape::Rounded(Palette::danger, 10), Palette::danger, kThin),
                      Shape::ConvexPolygon(Palette::text, {{0.38f, 0.24f}, {0.74f, 0.5f}, {0.38f, 0.76f}})});
}

HudArt::Picture HudArt::Clock() {
  // Both hands start from the same small square at the centre. The upright one reaches 0.34 from
  // the middle and the level one 0.26, so the clock reads three.
  return Picture::Of({Disc(Palette::text, Box(0, 0, 1, 1), kThin),
                      Shape::Box(Palette::ink, Box(0.46f, 0.46f, 0.54f, 0.84f)),
                      Shape::Box(Palette::ink, Box(0.46f, 0.46f, 0.76f, 0.54f))});
}

HudArt::Picture HudArt::MoveStickBase() {
  // The fills are translucent, so the level stays visible beneath the stick; the knob is opaque
  // and stands out against it.
  return Picture::Of(
      {Shape::Oval(Palette::panelLight.WithAlpha(0.45f)).Outlined(Palette::text.WithAlpha(0.5f), 5),
       Shape::Oval({0, 0, 0, 0}, {{0.3f, 0.3f}, {0.7f, 0.7f}}).Outlined(Palette::text.WithAlpha(0.25f), 3)});
}

HudArt::Picture HudArt::MoveStickKnob() {
  return Picture::Of(Shape::Oval(Palette::steelLight).Outlined(Palette::ink, 5).Gradient(Palette::text));
}

HudArt::Picture HudArt::FireStickBase() {
  return Picture::Of(
      {Shape::Oval(Palette::panelLight.WithAlpha(0.5f)).Outlined(Palette::danger.WithAlpha(0.7f), 6),
       Shape::Box(Palette::text.WithAlpha(0.22f), {{0.48f, 0.12f}, {0.52f, 0.88f}}),
       Shape::Box(Palette::text.WithAlpha(0.22f), {{0.12f, 0.48f}, {0.88f, 0.52f}})});
}

HudArt::Picture HudArt::FireStickKnob() {
  // Sets its gradient directly instead of using Lit, so the bottom keeps the plain danger red
  // rather than a darkened one.
  return Picture::Of(
      {Shape::Oval(Palette::danger).Outlined(Palette::ink, 5).Gradient(Palette::Shade(Palette::danger, 0.3f)),
       Shape::Oval({0, 0, 0, 0}, {{0.3f, 0.3f}, {0.7f, 0.7f}}).Outlined(Palette::text, 5)});
}

HudArt::Picture HudArt::Chevron(int dx, int dy) {
  Shapes arrow = ArrowIcon(dx, dy);
  // Both gradient ends are replaced; changing `fill` alone would leave the top in the arrow's text
  // colour. The ink outline stays.
  arrow[0].fill = Palette::coin;
  arrow[0].fillTop = Palette::Shade(Palette::coin, 0.3f);
  return Picture::Of(std::move(arrow));
}

// ---- dialogs ----

HudArt::Picture HudArt::Panel() {
  // Opaque: a dialog over the level hides the fight behind it.
  return Picture::Of(
      {Shape::Rounded(Palette::panel.WithAlpha(1), 36).Outlined(Palette::panelBorder, 6),
       Shape::Rounded(Palette::panelLight.WithAlpha(0.6f), 28, Box(0.02f, 0.03f, 0.98f, 0.3f))});
}

HudArt::Picture HudArt::Banner(Color fill) {
  // The darker tails come first and reach 0.12 in from each side, while the ribbon starts at 0.06,
  // so it hides their inner halves and they seem to pass behind it.
  return Picture::Of(
      {Poly(Palette::Shade(fill, -0.35f), {{0.0f, 0.1f}, {0.12f, 0.1f}, {0.12f, 0.9f}, {0.0f, 0.9f}}),
       Poly(Palette::Shade(fill, -0.35f), {{0.88f, 0.1f}, {1.0f, 0.1f}, {1.0f, 0.9f}, {0.88f, 0.9f}}),
       Lit(Shape::Rounded(fill, 18, Box(0.06f, 0.0f, 0.94f, 1.0f)), fill, 6),
       Shape::Rounded(Palette::highlight, 14, Box(0.1f, 0.56f, 0.9f, 0.86f))});
}

HudArt::Picture HudArt::RankBadge() {
  // The gold ring sits 0.08 inside the disc's edge, so the ink outline remains visible around it.
  return Picture::Of(
      {Disc(Palette::panelLight, Box(0, 0, 1, 1), 8),
       Shape::Oval(Color{0, 0, 0, 0}, Box(0.08f, 0.08f, 0.92f, 0.92f)).Outlined(Palette::textGold, 6)});
}

HudArt::Picture HudArt::DialogButton(Color fill) {
  return Picture::Of({Lit(Shape::Rounded(fill, 30), fill, 6),
                      Shape::Rounded(Palette::highlight, 24, Box(0.04f, 0.55f, 0.96f, 0.9f))});
}

HudArt::Picture HudArt::HurtEdges() {
  // A smooth red frame around a clear middle, deepest in the corners.
  return Picture::Of(Shape::Vignette(Palette::danger.WithAlpha(0.6f), 0.62f));
}

}  // namespace game
