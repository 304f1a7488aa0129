#pragma once
// A label that fades away: every frame, while its alpha is above 0, it turns
// white with an alpha 0.01 lower (about 1.7 seconds from opaque to gone).
// Whoever shows the label again sets its alpha back first.

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class FadeText : public engine::Component {
 public:
  /// The label; the Text on the same object when not set.
  engine::ui::Text* text = nullptr;
  /// Alpha lost per frame.
  static constexpr float kStep = 0.01f;

  void Awake() override;
  void Update() override;
};

}  // namespace game
