/*
 * Gives a lantern its flickering light and draws it with a flame that follows that light's current
 * strength. Light() hands the field values over when it is called; Draw() also works before that,
 * with a full flame.
 */
#include "game/stage/CaveLamp.h"

#include "engine/core/Object.h"
#include "engine/render/LightSource.h"
#include "game/art/LightArt.h"

namespace game {

const FieldTable<CaveLamp>& CaveLamp::Fields() {
  static const auto table = FieldTable<CaveLamp>()
                                .Add("radius", &CaveLamp::radius)
                                .Add("intensity", &CaveLamp::intensity)
                                .Add("flicker", &CaveLamp::flicker)
                                .Add("hanging", &CaveLamp::hanging);
  return table;
}

engine::LightSource& CaveLamp::Light() {
  // Lamps along a cave flicker out of step: the phase follows the place.
  const engine::Vec2 p = transform().position();
  light_ = &LightArt::LampLight(object(), radius, intensity, flicker, p.x * 1.37f + p.y * 0.61f);
  return *light_;
}

void CaveLamp::Draw(engine::DrawList& list) {
  // The flame's share of its full brightness: strength 0.6 at intensity 0.8 gives 0.75. The test
  // on intensity also keeps the division away from zero.
  const float flame = light_ && intensity > 0 ? light_->Strength() / intensity : 1.0f;
  LightArt::Lantern(list, Placement(), hanging, flame);
}

engine::Bounds CaveLamp::WorldBounds() const {
  const engine::Vec2 p = transform().position();
  return {p - engine::Vec2{0.4f, 2.0f}, p + engine::Vec2{0.4f, 1.8f}};
}

}  // namespace game
