#pragma once
// One segment of the HUD's health bar: full at `Health`, empty 10 (or, when
// healing the first two, 20) below it.

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

class Bar : public engine::Component {
 public:
  /// Position in the bar, from 1.
  int Index = 1;
  /// The health at which this segment is full (its upper bound).
  float Health = 10;
  /// The fill picture.
  engine::ui::Image* imgChild = nullptr;
  /// The segment's own background (the image on this object, when not set).
  engine::ui::Image* imgParent = nullptr;

  void Awake() override;

  void EnableBar();
  void DisableBar();
  /// Shown when `total` reaches this segment, hidden otherwise.
  void CheckBar(float total);
  /// Health dropped to `h`.
  void TakeBar(float h);
  /// Fill for `h` within a window `w` wide under `Health`.
  void TakeHealth(float h, float w);
  /// Health rose to `h`.
  void HealBar(float h);

  float fill() const;
};

}  // namespace game
