#pragma once
/// \file SkeletonRenderer.h
/// A renderable that shows a Skeleton on its object: every slot's attachment
/// in slot order, placed by its bone, in the object's world placement, tinted
/// by the skeleton's colour and the slot's colour. The skeleton is posed by
/// whoever owns it (SkeletonAnimation, or code); the renderer only draws it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/render/Renderable.h"

namespace engine {

class SkeletonRenderer : public Renderable {
 public:
  SkeletonRenderer() = default;
  explicit SkeletonRenderer(std::shared_ptr<const SkeletonData> data);

  /// The skin shown from Awake on ("" for the file's default skin). Set it
  /// before the object is built; later use skeleton()->SetSkin.
  std::string initialSkin;

  /// Shows a skeleton of `data` in its setup pose (null shows nothing).
  virtual void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return skeleton_ != nullptr; }
  /// The posed skeleton, or null before data is set.
  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }

  // ---- reading bones in the scene ----
  /// Where a point of skeleton space is in the world.
  Vec2 SkeletonToWorld(Vec2 point) const;
  /// The world position of bone `name`'s origin (the object's position when
  /// there is no such bone).
  Vec2 BoneWorldPosition(std::string_view name) const;
  /// The world direction (degrees) of bone `name`'s x axis (the object's
  /// rotation when there is no such bone).
  float BoneWorldRotation(std::string_view name) const;

  // ---- mirror and tint ----
  /// Mirrors the skeleton horizontally (the sign of its x scale).
  void SetFlipX(bool flip);
  bool flipX() const;
  /// The skeleton's tint; alpha fades it, the whole figure as one (see
  /// DrawList::BeginGroup).
  void SetColor(Color color);
  Color color() const;
  void SetAlpha(float alpha);
  /// A colour laid over the tinted shading by its alpha (DrawPlacement::flash):
  /// a hit flash that keeps the figure's own light and shade. Transparent: none.
  void SetFlash(Color flash);
  Color flash() const;

  /// A squash and stretch of the picture around the object's origin (its
  /// feet): drawing only, so bones, followers and bounds keep the pose.
  Vec2 drawScale{1, 1};

  void Awake() override;
  void Draw(DrawList& list) override;
  /// The box around the attachments shown now, in world units.
  Bounds WorldBounds() const override;

 protected:
  std::unique_ptr<Skeleton> skeleton_;
  bool awoken_ = false;
};

}  // namespace engine
