/*
 * Paints a level's whole background from its look: a sky gradient first, then layers that mostly
 * run from far to near, each at a higher draw order. Draw() takes the camera's view, mixes the
 * band colours and calls one method per layer. World 3 has hanging rock in place of stars, sun,
 * clouds and the far range, and world 1 adds a tree line. Parallax comes from each band following
 * the camera by its own share. Shapes are rebuilt each frame in the shared buffer shape_, while
 * the landmark's anchor is kept from the first frame that draws it.
 */
#include "game/stage/LevelBackdrop.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/stage/BandHash.h"

namespace game {

namespace {
// The sky's two gradient colours and the colours of the three land bands, from the hazy farthest
// range to the near hills.
struct Sky {
  engine::Color top, bottom, farthest, far, nearBand;
};
// Bands are opaque (mixed with the sky by hand) so that overlapping humps do not darken.
Sky SkyOf(const LevelLook& look) {
  // The share of land colour in a band; the rest is sky, which reads as haze. World 1 gets 0.2 for
  // the farthest range, 0.4 for the far hills and 0.75 for the near ones.
  const float farMix = look.world == 1 ? 0.4f : 0.45f;
  const float nearMix = look.world == 1 ? 0.75f : look.world == 2 ? 0.8f : 0.85f;
  return {look.skyTop, look.skyBottom, engine::Color::Lerp(look.skyBottom, look.land, farMix * 0.5f),
          engine::Color::Lerp(look.skyBottom, look.land, farMix),
          engine::Color::Lerp(look.skyBottom, look.land, nearMix)};
}

// Each salt stands for one property: clouds use 1 to 4, trees 5 to 7, hanging rock 8 and 9, stars
// 11 to 14, the far range 15 and 16, crystals 21. Reusing a salt for the same slot number would
// tie two properties together.
float Hash(float slot, float salt) { return BandHash({12.9898f, 78.233f, 43758.5453f}, slot, salt); }

constexpr float kPi = 3.14159265f;
// Clouds: one per this much of the band, drifting this fast (units per second).
constexpr float kCloudPeriod = 8.0f;
constexpr float kCloudDrift = 0.12f;
// The follow values are the share of the camera's movement a layer goes along with. At 0.93 the
// clouds slide back 0.07 units on screen for each unit the camera moves; at 0.4 the trees slide
// back 0.6.
constexpr float kCloudFollow = 0.93f;
constexpr float kTreePeriod = 3.1f;
constexpr float kTreeFollow = 0.4f;
constexpr float kRockPeriod = 2.3f;
constexpr float kRockFollow = 0.75f;
constexpr float kRangeFollow = 0.95f;
constexpr float kRangePeriod = 14.0f;
// The landmark drifts so slowly that it stays in view through most of a level.
constexpr float kLandmarkFollow = 0.975f;
constexpr int kStars = 40;
}  // namespace

// Draws a row of sine humps, filled down past the bottom of the view. Each hump is 1.2 periods
// wide, so it overlaps the next by a fifth of a period and the band has no gaps.
void LevelBackdrop::HillBand(engine::DrawList& list, const engine::DrawPlacement& at,
                             const engine::Bounds& view, float follow, float base, float height, float period,
                             engine::Color color) {
  float shift = view.min.x * follow;  // the band's own origin in world x
  // Snaps to the band's own grid, then goes one period back so that the first hump starts left of
  // the view. With the view at 20, follow 0.5 and period 9, shift is 10 and first is 9 + 10 - 9 =
  // 10.
  float first = std::floor((view.min.x - shift) / period) * period + shift - period;
  for (float x = first; x < view.max.x + period; x += period) {
    shape_.clear();
    shape_.push_back({x, view.min.y - 1});
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
      float t = static_cast<float>(i) / kSteps;
      // The second sine varies the humps' heights between half and the whole of `height`.
      float h = height * std::sin(t * kPi) * (0.75f + 0.25f * std::sin(x * 0.37f));
      shape_.push_back({x + t * period * 1.2f, base + h});
    }
    shape_.push_back({x + period * 1.2f, view.min.y - 1});
    list.Polygon(shape_, color, at);
  }
}

