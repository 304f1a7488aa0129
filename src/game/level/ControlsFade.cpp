/*
 * Eases the opacity of on-screen controls towards a target that depends on what lies behind them
 * in the world. Add fills two vectors that run in step; LateUpdate walks them by one index, asks
 * Covered about each active control and moves its group's alpha. Covered turns the control's
 * canvas frame into a world box and queries the physics world with it.
 */
#include "game/level/ControlsFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "game/base/GameLayers.h"

namespace game {

// Keeps controls and baseAlpha the same length: LateUpdate indexes both with i, so a control
// pushed without its opacity would read past the end of baseAlpha.
void ControlsFade::Add(engine::Object& control, float opacity) {
  auto* group = control.GetComponent<engine::ui::Group>();
  if (!group) group = &control.AddComponent<engine::ui::Group>();
  group->alpha = opacity * restAlpha;
  controls.push_back(control.ref());
  baseAlpha.push_back(opacity);
}

void ControlsFade::LateUpdate() {
  const float dt = time().unscaledDeltaTime();
  // Exponential easing keeps the fade's pace independent of the frame rate: at 0.12 s, a 0.016 s
  // frame closes about 12% of the gap. A fade time of zero or less jumps to the target.
  const float k = fadeSeconds <= 0 ? 1.0f : 1.0f - std::exp(-dt / fadeSeconds);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    engine::Object* control = controls[i].get();
    if (!control || !control->activeInHierarchy()) continue;
    auto* group = control->GetComponent<engine::ui::Group>();
    if (!group) continue;
    const float target = baseAlpha[i] * (Covered(*control) ? coveredAlpha : restAlpha);
    group->alpha += (target - group->alpha) * k;
  }
}

bool ControlsFade::Covered(engine::Object& control) {
  auto* canvas = control.GetComponentInParent<engine::ui::Canvas>();
  const engine::Camera* camera = engine::Camera::Main(scene());
  engine::ui::Frame frame;
  if (!canvas || !camera || !canvas->FrameOf(control, frame)) return false;
  // The control's screen box, as a box of the world behind it.
  const engine::Vec2 a = camera->ScreenToWorldPoint(frame.toScreen.Apply(frame.rect.min));
  const engine::Vec2 b = camera->ScreenToWorldPoint(frame.toScreen.Apply(frame.rect.max));
  const engine::Vec2 centre = (a + b) * 0.5f;
  // The corners may change order in the conversions, and the box needs a positive size.
  const engine::Vec2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  const engine::QueryFilter behind(engine::LayerBit(GameLayers::Enemy) |
                                       engine::LayerBit(GameLayers::EnemyBullet) |
                                       engine::LayerBit(GameLayers::Player),
                                   true);
  hits_.clear();
  engine::PhysicsWorld::Of(scene()).OverlapBoxAll(centre, size, 0, hits_, behind);
  // Of the character's colliders only its hurt box is its figure (the
  // section probe reaches far beyond it).
  return std::any_of(hits_.begin(), hits_.end(), [](const engine::Collider* c) {
    const engine::Object& o = c->object();
    return o.layer() != GameLayers::Player || o.CompareTag("HealPlayer");
  });
}

}  // namespace game
