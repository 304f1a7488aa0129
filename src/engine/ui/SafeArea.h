#pragma once
/// \file SafeArea.h
/// Fits its element to the device's safe area (the screen minus notches and
/// rounded corners), so controls placed under it stay reachable and visible.
/// Put it on a direct child of the canvas; it sets that element's anchors
/// whenever the safe area or the screen size changes.

#include "engine/core/Component.h"

namespace engine::ui {

class SafeArea : public Component {
 public:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  /// Sets the anchors now.
  void Apply();
};

}  // namespace engine::ui