void LevelBackdrop::Sun(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view) {
  // So far away that it keeps its place on screen.
  const engine::Vec2 size = view.max - view.min;
  // The position is a share of the view, so (0.5, 0.5) would be the middle of the screen wherever
  // the camera is.
  const engine::Vec2 centre{view.min.x + size.x * look.sunAt.x, view.min.y + size.y * look.sunAt.y};
  const float r = look.sunRadius;
  // The see-through discs pile up into a glow: four layers lie next to the sun's rim and one at
  // the outer edge, 0.8 beyond it.
  for (int ring = 4; ring >= 1; --ring)
    list.Circle(centre, r + 0.2f * static_cast<float>(ring), look.sun.WithAlpha(0.06f), at, 32);
  list.Circle(centre, r, look.sun, at, 32);
  // At night the moon is a crescent: the sky takes a bite out of it.
  if (look.stars) list.Circle(centre + engine::Vec2{r * 0.45f, r * 0.2f}, r * 0.85f, look.skyTop, at, 32);
}

// Draws puffs of three discs on a flat base. The drift is added to the band's shift, so the clouds
// move right even while the camera stands still.
void LevelBackdrop::Clouds(engine::DrawList& list, const engine::DrawPlacement& at,
                           const engine::Bounds& view, float drift) {
  const engine::Vec2 size = view.max - view.min;
  const float shift = view.min.x * kCloudFollow + drift;
  // As the drift grows, this slot number falls, so new clouds keep coming in from the left.
  const float first = std::floor((view.min.x - shift) / kCloudPeriod) - 1;
  // Opaque, mixed with the sky by hand, so that the puffs do not show where they overlap.
  const engine::Color white = engine::Color::Lerp(look.skyBottom, look.cloud, 0.8f);
  for (float slot = first; slot * kCloudPeriod + shift < view.max.x + kCloudPeriod; slot += 1) {
    if (Hash(slot, 1) < 0.2f) continue;  // a gap in the clouds
    // Offsets and radii share this scale, 0.7 to 1.3, so a cloud keeps its shape at any size.
    const float scale = 0.7f + 0.6f * Hash(slot, 2);
    const engine::Vec2 c{slot * kCloudPeriod + shift + Hash(slot, 3) * kCloudPeriod * 0.5f,
                         view.max.y - size.y * (0.24f + 0.2f * Hash(slot, 4))};
    list.Circle(c, 0.55f * scale, white, at, 20);
    list.Circle(c + engine::Vec2{-0.6f, -0.18f} * scale, 0.4f * scale, white, at, 18);
    list.Circle(c + engine::Vec2{0.65f, -0.15f} * scale, 0.45f * scale, white, at, 18);
    list.Rect(c + engine::Vec2{-0.95f, -0.55f} * scale, engine::Vec2{1.95f, 0.3f} * scale, white, at);
  }
}

// Draws one tree per slot, a trunk with either palm fronds or a round crown, in a single colour so
// that it reads as a silhouette.
void LevelBackdrop::TreeLine(engine::DrawList& list, const engine::DrawPlacement& at,
                             const engine::Bounds& view, float base, engine::Color color) {
  const float shift = view.min.x * kTreeFollow;
  const float first = std::floor((view.min.x - shift) / kTreePeriod) - 1;
  for (float slot = first; slot * kTreePeriod + shift < view.max.x + kTreePeriod; slot += 1) {
    const float x = slot * kTreePeriod + shift + Hash(slot, 5) * kTreePeriod * 0.6f;
    const float height = 1.3f + 1.1f * Hash(slot, 6);
    list.Rect({x - 0.07f, base - 0.5f}, {0.14f, height + 0.5f}, color, at);
    // Somewhat under half of the trees become palms; the rest get three overlapping discs.
    if (Hash(slot, 7) < 0.45f) {
      // A palm: fronds fanned out from the top.
      const engine::Vec2 top{x, base + height};
      for (int f = 0; f < 5; ++f) {
        // Five angles from 0.12π to 0.88π, even on both sides of straight up.
        const float a = kPi * (0.12f + 0.19f * static_cast<float>(f));
        // Fronds droop more the farther out to the side they reach.
        const engine::Vec2 tip =
            top + engine::Vec2{std::cos(a) * 0.8f, std::sin(a) * 0.45f - 0.45f * std::abs(std::cos(a))};
        shape_.clear();
        // A frond is a thin triangle, 0.24 high at the trunk and pointed at the tip.
        shape_.push_back(top + engine::Vec2{0, 0.12f});
        shape_.push_back(tip);
        shape_.push_back(top - engine::Vec2{0, 0.12f});
        list.Polygon(shape_, color, at);
      }
    } else {
      list.Circle({x, base + height}, 0.55f, color, at, 16);
      list.Circle({x - 0.35f, base + height - 0.3f}, 0.4f, color, at, 14);
      list.Circle({x + 0.38f, base + height - 0.25f}, 0.42f, color, at, 14);
    }
  }
}

