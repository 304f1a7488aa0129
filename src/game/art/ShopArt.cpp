/*
 * Composes small pictures by appending shapes to a list and handing it to Picture::Of; later
 * entries lie over earlier ones, so ground shadows go in first. Boxes are given in fractions of
 * the picture, 0 to 1, with y growing upwards. Ready icons from HudArt are fitted into such boxes
 * by HudArt::Placed and appended like other shapes. Each call builds its picture afresh from its
 * arguments and the palette.
 */
#include "game/art/ShopArt.h"

#include <vector>

#include "game/art/HudArt.h"
#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;
using engine::ui::RectF;
using Shape = engine::ui::Shape;
using Shapes = std::vector<Shape>;
using Picture = engine::ui::Picture;

// Takes two opposite corners, not a corner and a size.
RectF Area(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

Shapes Placed(const Picture& p, RectF box) { return HudArt::Placed(p.shapes, box); }

void Add(Shapes& out, const Shapes& more) { out.insert(out.end(), more.begin(), more.end()); }

// A coin seen edge-on: the bottom of a stack.
Shape CoinEdge(RectF box) {
  Shape s = Shape::Rounded(Palette::coinDark, 6, box);
  s.Gradient(Palette::coin).Outlined(Palette::ink, 3);
  return s;
}

}  // namespace

// Sizes below 1 draw as 1, and sizes above 4 draw as 4.
Picture ShopArt::CoinPile(int size) {
  Shapes out;
  out.push_back(Shape::Oval(Palette::shadow, Area(0.08f, 0.0f, 0.92f, 0.12f)));
  if (size >= 4) {  // a sack behind the heap
    Shape sack = Shape::Rounded(Palette::wood, 60, Area(0.18f, 0.08f, 0.82f, 0.86f));
    sack.Gradient(Palette::Shade(Palette::wood, 0.2f)).Outlined(Palette::ink, 5);
    out.push_back(sack);
    out.push_back(Shape::Box(Palette::woodDark, Area(0.36f, 0.78f, 0.64f, 0.86f)));
  }
  // Stacks of coins side by side, more and higher with the pack.
  const int stacks = size <= 1 ? 1 : size == 2 ? 2 : 3;
  const int height = size <= 1 ? 2 : size == 2 ? 3 : size == 3 ? 5 : 4;
  for (int s = 0; s < stacks; ++s) {
    const float x0 = stacks == 1 ? 0.3f : 0.1f + s * (0.8f / stacks);
    const float w = stacks == 1 ? 0.4f : 0.8f / stacks - 0.02f;
    // Only the second stack gets the full height; the others, a lone stack included, are one coin
    // lower. Sizes 1 to 4 thus give 1; 2 and 3; 4, 5 and 4; and 3, 4 and 3 coins, so size 4 gains
    // its bulk from the sack.
    const int h = height - (s == 1 ? 0 : 1);
    // Each coin is 0.1 high but sits only 0.09 above the one below, so neighbours overlap and the
    // stack shows no gaps.
    for (int i = 0; i < h; ++i)
      out.push_back(CoinEdge(Area(x0, 0.06f + i * 0.09f, x0 + w, 0.16f + i * 0.09f)));
  }
  Add(out, Placed(HudArt::Coin(), Area(0.3f, 0.42f, 0.7f, 0.82f)));
  if (size >= 3) {
    Add(out, Placed(HudArt::Coin(), Area(0.08f, 0.5f, 0.36f, 0.78f)));
    Add(out, Placed(HudArt::Coin(), Area(0.64f, 0.5f, 0.92f, 0.78f)));
  }
  return Picture::Of(out);
}

Picture ShopArt::GemStack(int size) {
  Shapes out;
  out.push_back(Shape::Oval(Palette::shadow, Area(0.15f, 0.0f, 0.85f, 0.12f)));
  if (size >= 2) {
    Add(out, Placed(HudArt::Gem(), Area(0.08f, 0.04f, 0.46f, 0.5f)));
    Add(out, Placed(HudArt::Gem(), Area(0.54f, 0.04f, 0.92f, 0.5f)));
  }
  if (size >= 3) Add(out, Placed(HudArt::Gem(), Area(0.3f, 0.0f, 0.7f, 0.46f)));
  // With lower gems in place the top one moves up to rest on them; alone it is larger and stands
  // near the ground. Size 1 shows one gem, size 2 three and size 3 four.
  const RectF top = size >= 2 ? Area(0.26f, 0.36f, 0.74f, 0.94f) : Area(0.2f, 0.06f, 0.8f, 0.86f);
  Add(out, Placed(HudArt::Gem(), top));
  // The translucent glow goes in last and so tints the gems as well.
  out.push_back(Shape::Oval(Palette::gem.WithAlpha(0.25f), Area(0.0f, 0.2f, 1.0f, 1.0f)));
  return Picture::Of(out);
}

