#include "game/autoplay/PilotCrates.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/pickups/BoxWood.h"

namespace game {

namespace {
using engine::Vec2;
// The gun's height over the feet, and how far off a crate about that high is shot from.
constexpr float kGunHeight = 1.0f;
constexpr float kLevelReach = 3.0f;
// Higher than this over the gun, a crate is shot at 45 degrees.
constexpr float kLevelSlack = 0.6f;
// Firing at one crate for this long (ticks) without breaking it: it is left.
constexpr long kGiveUpTicks = 420;
// Farther off than this a crate is not gone for.
constexpr float kCrateReach = 9.0f;
constexpr float kArrived = 0.25f;

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

bool PilotCrates::IsCrate(const engine::Collider& aimBox) {
  const engine::Object* root = aimBox.object().parent();
  const BoxWood* crate = root ? root->GetComponent<BoxWood>() : nullptr;
  return crate && !crate->broken();
}

bool PilotCrates::GivenUp(const engine::Collider* c) const {
  return std::find(givenUp_.begin(), givenUp_.end(), c) != givenUp_.end();
}

void PilotCrates::Reset() {
  givenUp_.clear();
  hasTarget_ = false;
  targetCollider_ = nullptr;
}

void PilotCrates::Look(PilotEyes& eyes, long tick) {
  crates_.clear();
  auto& enemies = eyes.enemies;
  for (auto it = enemies.begin(); it != enemies.end();) {
    if (it->collider && IsCrate(*it->collider)) {
      crates_.push_back(*it);
      it = enemies.erase(it);
    } else {
      ++it;
    }
  }
  hasTarget_ = false;
  if (!enemies.empty()) return;
  const PilotEyes::Sight* best = nullptr;
  for (const PilotEyes::Sight& c : crates_) {
    if (GivenUp(c.collider) || std::abs(c.centre.x - eyes.player.x) > kCrateReach) continue;
    if (!best || std::abs(c.centre.x - eyes.player.x) < std::abs(best->centre.x - eyes.player.x)) best = &c;
  }
  if (!best) {
    targetCollider_ = nullptr;
    return;
  }
  if (best->collider != targetCollider_) {
    targetCollider_ = best->collider;
    targetSince_ = tick;
  } else if (tick - targetSince_ > kGiveUpTicks) {
    givenUp_.push_back(best->collider);
    targetCollider_ = nullptr;
    return;
  }
  target_ = *best;
  hasTarget_ = true;
}

int PilotCrates::Direction(const PilotEyes& eyes) const {
  if (!hasTarget_) return 0;
  const Vec2 gun = eyes.player + Vec2{0, kGunHeight};
  const float dx = target_.centre.x - gun.x;
  const float rise = target_.centre.y - gun.y;
  const int side = dx < 0 ? -1 : 1;
  // The spot: a few steps off at its height, or one rise back from under it (45 degrees).
  const float spotOff = rise > kLevelSlack ? rise : kLevelReach;
  const float spotX = target_.centre.x - side * spotOff;
  const float toSpot = spotX - eyes.player.x;
  return std::abs(toSpot) < kArrived ? 0 : Sign(toSpot);
}

Vec2 PilotCrates::AimFrom(const PilotEyes& eyes) const {
  return target_.centre - (eyes.player + Vec2{0, kGunHeight});
}

}  // namespace game
