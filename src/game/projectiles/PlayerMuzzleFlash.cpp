#include "game/projectiles/PlayerMuzzleFlash.h"

#include "engine/core/Time.h"
#include "game/art/Palette.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/ProjectileArt.h"

namespace game {

void PlayerMuzzleFlash::OnEnable() {
  // Each burst of fire takes the next shape, so no two in a row look alike.
  variant_ = (variant_ + 1) % kVariants;
}

void PlayerMuzzleFlash::Draw(engine::DrawList& list) {
  // Three sizes in turn read as a flicker at 60 frames a second.
  static constexpr float kFlicker[] = {1.0f, 0.7f, 0.85f};
  const auto frame = time().frameCount();
  float s = length * kFlicker[frame % 3];
  engine::DrawPlacement at = Placement();
  engine::Color glow = ProjectileArt::GunColor(GameContext::currentGun);
  list.Circle({s * 0.4f, 0}, s * 0.42f, glow.WithAlpha(0.35f), at, 16);
  // The shape also turns from frame to frame within its burst.
  switch ((variant_ + frame / 3) % kVariants) {
    case 0:  // a long star with a short cross
      list.Polygon(Diamond(0, s * 0.35f, s, s * 0.22f), glow, at);
      list.Polygon(Diamond(s * 0.2f, s * 0.45f, s * 0.55f, s * 0.4f), glow, at);
      break;
    case 1:  // three prongs, the side ones swept forward
      list.Polygon(Diamond(0, s * 0.3f, s * 1.1f, s * 0.16f), glow, at);
      list.Polygon(Prong(s, 1), glow, at);
      list.Polygon(Prong(s, -1), glow, at);
      break;
    default:  // a round burst with a short tongue
      list.Circle({s * 0.3f, 0}, s * 0.28f, glow, at, 12);
      list.Polygon(Diamond(s * 0.1f, s * 0.4f, s * 0.8f, s * 0.2f), glow, at);
      break;
  }
  list.Polygon(Diamond(s * 0.05f, s * 0.3f, s * 0.65f, s * 0.1f), Palette::fireCore, at);
}

const std::vector<engine::Vec2>& PlayerMuzzleFlash::Prong(float s, float side) {
  points_.assign({{s * 0.05f, 0}, {s * 0.5f, side * s * 0.42f}, {s * 0.3f, side * s * 0.1f}});
  return points_;
}

const std::vector<engine::Vec2>& PlayerMuzzleFlash::Diamond(float from, float mid, float to, float half) {
  points_.assign({{from, 0}, {mid, half}, {to, 0}, {mid, -half}});
  return points_;
}

engine::Bounds PlayerMuzzleFlash::WorldBounds() const {
  return engine::TransformBounds(transform().localToWorld(), {{0, -length * 0.5f}, {length, length * 0.5f}});
}

}  // namespace game
