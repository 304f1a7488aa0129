/*
 * Holds one posed skeleton and turns its slots into draw calls. Data arrives through the
 * constructor or SetSkeletonData, Awake applies the starting skin, and Draw reads the bones' world
 * matrices as they stand, so whoever changes the pose must update them first. Without a skeleton,
 * setters do nothing and queries fall back to the object's own transform or a default.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeGroup.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

SkeletonRenderer::SkeletonRenderer(std::shared_ptr<const SkeletonData> data) {
  if (data) skeleton_ = std::make_unique<Skeleton>(std::move(data));
}

// Before Awake the skin is left for Awake to apply; after it, a replacement skeleton gets the skin
// here, since Awake will not do it again.
void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  skeleton_ = data ? std::make_unique<Skeleton>(std::move(data)) : nullptr;
  if (skeleton_ && awoken_ && !initialSkin.empty()) skeleton_->SetSkin(initialSkin);
}

void SkeletonRenderer::Awake() {
  awoken_ = true;
  if (!skeleton_ || initialSkin.empty()) return;
  if (!skeleton_->SetSkin(initialSkin))
    log().Warning(object().name() + ": no skin \"" + initialSkin + "\" in skeleton \"" +
                  skeleton_->data().name + "\"");
  skeleton_->UpdateWorldTransform();
}

Vec2 SkeletonRenderer::SkeletonToWorld(Vec2 point) const { return transform().localToWorld().Apply(point); }

Vec2 SkeletonRenderer::BoneWorldPosition(std::string_view name) const {
  const Bone* bone = skeleton_ ? skeleton_->FindBone(name) : nullptr;
  return bone ? SkeletonToWorld(bone->worldPosition()) : transform().position();
}

float SkeletonRenderer::BoneWorldRotation(std::string_view name) const {
  const Bone* bone = skeleton_ ? skeleton_->FindBone(name) : nullptr;
  if (!bone) return transform().rotation();
  // Transforming the axis as a vector leaves out translation but keeps the object's rotation,
  // scale and mirroring: on an object with x scale -1, the axis (1, 0) becomes (-1, 0).
  Vec2 axis = transform().localToWorld().ApplyVector({bone->world.a, bone->world.b});
  return axis.AngleDeg();
}

void SkeletonRenderer::SetFlipX(bool flip) {
  if (!skeleton_) return;
  skeleton_->SetFlipX(flip);
  skeleton_->UpdateWorldTransform();
}

bool SkeletonRenderer::flipX() const { return skeleton_ && skeleton_->flipX(); }

void SkeletonRenderer::SetColor(Color c) {
  if (skeleton_) skeleton_->color = c;
}

Color SkeletonRenderer::color() const { return skeleton_ ? skeleton_->color : Color{}; }

void SkeletonRenderer::SetAlpha(float alpha) {
  if (skeleton_) skeleton_->SetAlpha(alpha);
}

void SkeletonRenderer::SetFlash(Color flash) {
  if (skeleton_) skeleton_->flash = flash;
}

Color SkeletonRenderer::flash() const { return skeleton_ ? skeleton_->flash : Color{0, 0, 0, 0}; }

void SkeletonRenderer::Draw(DrawList& list) {
  if (!skeleton_ || skeleton_->color.a <= 0) return;
  DrawPlacement base = Placement();
  base.flash = skeleton_->flash;
  // The scale sits to the right of the placement, so it acts in the object's own space, around its
  // origin, before the object is turned or moved.
  const Affine2 objectWorld = base.matrix * Affine2::Compose({0, 0}, 0, drawScale);
  const std::vector<Bone>& bones = skeleton_->bones();
  // A fading figure is drawn as one picture laid over the frame with its
  // alpha, so its overlapping parts do not show through each other. Its
  // opacity is the skeleton's times that of its most opaque slot (a die
  // animation fades every slot alike); slots keep their share of it.
  float most = 0;
  for (const Slot& slot : skeleton_->slots())
    if (slot.Shown()) most = std::max(most, slot.color.a);
  // Leaves when no slot is visible, which also keeps `1 / most` below from dividing by zero.
  if (most <= 0) return;
  const float groupAlpha = skeleton_->color.a * most;
  const bool fading = groupAlpha < 1;
  Color figure = skeleton_->color;
  if (fading) {
    list.BeginGroup(groupAlpha);
    // Cancels `most`, already counted in the group's alpha. With skeleton alpha 0.5 and slots at
    // 0.8 and 0.4, the group gets 0.4 and the slots draw at 1 and 0.5, ending at 0.4 and 0.2.
    figure.a = 1 / most;
  }
  for (const Slot& slot : skeleton_->slots()) {
    const Attachment* a = slot.Shown();
    if (!a) continue;
    DrawPlacement at = base;
    at.tint = Multiply(figure, slot.color);
    if (at.tint.a <= 0) continue;
    // Applied from right to left: attachment to bone, bone to skeleton, skeleton to world.
    at.matrix = objectWorld * bones[slot.data->bone].world * a->local;
    // Attachments from files come tessellated (`group`); shapes made in code
    // without a mesh are drawn shape by shape.
    if (a->group)
      a->group->Draw(list, at);
    else
      DrawShapes(list, a->shapes, at);
  }
  // Must match BeginGroup above, so the loop skips slots with `continue` and never returns early.
  if (fading) list.EndGroup();
}

Bounds SkeletonRenderer::WorldBounds() const {
  Vec2 lo, hi;
  if (!skeleton_ || !skeleton_->ComputeBounds(lo, hi)) return Renderable::WorldBounds();
  PlaceBox(transform().localToWorld(), lo, hi);
  Bounds b{lo, hi};
  return b;
}

}  // namespace engine
