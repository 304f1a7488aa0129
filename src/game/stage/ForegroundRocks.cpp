/*
 * Draws clusters of hanging rock along the top edge of the view. Each slot of a band that slides
 * with the camera hashes to a gap or to a lip of rock with two to four spikes over it. The buffer
 * shape_ is refilled for each polygon and serves both its fill and its ink outline.
 */
#include "game/stage/ForegroundRocks.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/stage/BandHash.h"

namespace game {

namespace {

constexpr float kPeriod = 6.5f;  // one cluster per this much of the band

float Hash(float slot, float salt) { return BandHash({37.77f, 19.31f, 31871.2417f}, slot, salt); }

}  // namespace

void ForegroundRocks::Draw(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::Main(object().scene());
  if (!camera) return;
  const engine::Bounds view = camera->ViewBounds();
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const float height = view.max.y - view.min.y;
  // The band's own origin moves `follow` times as far as the camera.
  const float shift = view.min.x * (1.0f - follow);
  // Starts a slot early: a cluster may begin 2.6 into its slot and be 4.2 wide, which carries it
  // past the slot's 6.5 into the next.
  const float first = std::floor((view.min.x - shift) / kPeriod) - 1;
  for (float slot = first; slot * kPeriod + shift < view.max.x + kPeriod; slot += 1) {
    if (Hash(slot, 1) < 0.3f) continue;  // gaps between the clusters
    const float left = slot * kPeriod + shift + Hash(slot, 2) * kPeriod * 0.4f;
    const int spikes = 2 + static_cast<int>(Hash(slot, 3) * 3);
    // A lip of rock along the top, the spikes hanging from it, longest in the middle.
    const float width = 0.9f * static_cast<float>(spikes) + 0.6f;
    // The lip's upper edge lies 0.3 above the view, which keeps its ink line out of the picture.
    shape_.assign({{left - 0.3f, view.max.y + 0.3f},
                   {left + width, view.max.y + 0.3f},
                   {left + width - 0.2f, view.max.y - 0.25f},
                   {left + 0.1f, view.max.y - 0.3f}});
    list.Polygon(shape_, color, at);
    list.Outline(shape_, 0.05f, Palette::ink, at, true);
    for (int i = 0; i < spikes; ++i) {
      const float fi = static_cast<float>(i);
      // Shrinks spikes by their distance from the cluster's middle: four spikes get 0.475, 0.825,
      // 0.825 and 0.475.
      const float middle = 1.0f - std::fabs(fi - (static_cast<float>(spikes) - 1) * 0.5f) * 0.35f;
      // Lengths use salts 4 to 7 and widths 9 to 12, so the two do not vary together.
      const float length = height * reach * middle * (0.7f + 0.5f * Hash(slot, 4 + fi));
      const float x = left + 0.3f + fi * 0.9f, half = 0.3f + 0.12f * Hash(slot, 9 + fi);
      // The lip ends 0.25 to 0.3 below the view's top, so spikes starting at 0.2 overlap it
      // without a gap.
      const float top = view.max.y - 0.2f;
      shape_.assign({{x - half, top},
                     {x + half, top},
                     {x + half * 0.35f, top - length * 0.7f},
                     {x + 0.03f, top - length},
                     {x - half * 0.4f, top - length * 0.65f}});
      list.Polygon(shape_, color, at);
      list.Outline(shape_, 0.05f, Palette::ink, at, true);
    }
  }
}

engine::Bounds ForegroundRocks::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
