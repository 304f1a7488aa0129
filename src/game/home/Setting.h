#pragma once
// The settings dialog: a switch and a volume slider each for music and for
// sound effects, and a switch for vibration. The home screen hosts it (and the level's pause dialog may
// carry the same controls); SetAudio loads the stored settings into it when it
// opens and SaveVolume stores the sliders when it closes.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Slider;
}  // namespace ui
}  // namespace engine

namespace game {

class Setting : public engine::Component {
 public:
  static inline Setting* current = nullptr;

  engine::ui::Slider* sliderMusic = nullptr;
  engine::ui::Slider* sliderSound = nullptr;
  /// The switch knobs: local x +20 is off, -20 is on.
  engine::Object* imgMusic = nullptr;
  engine::Object* imgSound = nullptr;
  engine::Object* imgVibration = nullptr;
  /// 1 while the knob stands at off, 0 at on.
  int countMusic = 0;
  int countSound = 0;
  int countVibration = 0;
  /// The dialog's close button (the host decides what closing does); may be null.
  engine::ui::Button* btnClose = nullptr;
  /// A screen opened over the dialog (the layout editor) answers the back key
  /// first: true when it took the key.
  std::function<bool()> backFirst;

  static constexpr float kKnobOffX = 20.0f;
  static constexpr float kKnobOnX = -20.0f;
  /// Seconds (real time) the knob takes to cross.
  static constexpr float kKnobSeconds = 0.1f;

  /// Loads the stored volumes into the sliders (which applies them) and the
  /// stored switches into the knobs and counts.
  void SetAudio();
  /// Flips the music switch, stores it and applies it to the music player.
  void OnOffMusic();
  /// Flips the sound switch, stores it and applies it to the effect player.
  void OnOffSound();
  /// Flips the vibration switch and stores it (the next buzz reads it).
  void OnOffVibration();
  /// Stores both sliders' values.
  void SaveVolume();

  /// Builds the dialog (panel, title, switches, sliders, close button) under
  /// `parent`, hidden, with its Setting wired to its controls.
  static Setting& Build(engine::Object& parent);

  void Awake() override;
  void Start() override { WireSliders(); }
  void OnDestroy() override;

 private:
  void WireSliders();
  void MoveKnob(engine::Object* knob, float x);
  /// Turns one switch over: stores the new state and slides its knob.
  void Flip(const char* key, engine::Object* knob, int& count);
  bool wired_ = false;
};

}  // namespace game
