#include "game/level/LevelBackdrop.h"

#include <cmath>

#include "engine/core/Object.h"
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

// A repeating band of rounded hills across the view; `follow` sets how much it
// moves with the camera, `period` the spacing of its humps.
void HillBand(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
              float follow, float base, float height, float period, engine::Color color) {
  float shift = view.min.x * follow;  // the band's own origin in world x
  float first = std::floor((view.min.x - shift) / period) * period + shift - period;
  std::vector<engine::Vec2> hump;
  for (float x = first; x < view.max.x + period; x += period) {
    hump.clear();
    hump.push_back({x, view.min.y - 1});
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
      float t = static_cast<float>(i) / kSteps;
      float h = height * std::sin(t * 3.14159265f) * (0.75f + 0.25f * std::sin(x * 0.37f));
      hump.push_back({x + t * period * 1.2f, base + h});
    }
    hump.push_back({x + period * 1.2f, view.min.y - 1});
    list.Polygon(hump, color, at);
  }
}
}  // namespace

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
  HillBand(list, at, view, farFollow, groundLine + 1.5f, 3.0f, 9.0f, sky.far);
  at.order = orderInLayer + 2;
  HillBand(list, at, view, nearFollow, groundLine, 2.2f, 6.0f, sky.nearBand);
}

engine::Bounds LevelBackdrop::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