// Draws a cave ceiling: a solid strip across the view and a spike in each slot, with no slots left
// out.
void LevelBackdrop::HangingRock(engine::DrawList& list, const engine::DrawPlacement& at,
                                const engine::Bounds& view, engine::Color color) {
  const float shift = view.min.x * kRockFollow;
  const float first = std::floor((view.min.x - shift) / kRockPeriod) - 1;
  const float ceiling = view.max.y + 0.2f;
  // The strip reaches down to 0.6 below `ceiling` and the spikes start at 0.5, so they overlap and
  // show no seam.
  list.Rect({view.min.x - 1, ceiling - 0.6f}, {view.max.x - view.min.x + 2, 1.0f}, color, at);
  for (float slot = first; slot * kRockPeriod + shift < view.max.x + kRockPeriod; slot += 1) {
    const float x = slot * kRockPeriod + shift;
    // Spikes are 0.6 to 2.2 long; the view shows a little more than the part below the strip.
    const float length = 0.6f + 1.6f * Hash(slot, 8);
    const float half = 0.25f + 0.25f * Hash(slot, 9);
    shape_.clear();
    shape_.push_back({x - half, ceiling - 0.5f});
    shape_.push_back({x + half, ceiling - 0.5f});
    shape_.push_back({x + half * 0.1f, ceiling - 0.5f - length});
    list.Polygon(shape_, color, at);
  }
}

// Lays the layers out in the order they must cover each other. They take draw orders from
// orderInLayer to orderInLayer + 6, so something else in this sorting layer with an order in that
// range can end up between them.
void LevelBackdrop::Draw(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::Main(object().scene());
  if (!camera) return;
  engine::Bounds view = camera->ViewBounds();
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const Sky sky = SkyOf(look);
  // One unit wider than the view on each side, so that no bare edge shows.
  list.RectGradient({view.min.x - 1, view.min.y - 1},
                    {view.max.x - view.min.x + 2, view.max.y - view.min.y + 2}, sky.bottom, sky.top, at);
  // A quarter of the way up the view: 3 for a view from 0 to 12. The land layers are placed from
  // this line, so they move up and down with the camera and have parallax only sideways.
  float groundLine = view.min.y + (view.max.y - view.min.y) * 0.25f;
  at.order = orderInLayer + 1;
  // World 3 lies under rock, so its layer of stone takes the place of everything in the sky.
  if (look.world == 3) {
    HangingRock(list, at, view, engine::Color::Lerp(sky.top, Palette::caveRock, 0.5f));
  } else {
    if (look.stars) Stars(list, at, view);
    Sun(list, at, view);
    Clouds(list, at, view, static_cast<float>(time().time()) * kCloudDrift);
  }
  at.order = orderInLayer + 2;
  if (look.world != 3) FarRange(list, at, view, groundLine + 2.6f, sky.farthest);
  at.order = orderInLayer + 3;
  // Mixed slightly with ink, or the landmark would have the same colour as the far hills in front
  // of it.
  DrawLandmark(list, at, view, groundLine + 1.6f, engine::Color::Lerp(sky.far, Palette::ink, 0.12f));
  at.order = orderInLayer + 4;
  // These hills fill everything below groundLine + 1.5 and hide the landmark below its local
  // height of -0.1. That is why the landmark shapes can simply run on down to -0.5 or -1.
  HillBand(list, at, view, farFollow, groundLine + 1.5f, 3.0f, 9.0f, sky.far);
  at.order = orderInLayer + 5;
  HillBand(list, at, view, nearFollow, groundLine, 2.2f, 6.0f, sky.nearBand);
  if (look.world == 1) {
    at.order = orderInLayer + 6;
    // Darker than the near hills, so that the trees stand out against them.
    TreeLine(list, at, view, groundLine - 0.3f, engine::Color::Lerp(sky.nearBand, Palette::ink, 0.35f));
  }
}