Picture ShopArt::PotionPack() {
  Shapes out{Shape::Oval(Palette::shadow, Area(0.08f, 0.0f, 0.92f, 0.12f))};
  Add(out, HudArt::Placed(HudArt::PotionIcon(), Area(0.04f, 0.04f, 0.38f, 0.56f)));
  Add(out, HudArt::Placed(HudArt::PotionIcon(), Area(0.62f, 0.04f, 0.96f, 0.56f)));
  // The larger middle potion comes last, overlapping the inner edges of the other two.
  Add(out, HudArt::Placed(HudArt::PotionIcon(), Area(0.26f, 0.16f, 0.74f, 0.9f)));
  return Picture::Of(out);
}

Picture ShopArt::GrenadeBag() {
  Shape bag = Shape::Rounded(Palette::gordonCoat, 40, Area(0.1f, 0.02f, 0.9f, 0.6f));
  bag.Gradient(Palette::Shade(Palette::gordonCoat, 0.2f)).Outlined(Palette::ink, 5);
  Shapes out{Shape::Oval(Palette::shadow, Area(0.06f, 0.0f, 0.94f, 0.1f)), bag};
  Add(out, HudArt::Placed(HudArt::GrenadeIcon(), Area(0.06f, 0.44f, 0.4f, 0.86f)));
  Add(out, HudArt::Placed(HudArt::GrenadeIcon(), Area(0.6f, 0.44f, 0.94f, 0.86f)));
  Add(out, HudArt::Placed(HudArt::GrenadeIcon(), Area(0.32f, 0.5f, 0.68f, 0.98f)));
  out.push_back(Shape::Box(Palette::belt, Area(0.1f, 0.26f, 0.9f, 0.36f)));
  return Picture::Of(out);
}

Picture ShopArt::OwnedTick() {
  Shape disc = Shape::Oval(Palette::buttonGreen);
  disc.Outlined(Palette::ink, 4);
  return Picture::Of(
      {disc,
       Shape::ConvexPolygon(Palette::text, {{0.2f, 0.52f}, {0.32f, 0.62f}, {0.46f, 0.42f}, {0.42f, 0.28f}}),
       Shape::ConvexPolygon(
           Palette::text, {{0.36f, 0.3f}, {0.46f, 0.42f}, {0.84f, 0.76f}, {0.76f, 0.84f}, {0.42f, 0.28f}})});
}

Picture ShopArt::TabButton(bool selected) {
  const Color fill = selected ? Palette::coin : Palette::panelLight;
  Shape s = Shape::Rounded(Palette::Shade(fill, -0.2f), 22);
  s.Gradient(Palette::Shade(fill, 0.2f)).Outlined(selected ? Palette::ink : Palette::panelBorder, 5);
  return Picture::Of({s, Shape::Rounded(Palette::highlight, 18, Area(0.05f, 0.55f, 0.95f, 0.9f))});
}

Picture ShopArt::Card() {
  Shape s = Shape::Rounded(Palette::panelLight, 26);
  s.Gradient(Palette::Shade(Palette::panelLight, 0.15f)).Outlined(Palette::panelBorder, 5);
  // The dark panel starts at 0.3, leaving the lower part of the card in its lighter tone.
  return Picture::Of({s, Shape::Rounded(Palette::ink.WithAlpha(0.35f), 20, Area(0.05f, 0.3f, 0.95f, 0.95f))});
}

Picture ShopArt::ItemButton(bool selected) {
  Shape s = Shape::Rounded(selected ? Palette::coinDark : Palette::panelLight, 20);
  s.Gradient(selected ? Palette::coin : Palette::Shade(Palette::panelLight, 0.15f))
      .Outlined(selected ? Palette::ink : Palette::panelBorder, selected ? 6.0f : 4.0f);
  return Picture::Of({s});
}

Picture ShopArt::Glow() {
  // Three ovals, each smaller than the one before, add up towards the centre: with ordinary alpha
  // blending the cover is 0.12 at the rim, about 0.28 further in and about 0.37 in the middle.
  return Picture::Of({Shape::Oval(Palette::fireYellow.WithAlpha(0.12f)),
                      Shape::Oval(Palette::fireYellow.WithAlpha(0.18f), Area(0.15f, 0.15f, 0.85f, 0.85f)),
                      Shape::Oval(Palette::text.WithAlpha(0.12f), Area(0.3f, 0.3f, 0.7f, 0.7f))});
}

}  // namespace game
