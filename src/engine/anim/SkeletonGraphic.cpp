/*
 * Poses a skeleton from its own animation state and paints it slot by slot into a UI element. The
 * skeleton and the state are made together or not at all, so a null check on one covers both.
 * Update advances and applies the state; Paint reads the resulting bones and slots.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeGroup.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data) {
  raycastTarget = false;
  if (!data) return;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(std::move(data));
  // Works out the bone matrices at once, since Paint may come before the first Update.
  skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::ResetToSetupPose() {
  if (!state_) return;
  state_->ClearTracks();
  skeleton_->SetToSetupPose();
  state_->Apply(*skeleton_);
}

void SkeletonGraphic::Update() {
  if (!state_) return;
  state_->Update(time().unscaledDeltaTime());
  state_->Apply(*skeleton_);
}

void SkeletonGraphic::Paint(ui::Painter& painter, const ui::Frame& frame) {
  if (!skeleton_ || unitsTall <= 0 || frame.alpha <= 0) return;
  // What the painter holds goes first, so the figure lies over it.
  painter.Flush();
  // An element 220 high with `unitsTall` 2.2 gives a scale of 100, so the skeleton point (0.5, 1)
  // lands 50 beside the middle and 100 from the bottom edge. Flipping negates the x scale alone,
  // which mirrors the figure about the middle.
  const float scale = frame.rect.height() / unitsTall;
  Affine2 fit;
  fit.a = flipX ? -scale : scale;
  fit.d = scale;
  fit.tx = frame.rect.center().x;
  fit.ty = frame.rect.min.y;
  DrawPlacement base;
  base.layer = painter.layer();
  base.order = painter.order();
  base.space = DrawSpace::Screen;
  const Color figure{color.r * skeleton_->color.r, color.g * skeleton_->color.g, color.b * skeleton_->color.b,
                     color.a * skeleton_->color.a * frame.alpha};
  const Affine2 toScreen = frame.toScreen * fit;
  const std::vector<Bone>& bones = skeleton_->bones();
  for (const Slot& slot : skeleton_->slots()) {
    const Attachment* a = slot.Shown();
    if (!a) continue;
    DrawPlacement at = base;
    at.tint = {figure.r * slot.color.r, figure.g * slot.color.g, figure.b * slot.color.b,
               figure.a * slot.color.a};
    if (at.tint.a <= 0) continue;
    // Read from right to left: attachment to bone, bone to skeleton, then skeleton to element and
    // screen.
    at.matrix = toScreen * bones[slot.data->bone].world * a->local;
    if (a->group)
      a->group->Draw(painter.list(), at);
    else
      DrawShapes(painter.list(), a->shapes, at);
  }
}

}  // namespace engine
