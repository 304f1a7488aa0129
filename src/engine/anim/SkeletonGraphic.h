#pragma once
/// \file SkeletonGraphic.h
/// An animated skeleton drawn as a UI element: a figure standing in a panel
/// of a canvas (an inventory's character, a dialog's mascot), drawn in the
/// canvas' order like any image instead of in the world below every canvas.
///
/// The skeleton stands on the middle of the element's bottom edge and is
/// scaled so that `unitsTall` skeleton units fill the element's height. Its
/// animations advance on real time, so the figure moves while the game is
/// frozen behind a dialog. Masks above the element do not clip it.
///
///     auto& figure = element.AddComponent<SkeletonGraphic>(cache.Get("meii"));
///     figure.unitsTall = 2.2f;
///     figure.state()->SetAnimation(0, "win", false);

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public ui::Graphic {
 public:
  SkeletonGraphic() = default;
  /// A figure of `data` in its setup pose (null draws nothing).
  explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data);

  /// Skeleton units shown over the element's height.
  float unitsTall = 2;
  /// Mirrors the figure (it faces the other way).
  bool flipX = false;

  /// The player of the figure's animations, or null without data.
  AnimationState* state() { return state_.get(); }
  Skeleton* skeleton() { return skeleton_.get(); }
  /// Back to the setup pose with every track stopped.
  void ResetToSetupPose();

  void Update() override;
  void Paint(ui::Painter& painter, const ui::Frame& frame) override;
  /// Figures take no touches: the control under them does.
  bool HitTest(Vec2, const ui::Frame&) const override { return false; }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
