/*
 * Lowers a label's alpha by a fixed step per frame, so the fade's length follows the frame rate.
 */
#include "game/level/FadeText.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

void FadeText::Awake() {
  if (!text) text = object().GetComponent<engine::ui::Text>();
}

void FadeText::Update() {
  if (!text || text->color.a <= 0) return;
  text->color = engine::Color{1, 1, 1, std::max(0.0f, text->color.a - kStep)};
}

}  // namespace game
