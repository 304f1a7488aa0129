#include "game/stage/LevelBackdrop.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"

namespace game {

namespace {
struct Sky {
  engine::Color top, bottom, far, nearBand;
};
// Bands are opaque (mixed with the sky by hand) so that overlapping humps do not darken.
Sky MakeSky(engine::Color top, engine::Color bottom, engine::Color land, float farMix, float nearMix) {
  return {top, bottom, engine::Color::Lerp(bottom, land, farMix), engine::Color::Lerp(bottom, land, nearMix)};
}
Sky SkyOf(int world) {
  switch (world) {
    case 2:
      return MakeSky(Palette::skyTop, Palette::desertSkyBottom, Palette::desertRock, 0.45f, 0.8f);
    case 3:
      return MakeSky(Palette::caveSkyTop, Palette::caveSkyBottom, Palette::caveRock, 0.45f, 0.85f);
    default:
      return MakeSky(Palette::skyTop, Palette::skyBottom, Palette::jungleLeaf, 0.4f, 0.75f);
  }
}

// A repeatable number in [0, 1) for a slot of a repeating band.
float Hash(float slot, float salt) {
  const float v = std::sin(slot * 12.9898f + salt * 78.233f) * 43758.5453f;
  return v - std::floor(v);
}

constexpr float kPi = 3.14159265f;
// Clouds: one per this much of the band, drifting this fast (units per second).
constexpr float kCloudPeriod = 8.0f;
constexpr float kCloudDrift = 0.12f;
constexpr float kCloudFollow = 0.93f;
constexpr float kTreePeriod = 3.1f;
constexpr float kTreeFollow = 0.4f;
constexpr float kRockPeriod = 2.3f;
constexpr float kRockFollow = 0.75f;
}  // namespace

void LevelBackdrop::HillBand(engine::DrawList& list, const engine::DrawPlacement& at,
                             const engine::Bounds& view, float follow, float base, float height, float period,
                             engine::Color color) {
  float shift = view.min.x * follow;  // the band's own origin in world x
  float first = std::floor((view.min.x - shift) / period) * period + shift - period;
  for (float x = first; x < view.max.x + period; x += period) {
    shape_.clear();
    shape_.push_back({x, view.min.y - 1});
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
      float t = static_cast<float>(i) / kSteps;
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
  const engine::Vec2 centre{view.max.x - size.x * 0.24f, view.max.y - size.y * 0.3f};
  const engine::Color warm = world == 2 ? engine::Color::Hex(0xfff1c4) : engine::Color::Hex(0xffe9b0);
  for (int ring = 4; ring >= 1; --ring)
    list.Circle(centre, 0.42f + 0.2f * static_cast<float>(ring), warm.WithAlpha(0.06f), at, 32);
  list.Circle(centre, 0.42f, warm, at, 32);
}

void LevelBackdrop::Clouds(engine::DrawList& list, const engine::DrawPlacement& at,
                           const engine::Bounds& view, float drift) {
  const engine::Vec2 size = view.max - view.min;
  const float shift = view.min.x * kCloudFollow + drift;
  const float first = std::floor((view.min.x - shift) / kCloudPeriod) - 1;
  // Opaque, mixed with the sky by hand, so that the puffs do not show where they overlap.
  const engine::Color white =
      engine::Color::Lerp(SkyOf(world).bottom, engine::Color::Hex(0xffffff), world == 2 ? 0.55f : 0.8f);
  for (float slot = first; slot * kCloudPeriod + shift < view.max.x + kCloudPeriod; slot += 1) {
    if (Hash(slot, 1) < 0.2f) continue;  // a gap in the clouds
    const float scale = 0.7f + 0.6f * Hash(slot, 2);
    const engine::Vec2 c{slot * kCloudPeriod + shift + Hash(slot, 3) * kCloudPeriod * 0.5f,
                         view.max.y - size.y * (0.24f + 0.2f * Hash(slot, 4))};
    list.Circle(c, 0.55f * scale, white, at, 20);
    list.Circle(c + engine::Vec2{-0.6f, -0.18f} * scale, 0.4f * scale, white, at, 18);
    list.Circle(c + engine::Vec2{0.65f, -0.15f} * scale, 0.45f * scale, white, at, 18);
    list.Rect(c + engine::Vec2{-0.95f, -0.55f} * scale, engine::Vec2{1.95f, 0.3f} * scale, white, at);
  }
}

void LevelBackdrop::TreeLine(engine::DrawList& list, const engine::DrawPlacement& at,
                             const engine::Bounds& view, float base, engine::Color color) {
  const float shift = view.min.x * kTreeFollow;
  const float first = std::floor((view.min.x - shift) / kTreePeriod) - 1;
  for (float slot = first; slot * kTreePeriod + shift < view.max.x + kTreePeriod; slot += 1) {
    const float x = slot * kTreePeriod + shift + Hash(slot, 5) * kTreePeriod * 0.6f;
    const float height = 1.3f + 1.1f * Hash(slot, 6);
    list.Rect({x - 0.07f, base - 0.5f}, {0.14f, height + 0.5f}, color, at);
    if (Hash(slot, 7) < 0.45f) {
      // A palm: fronds fanned out from the top.
      const engine::Vec2 top{x, base + height};
      for (int f = 0; f < 5; ++f) {
        const float a = kPi * (0.12f + 0.19f * static_cast<float>(f));
        // Fronds droop more the farther out to the side they reach.
        const engine::Vec2 tip =
            top + engine::Vec2{std::cos(a) * 0.8f, std::sin(a) * 0.45f - 0.45f * std::abs(std::cos(a))};
        shape_.clear();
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

void LevelBackdrop::HangingRock(engine::DrawList& list, const engine::DrawPlacement& at,
                                const engine::Bounds& view, engine::Color color) {
  const float shift = view.min.x * kRockFollow;
  const float first = std::floor((view.min.x - shift) / kRockPeriod) - 1;
  const float ceiling = view.max.y + 0.2f;
  list.Rect({view.min.x - 1, ceiling - 0.6f}, {view.max.x - view.min.x + 2, 1.0f}, color, at);
  for (float slot = first; slot * kRockPeriod + shift < view.max.x + kRockPeriod; slot += 1) {
    const float x = slot * kRockPeriod + shift;
    const float length = 0.6f + 1.6f * Hash(slot, 8);
    const float half = 0.25f + 0.25f * Hash(slot, 9);
    shape_.clear();
    shape_.push_back({x - half, ceiling - 0.5f});
    shape_.push_back({x + half, ceiling - 0.5f});
    shape_.push_back({x + half * 0.1f, ceiling - 0.5f - length});
    list.Polygon(shape_, color, at);
  }
}

void LevelBackdrop::Draw(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::Main(object().scene());
  if (!camera) return;
  engine::Bounds view = camera->ViewBounds();
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  Sky sky = SkyOf(world);
  list.RectGradient({view.min.x - 1, view.min.y - 1},
                    {view.max.x - view.min.x + 2, view.max.y - view.min.y + 2}, sky.bottom, sky.top, at);
  float groundLine = view.min.y + (view.max.y - view.min.y) * 0.25f;
  at.order = orderInLayer + 1;
  if (world == 3) {
    HangingRock(list, at, view, engine::Color::Lerp(sky.top, Palette::caveRock, 0.5f));
  } else {
    Sun(list, at, view);
    Clouds(list, at, view, static_cast<float>(time().time()) * kCloudDrift);
  }
  at.order = orderInLayer + 2;
  HillBand(list, at, view, farFollow, groundLine + 1.5f, 3.0f, 9.0f, sky.far);
  at.order = orderInLayer + 3;
  HillBand(list, at, view, nearFollow, groundLine, 2.2f, 6.0f, sky.nearBand);
  if (world == 1) {
    at.order = orderInLayer + 4;
    TreeLine(list, at, view, groundLine - 0.3f, engine::Color::Lerp(sky.nearBand, Palette::ink, 0.35f));
  }
}

engine::Bounds LevelBackdrop::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
