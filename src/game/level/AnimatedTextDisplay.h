#pragma once
// A label that types its text out: DisplayText clears it, then shows the
// first 0, 1, 2, … characters (whole UTF-8 characters, so Chinese lines type
// one glyph at a time), one more every `speedDisplay` seconds of real time,
// so it also types inside dialogs opened while the game is frozen.

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class AnimatedTextDisplay : public engine::Component {
 public:
  /// The label typed into; the Text on the same object when not set.
  engine::ui::Text* text = nullptr;
  /// Real seconds between two characters.
  float speedDisplay = 0.001f;

  void Awake() override;
  void Update() override;

  /// Starts typing `value` from an empty label.
  void DisplayText(const std::string& value);
  /// True while characters are still to come.
  bool isDisplaying() const { return displaying_; }

  /// Byte length of the first `characters` UTF-8 characters of `s` (all of
  /// `s` when it has fewer).
  static std::size_t PrefixBytes(const std::string& s, std::size_t characters);

 private:
  void Show(std::size_t characters);

  std::string full_;
  std::size_t shown_ = 0;
  double elapsed_ = 0;
  bool displaying_ = false;
};

}  // namespace game