void LevelBackdrop::Stars(engine::DrawList& list, const engine::DrawPlacement& at,
                          const engine::Bounds& view) {
  // Fixed to the screen (they are infinitely far), twinkling slowly.
  const engine::Vec2 size = view.max - view.min;
  const float t = static_cast<float>(time().time());
  for (int i = 0; i < kStars; ++i) {
    const float fi = static_cast<float>(i);
    // Hashing the star's index gives it a fixed place as a share of the view, within the upper 55
    // percent.
    const engine::Vec2 p{view.min.x + size.x * Hash(fi, 11),
                         view.min.y + size.y * (0.45f + 0.55f * Hash(fi, 12))};
    // Alpha swings between 0.1 and 1. Speeds of 1 to 3 radians per second and a phase per star
    // keep them from blinking together.
    const float twinkle = 0.55f + 0.45f * std::sin(t * (1.0f + Hash(fi, 13) * 2.0f) + fi);
    list.Circle(p, 0.03f + 0.03f * Hash(fi, 14), engine::Color::Hex(0xf4f1e8).WithAlpha(twinkle), at, 6);
  }
}

void LevelBackdrop::FarRange(engine::DrawList& list, const engine::DrawPlacement& at,
                             const engine::Bounds& view, float base, engine::Color color) {
  // Jagged peaks far off, hazy with the sky, behind everything else on the land.
  const float shift = view.min.x * kRangeFollow;
  const float first = std::floor((view.min.x - shift) / kRangePeriod) - 1;
  for (float slot = first; slot * kRangePeriod + shift < view.max.x + kRangePeriod; slot += 1) {
    const float x = slot * kRangePeriod + shift;
    shape_.clear();
    shape_.push_back({x, view.min.y - 1});
    constexpr int kPeaks = 4;
    // Nine points give four peaks, at the odd steps, 2.2 to 4.2 high. The low points between them
    // share one height per slot, below 0.6.
    for (int i = 0; i <= kPeaks * 2; ++i) {
      const float t = static_cast<float>(i) / (kPeaks * 2);
      const float h =
          i % 2 ? 2.2f + 2.0f * Hash(slot * 9 + static_cast<float>(i), 15) : 0.6f * Hash(slot, 16);
      // Each piece is 14.7 wide in a slot of 14, so neighbours overlap where their low points
      // differ in height.
      shape_.push_back({x + t * kRangePeriod * 1.05f, base + h});
    }
    shape_.push_back({x + kRangePeriod * 1.05f, view.min.y - 1});
    list.Polygon(shape_, color, at);
  }
}

