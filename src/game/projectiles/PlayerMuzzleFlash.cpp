#include "game/projectiles/PlayerMuzzleFlash.h"

#include "engine/core/Time.h"
#include "game/art/Palette.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/ProjectileArt.h"

namespace game {

void PlayerMuzzleFlash::Draw(engine::DrawList& list) {
  // Three sizes in turn read as a flicker at 60 frames a second.
  static constexpr float kFlicker[] = {1.0f, 0.7f, 0.85f};
  float s = length * kFlicker[time().frameCount() % 3];
  engine::DrawPlacement at = Placement();
  engine::Color glow = ProjectileArt::GunColor(GameContext::currentGun);
  list.Circle({s * 0.45f, 0}, s * 0.42f, glow.WithAlpha(0.35f), at, 16);
  list.Polygon(Diamond(0, s * 0.35f, s, s * 0.22f), glow, at);
  list.Polygon(Diamond(s * 0.2f, s * 0.45f, s * 0.55f, s * 0.4f), glow, at);
  list.Polygon(Diamond(s * 0.1f, s * 0.35f, s * 0.7f, s * 0.1f), Palette::fireCore, at);
}

const std::vector<engine::Vec2>& PlayerMuzzleFlash::Diamond(float from, float mid, float to, float half) {
  points_.assign({{from, 0}, {mid, half}, {to, 0}, {mid, -half}});
  return points_;
}

engine::Bounds PlayerMuzzleFlash::WorldBounds() const {
  return engine::TransformBounds(transform().localToWorld(), {{0, -length * 0.5f}, {length, length * 0.5f}});
}

}  // namespace game
