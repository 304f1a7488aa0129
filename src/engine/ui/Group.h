#pragma once
/// \file Group.h
/// Settings that apply to a whole subtree of UI elements: a group fades,
/// disables or hides everything under it at once (dialogs fading in, the touch
/// controls hiding while a gamepad plays); a mask clips what is under it to
/// its rectangle (scroll views).

#include "engine/core/Component.h"

namespace engine::ui {

class Group : public Component {
 public:
  /// Multiplies the alpha of everything drawn under the group (0..1).
  float alpha = 1.0f;
  /// False: every control under the group ignores touches and bindings.
  bool interactable = true;
  /// False: touches pass through the subtree to whatever lies below it.
  bool blocksRaycasts = true;
  /// While the gamepad is in use the subtree is not drawn and lets touches
  /// through; its controls still answer their key and pad bindings.
  bool hideWhilePadInUse = false;
};

/// Clips the drawing and the touches of everything under this element to its
/// rectangle (its axis-aligned bounds on screen). Texts are kept or dropped
/// whole, by their anchor point.
class RectMask : public Component {};

}  // namespace engine::ui