// Draws the landmark the look asks for, in local coordinates with x as its middle and base as its
// foot. The helpers poly and rect add that origin themselves; direct calls to Line and Circle must
// add x and base by hand.
void LevelBackdrop::DrawLandmark(engine::DrawList& list, const engine::DrawPlacement& at,
                                 const engine::Bounds& view, float base, engine::Color c) {
  if (look.landmark == LevelLook::Landmark::None) return;
  // Where the view first stood is the level's start: the landmark is placed
  // right of the middle there and drifts slowly left as the level goes on.
  if (!anchored_) {
    anchored_ = true;
    // Chosen so that x starts at 64 percent of the view's width. For a first view from 0 to 20 the
    // anchor is 12.8; once the camera has moved 100, x is 97.5 + 12.8 = 110.3, or 10.3 from the
    // left edge.
    anchorX_ = view.min.x * (1.0f - kLandmarkFollow) + (view.max.x - view.min.x) * 0.64f;
  }
  const float x = view.min.x * kLandmarkFollow + anchorX_;
  const float t = static_cast<float>(time().time());
  auto poly = [&](std::initializer_list<engine::Vec2> points, engine::Color color) {
    // Overwrites shape_, so a shape built there earlier is gone after a call to poly.
    shape_.assign(points.begin(), points.end());
    for (engine::Vec2& p : shape_) p += engine::Vec2{x, base};
    list.Polygon(shape_, color, at);
  };
  auto rect = [&](float x0, float y0, float w, float h, engine::Color color) {
    list.Rect({x + x0, base + y0}, {w, h}, color, at);
  };
  switch (look.landmark) {
    case LevelLook::Landmark::Waterfall: {
      poly({{-2.4f, -1}, {-2.0f, 3.6f}, {-1.1f, 4.3f}, {-0.4f, 4.0f}, {0.6f, 4.4f}, {1.6f, 3.9f}, {2.4f, -1}},
           c);
      const engine::Color water = engine::Color::Lerp(look.skyBottom, engine::Color::Hex(0xeaf6ff), 0.7f);
      rect(-0.45f, -0.2f, 0.9f, 4.3f, water);
      for (int i = 0; i < 3; ++i) {
        // Three streaks fall 4 units at 1.6 per second, then start again at the top, 2.5 s later.
        // The offset of 1.4 spreads them along the fall.
        const float y = std::fmod(t * 1.6f + static_cast<float>(i) * 1.4f, 4.0f);
        rect(-0.3f + 0.25f * static_cast<float>(i), 3.9f - y, 0.08f, 0.7f, engine::Color::Hex(0xffffff));
      }
      for (int i = 0; i < 3; ++i)
        list.Circle({x - 0.5f + 0.5f * static_cast<float>(i), base - 0.1f}, 0.5f,
                    engine::Color::Hex(0xffffff).WithAlpha(0.45f), at, 16);
      break;
    }
    case LevelLook::Landmark::Temple: {
      for (int tier = 0; tier < 5; ++tier) {
        // Each tier is 1 narrower than the one below, from 5.2 to 1.2. Tiers are 0.7 high but only
        // 0.65 apart, so no line of sky shows between them.
        const float w = 5.2f - static_cast<float>(tier) * 1.0f;
        rect(-w / 2, static_cast<float>(tier) * 0.65f - 0.5f, w, 0.7f,
             engine::Color::Lerp(c, look.land, 0.1f * tier));
      }
      rect(-0.7f, 2.75f, 1.4f, 1.0f, c);
      poly({{-0.9f, 3.75f}, {0.9f, 3.75f}, {0, 4.4f}}, c);
      rect(-0.22f, 2.75f, 0.44f, 0.62f, engine::Color::Lerp(c, Palette::ink, 0.6f));
      break;
    }
    case LevelLook::Landmark::RadioTower: {
      constexpr float kTop = 6.2f;
      list.Line({x - 1.1f, base - 0.5f}, {x - 0.12f, base + kTop}, 0.12f, c, at);
      list.Line({x + 1.1f, base - 0.5f}, {x + 0.12f, base + kTop}, 0.12f, c, at);
      for (int i = 0; i < 5; ++i) {
        const float y0 = static_cast<float>(i) * 1.25f - 0.3f, y1 = y0 + 1.25f;
        // Half the tower's width at each end of a brace, so that braces end close to the sloping
        // legs: about 1.07 at the lowest end, where y0 is -0.3.
        const float w0 = 1.1f - (y0 + 0.5f) / (kTop + 0.5f) * 1.0f,
                    w1 = 1.1f - (y1 + 0.5f) / (kTop + 0.5f) * 1.0f;
        list.Line({x - w0, base + y0}, {x + w1, base + y1}, 0.06f, c, at);
        list.Line({x + w0, base + y0}, {x - w1, base + y1}, 0.06f, c, at);
      }
      // Bright for 0.6 s, then a quarter as bright for 0.6 s.
      const float blink = std::fmod(t, 1.2f) < 0.6f ? 1.0f : 0.25f;
      list.Circle({x, base + kTop + 0.15f}, 0.35f, Palette::danger.WithAlpha(0.25f * blink), at, 16);
      list.Circle({x, base + kTop + 0.15f}, 0.13f, Palette::danger.WithAlpha(blink), at, 12);
      break;
    }
    case LevelLook::Landmark::Volcano: {
      poly({{-4.5f, -1}, {-0.9f, 4.6f}, {0.9f, 4.6f}, {4.5f, -1}}, c);
      poly({{-0.9f, 4.6f}, {0.9f, 4.6f}, {0.6f, 4.2f}, {-0.6f, 4.25f}}, Palette::lava);
      list.Circle({x, base + 4.7f}, 0.9f, Palette::lava.WithAlpha(0.25f), at, 20);
      for (int i = 0; i < 4; ++i) {
        // A puff's age runs from 0 to 1 in about 2.9 s, the four puffs a quarter apart. With age a
        // puff rises, drifts right, grows and fades to nothing, so its jump back to the crater is
        // not seen.
        const float age = std::fmod(t * 0.35f + static_cast<float>(i) * 0.25f, 1.0f);
        list.Circle({x + 0.3f + age * 1.6f, base + 5.0f + age * 3.0f}, 0.5f + age * 0.9f,
                    engine::Color::Lerp(c, Palette::smoke, 0.6f).WithAlpha(0.7f * (1.0f - age)), at, 16);
      }
      break;
    }
    case LevelLook::Landmark::Fortress: {
      rect(-3.6f, -0.5f, 7.2f, 2.3f, c);
      // Eight battlements 0.95 apart span 7.15, nearly the full 7.2 of the wall.
      for (int i = 0; i < 8; ++i) rect(-3.6f + static_cast<float>(i) * 0.95f, 1.8f, 0.5f, 0.4f, c);
      // Builds both towers from the same numbers, mirrored about the middle.
      for (float side : {-1.0f, 1.0f}) {
        rect(side * 3.2f - 0.6f, -0.5f, 1.2f, 3.6f, c);
        poly({{side * 3.2f - 0.8f, 3.1f}, {side * 3.2f + 0.8f, 3.1f}, {side * 3.2f, 3.9f}}, c);
        rect(side * 3.2f - 0.15f, 2.2f, 0.3f, 0.35f, Palette::fireYellow.WithAlpha(0.9f));
      }
      for (int i = 0; i < 4; ++i)
        rect(-2.0f + static_cast<float>(i) * 1.2f, 0.6f, 0.3f, 0.3f, Palette::fireYellow.WithAlpha(0.8f));
      // A searchlight sweeping the sky from the left tower.
      const float a = 1.2f + 0.45f * std::sin(t * 0.6f);
      const engine::Vec2 from{x - 3.2f, base + 3.2f};
      const engine::Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
      // The beam is a triangle 9 long and 1.8 wide at its far end. Its angle runs from 0.75 to
      // 1.65 radians, from leaning right to just past upright.
      shape_.assign({from, from + dir * 9.0f + side * 0.9f, from + dir * 9.0f - side * 0.9f});
      list.Polygon(shape_, engine::Color::Hex(0xfff6c8).WithAlpha(0.16f), at);
      break;
    }
    case LevelLook::Landmark::Mesa:
      // A flat-topped butte with a lit face and a fallen block at its foot.
      poly({{-4.6f, -1}, {-3.2f, 3.2f}, {-2.6f, 3.6f}, {2.4f, 3.6f}, {3.0f, 3.1f}, {4.4f, -1}}, c);
      poly({{-3.2f, 3.2f}, {-2.6f, 3.6f}, {2.4f, 3.6f}, {2.2f, 3.3f}},
           engine::Color::Lerp(c, look.sun, 0.2f));
      poly({{4.6f, -1}, {5.0f, 0.6f}, {5.9f, 0.5f}, {6.2f, -1}}, c);
      break;
    case LevelLook::Landmark::Derrick: {
      // An oil derrick: a lattice tower beside a nodding pump.
      constexpr float kTop = 5.4f;
      list.Line({x - 1.0f, base - 0.5f}, {x - 0.15f, base + kTop}, 0.12f, c, at);
      list.Line({x + 1.0f, base - 0.5f}, {x + 0.15f, base + kTop}, 0.12f, c, at);
      for (int i = 0; i < 4; ++i) {
        const float y0 = static_cast<float>(i) * 1.4f - 0.3f, y1 = y0 + 1.4f;
        // Follows the legs' taper, from 1 at the foot to 0.15 at the top, so that the braces end
        // on the legs.
        const float w0 = 1.0f - (y0 + 0.5f) / (kTop + 0.5f) * 0.85f,
                    w1 = 1.0f - (y1 + 0.5f) / (kTop + 0.5f) * 0.85f;
        list.Line({x - w0, base + y0}, {x + w1, base + y1}, 0.06f, c, at);
        list.Line({x + w0, base + y0}, {x - w1, base + y1}, 0.06f, c, at);
      }
      const float nod = 0.25f * std::sin(t * 1.3f);
      rect(2.4f, -0.5f, 0.3f, 2.0f, c);
      // The ends move in opposite directions by up to 0.25, so the beam rocks about its middle,
      // over the post.
      list.Line({x + 1.2f, base + 1.5f - nod}, {x + 3.8f, base + 1.5f + nod}, 0.22f, c, at);
      break;
    }
    case LevelLook::Landmark::Arch:
      // A wind-cut stone arch, its opening showing the haze behind.
      poly({{-4.0f, -1},
            {-3.6f, 3.4f},
            {-2.4f, 4.3f},
            {2.4f, 4.3f},
            {3.6f, 3.4f},
            {4.0f, -1},
            {2.4f, -1},
            {2.2f, 2.0f},
            {1.2f, 2.9f},
            {-1.2f, 2.9f},
            {-2.2f, 2.0f},
            {-2.4f, -1}},
           c);
      break;
    case LevelLook::Landmark::HeadFrame: {
      // A mine's head frame: two legs, a brace and the winding wheel turning.
      list.Line({x - 1.4f, base - 0.5f}, {x, base + 4.6f}, 0.16f, c, at);
      list.Line({x + 1.4f, base - 0.5f}, {x, base + 4.6f}, 0.16f, c, at);
      list.Line({x + 1.4f, base - 0.5f}, {x + 3.2f, base - 0.5f}, 0.16f, c, at);
      list.Line({x + 3.2f, base - 0.5f}, {x + 0.3f, base + 4.2f}, 0.12f, c, at);
      rect(2.6f, -0.5f, 1.8f, 1.3f, c);
      list.Circle({x, base + 4.6f}, 0.75f, c, at, 20);
      const float a = t * 1.5f;
      for (int i = 0; i < 3; ++i) {
        // Three lines through the hub, each 1.047 radians or 60 degrees on from the last, make six
        // even spokes.
        const float s = a + static_cast<float>(i) * 1.047f;
        const engine::Vec2 d{std::cos(s) * 0.6f, std::sin(s) * 0.6f};
        list.Line({x - d.x, base + 4.6f - d.y}, {x + d.x, base + 4.6f + d.y}, 0.06f,
                  engine::Color::Lerp(c, look.skyBottom, 0.5f), at);
      }
      break;
    }
    case LevelLook::Landmark::Ribcage:
      // The bleached ribs of something huge, half sunk in the sand, under the moon.
      for (int i = 0; i < 5; ++i) {
        // The middle rib is the tallest at 3.4, falling to 2.9 and 2.4 on either side.
        const float rx = -2.6f + static_cast<float>(i) * 1.3f,
                    h = 3.4f - std::abs(static_cast<float>(i) - 2) * 0.5f;
        poly({{rx - 0.25f, -1},
              {rx - 0.1f, h * 0.6f},
              {rx + 0.6f, h},
              {rx + 0.45f, h * 0.55f},
              {rx + 0.15f, -1}},
             engine::Color::Lerp(c, look.sun, 0.35f));
      }
      rect(-3.2f, -0.3f, 6.6f, 0.35f, engine::Color::Lerp(c, look.sun, 0.3f));
      break;
    case LevelLook::Landmark::Crystals:
      // A cluster of crystals, glowing softly in the dark.
      for (int i = 0; i < 5; ++i) {
        // The height depends on the index alone, so each crystal keeps its size, between 1.6 and
        // 4, from frame to frame.
        const float cx = -2.0f + static_cast<float>(i) * 1.0f,
                    h = 1.6f + Hash(static_cast<float>(i), 21) * 2.4f;
        // Runs from -0.5 to 0.5, so the cluster spreads outwards from an upright middle crystal.
        const float lean = (static_cast<float>(i) - 2) * 0.25f;
        poly({{cx - 0.4f, -0.6f},
              {cx - 0.3f + lean, h},
              {cx + lean * 1.2f, h + 0.6f},
              {cx + 0.3f + lean, h},
              {cx + 0.4f, -0.6f}},
             engine::Color::Lerp(c, look.sun, 0.45f));
      }
      list.Circle({x, base + 1.5f}, 2.6f, look.sun.WithAlpha(0.08f + 0.03f * std::sin(t * 1.7f)), at, 28);
      break;
    case LevelLook::Landmark::Mushrooms:
      // Giant mushrooms whose caps glow green over the worms' nests.
      for (int i = 0; i < 3; ++i) {
        // The middle mushroom stands 3.4 high, the outer two 2.2.
        const float mx = -2.4f + static_cast<float>(i) * 2.2f, h = 2.2f + static_cast<float>(i % 2) * 1.2f;
        rect(mx - 0.2f, -0.6f, 0.4f, h + 0.6f, c);
        poly({{mx - 1.1f, h}, {mx - 0.7f, h + 0.7f}, {mx, h + 0.95f}, {mx + 0.7f, h + 0.7f}, {mx + 1.1f, h}},
             engine::Color::Lerp(c, look.sun, 0.5f));
        list.Circle({x + mx, base + h + 0.4f}, 1.2f, look.sun.WithAlpha(0.07f), at, 20);
      }
      break;
    case LevelLook::Landmark::Trestle:
      // An old mine's trestle, its rails crossing the dark on timber legs, a lamp at its end.
      rect(-4.5f, 2.6f, 9.0f, 0.3f, c);
      for (int i = 0; i < 4; ++i) {
        const float lx = -3.8f + static_cast<float>(i) * 2.5f;
        // The two legs of a pair meet at lx + 0.6, on the underside of the rail.
        list.Line({x + lx, base - 0.6f}, {x + lx + 0.6f, base + 2.6f}, 0.14f, c, at);
        list.Line({x + lx + 1.2f, base - 0.6f}, {x + lx + 0.6f, base + 2.6f}, 0.14f, c, at);
      }
      rect(-1.0f, 2.9f, 1.4f, 0.7f, c);
      list.Circle({x + 4.4f, base + 3.3f}, 0.6f, look.sun.WithAlpha(0.22f), at, 16);
      list.Circle({x + 4.4f, base + 3.3f}, 0.16f, look.sun, at, 12);
      break;
    case LevelLook::Landmark::LavaFall: {
      // Lava pouring from a crack in the far wall into a glowing pool.
      poly({{-3.2f, -1}, {-2.8f, 5.2f}, {2.8f, 5.2f}, {3.2f, -1}}, c);
      rect(-0.45f, -0.5f, 0.9f, 5.3f, look.sun);
      for (int i = 0; i < 3; ++i) {
        // The streaks fall 5 units and start again about every 4.2 s, spread along the fall by the
        // offset of 1.6.
        const float y = std::fmod(t * 1.2f + static_cast<float>(i) * 1.6f, 5.0f);
        rect(-0.25f + 0.2f * static_cast<float>(i), 4.8f - y, 0.1f, 0.8f, Palette::fireYellow);
      }
      list.Circle({x, base - 0.4f}, 1.6f, look.sun.WithAlpha(0.3f), at, 24);
      break;
    }
    case LevelLook::Landmark::Pillars:
      // The king's hall: carved pillars holding up the dark, braziers between them.
      for (int i = 0; i < 4; ++i) {
        const float px = -3.6f + static_cast<float>(i) * 2.4f;
        rect(px - 0.45f, -0.6f, 0.9f, 5.4f, c);
        rect(px - 0.65f, 4.6f, 1.3f, 0.35f, c);
        rect(px - 0.65f, -0.6f, 1.3f, 0.35f, c);
        // Four pillars leave three gaps; each brazier stands in the middle of one, 1.2 along the
        // spacing of 2.4.
        if (i < 3) {
          // Brightness stays between 0.6 and 1, with a phase per brazier so that they do not
          // flicker as one.
          const float flicker = 0.8f + 0.2f * std::sin(t * 7.0f + static_cast<float>(i));
          list.Circle({x + px + 1.2f, base + 1.2f}, 0.45f, look.sun.WithAlpha(0.25f * flicker), at, 14);
          list.Circle({x + px + 1.2f, base + 1.2f}, 0.14f, Palette::fireYellow.WithAlpha(flicker), at, 10);
        }
      }
      break;
    case LevelLook::Landmark::None:
      break;
  }
}

// The picture goes wherever the camera is, so the box covers far more than a level instead of
// following the object's position.
engine::Bounds LevelBackdrop::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
