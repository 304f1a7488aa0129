/*
 * Types a text into a label by working out from the elapsed time how many characters are due.
 * DisplayText resets the count, Update advances it, and Show cuts the text at a whole character
 * and ends the typing once all bytes are out.
 */
#include "game/level/AnimatedTextDisplay.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void AnimatedTextDisplay::Awake() {
  if (!text) text = object().GetComponent<engine::ui::Text>();
}

std::size_t AnimatedTextDisplay::PrefixBytes(const std::string& s, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < characters && at < s.size(); ++n) {
    ++at;  // the lead byte, then its continuation bytes (10xxxxxx)
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

void AnimatedTextDisplay::DisplayText(const std::string& value) {
  full_ = value;
  elapsed_ = 0;
  // Must be set before Show, which clears it again at once for an empty text.
  displaying_ = true;
  Show(0);
}

void AnimatedTextDisplay::Show(std::size_t characters) {
  shown_ = characters;
  std::size_t bytes = PrefixBytes(full_, characters);
  if (text) text->SetText(full_.substr(0, bytes));
  if (bytes >= full_.size()) displaying_ = false;
}

void AnimatedTextDisplay::Update() {
  if (!displaying_) return;
  elapsed_ += time().unscaledDeltaTime();
  double step = speedDisplay > 0 ? speedDisplay : 0;
  // At 0.5 seconds a character, 1.25 seconds give 2 characters. A speed of 0 or less makes the
  // byte count due, which is never below the character count, so the whole text appears.
  std::size_t due = step > 0 ? static_cast<std::size_t>(std::floor(elapsed_ / step + 1e-9)) : full_.size();
  if (due > shown_) Show(due);
}

}  // namespace game
