/*
 * Draws clusters of drooping fronds along the top edge of the view. Draw() walks the slots of a
 * band that slides with the camera, hashes each slot number into a gap or a cluster, and calls
 * Frond() for each leaf. Frond() rebuilds its outline in the shared buffer shape_ each time.
 */
#include "game/stage/ForegroundLeaves.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/stage/BandHash.h"

namespace game {

namespace {

constexpr float kPeriod = 7.5f;  // one cluster per this much of the band
constexpr float kPi = 3.14159265f;

float Hash(float slot, float salt) { return BandHash({41.31f, 17.17f, 24634.6345f}, slot, salt); }

}  // namespace

void ForegroundLeaves::Frond(engine::DrawList& list, const engine::DrawPlacement& at, engine::Vec2 root,
                             float length, float angle) {
  // A drooping leaf: a tapered blade along a curve, an ink rim for the house style.
  const engine::Vec2 dir{std::cos(angle), std::sin(angle)}, side{-dir.y, dir.x};
  shape_.clear();
  constexpr int kSteps = 6;
  // Seven points run out along one edge and five come back along the other. The width is 0 at the
  // root and the tip, so the way back leaves those two out.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // Half the blade's width, greatest in the middle: 0.32 for a length of 2. The droop below
    // grows with the square of t, up to 0.35 of the length at the tip.
    const float w = 0.32f * std::sin(t * kPi) * length / 2.0f;
    shape_.push_back(root + dir * (t * length) + side * w + engine::Vec2{0, -t * t * length * 0.35f});
  }
  for (int i = kSteps - 1; i >= 1; --i) {
    const float t = static_cast<float>(i) / kSteps;
    const float w = 0.32f * std::sin(t * kPi) * length / 2.0f;
    shape_.push_back(root + dir * (t * length) - side * w + engine::Vec2{0, -t * t * length * 0.35f});
  }
  list.Polygon(shape_, color, at);
  list.Outline(shape_, 0.05f, Palette::ink, at, true);
}

void ForegroundLeaves::Draw(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::Main(object().scene());
  if (!camera) return;
  const engine::Bounds view = camera->ViewBounds();
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const float height = view.max.y - view.min.y;
  // An angle of at most 0.04 radians either way, shared by the fronds so that they swing together.
  const float sway = std::sin(static_cast<float>(time().time()) * 0.8f) * 0.04f;
  // The band's own origin moves `follow` times as far as the camera.
  const float shift = view.min.x * (1.0f - follow);
  const float first = std::floor((view.min.x - shift) / kPeriod) - 1;
  for (float slot = first; slot * kPeriod + shift < view.max.x + kPeriod; slot += 1) {
    if (Hash(slot, 1) < 0.35f) continue;  // gaps between the clusters
    const engine::Vec2 root{slot * kPeriod + shift + Hash(slot, 2) * kPeriod * 0.5f, view.max.y + 0.2f};
    // In a view 10 high with reach 0.16, this runs from 1.44 up to 2.4.
    const float length = height * reach * (0.9f + 0.6f * Hash(slot, 3));
    // Gives 3 to 5 fronds.
    const int fronds = 3 + static_cast<int>(Hash(slot, 4) * 3);
    for (int f = 0; f < fronds; ++f) {
      // The fan is centred on straight down: three fronds stand at -0.45, 0 and 0.45 radians from
      // it, plus the sway.
      const float a = -kPi / 2 + (static_cast<float>(f) - (fronds - 1) * 0.5f) * 0.45f + sway;
      Frond(list, at, root, length * (0.75f + 0.25f * Hash(slot, 5 + static_cast<float>(f))), a);
    }
  }
}

engine::Bounds ForegroundLeaves::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
