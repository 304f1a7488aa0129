#pragma once
// Keeps the right-hand touch controls out of the player's view of the fight:
// each is translucent at rest and fades further while an enemy, an enemy shot
// or the character itself is behind it on the screen, then comes back. Only
// the look changes: the controls take touches as before.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace game {

class ControlsFade : public engine::Component {
 public:
  /// Opacity at rest and with a foe behind, as shares of each control's own
  /// opacity (the one the player set in the control layout).
  float restAlpha = 0.72f;
  float coveredAlpha = 0.32f;
  /// Seconds (real time) the fade takes to close most of the gap.
  float fadeSeconds = 0.12f;
  /// The controls that fade; each gets an engine::ui::Group of its own.
  std::vector<engine::ObjectRef> controls;
  /// Each control's own opacity (0..1), by the same index: the fades multiply it.
  std::vector<float> baseAlpha;

  /// Fades `control` from `opacity`, the player's opacity for it.
  void Add(engine::Object& control, float opacity = 1.0f);
  void LateUpdate() override;

 private:
  /// Whether an enemy, an enemy shot or the character lies behind `control` in the view.
  bool Covered(engine::Object& control);
  std::vector<engine::Collider*> hits_;  ///< kept: the query allocates nothing after the first
};

}  // namespace game
