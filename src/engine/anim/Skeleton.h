#pragma once
/// \file Skeleton.h
/// One posed instance of a SkeletonData: the bones' local values and world
/// matrices, the slots' colours and attachments, the skin, the mirror flags and
/// the tint. "Skeleton space" is the space of the object that shows the
/// skeleton: the skeleton's scale (and so its flip) is applied there, so bone
/// world matrices already include the mirror.
///
/// Each frame an AnimationState poses it: BeginPose() puts bones back to the
/// setup pose and slots to their base state, the animations apply, then
/// UpdateWorldTransform() computes the world matrices. Code that moves a bone
/// by hand does so after the animations and calls UpdateWorldTransform() again.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

/// A bone's current local values and its skeleton-space matrix.
struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine2 world{};  ///< bone space to skeleton space (set by UpdateWorldTransform)

  /// The bone's origin in skeleton space.
  Vec2 worldPosition() const { return {world.tx, world.ty}; }
  /// The direction of the bone's x axis in skeleton space (degrees).
  float worldRotation() const;
  /// Sets the local values back to the setup pose.
  void SetToSetupPose();
};

/// A slot's colour and what it shows.
struct Slot {
  /// Name id meaning "show the slot's picture" (see Skeleton::SetPicture).
  static constexpr int kPicture = -2;

  const SlotData* data = nullptr;
  Color color{};                           ///< posed colour
  int attachmentName = -1;                 ///< posed name id, -1 hidden
  const Attachment* attachment = nullptr;  ///< posed attachment from the skin
  Color baseColor{};                       ///< what each pose starts from
  int baseAttachmentName = -1;
  const Attachment* picture = nullptr;  ///< replaces whatever the slot shows

  /// What is drawn in the slot now, or null.
  const Attachment* Shown() const {
    if (attachmentName == -1) return nullptr;
    return picture ? picture : attachment;
  }
};

class Skeleton {
 public:
  /// Builds the setup pose of `data`, which must not be null; the skin is the
  /// data's default skin. Allocates here and in SetSkin only.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  /// The bone or slot called `name`, or null.
  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;

  // ---- skin and attachments ----
  /// Shows the skin `name`; attachments it lacks come from the default skin.
  /// False (and no change) for an unknown skin.
  bool SetSkin(std::string_view name);
  const Skin& skin() const { return *skin_; }
  /// Makes `attachmentName` the base attachment of the slot ("" hides it):
  /// it shows whenever no animation keys that slot. False (and no change) for
  /// an unknown slot, or a name that neither the skin nor the default skin has
  /// for that slot.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
  /// The attachment of `slot` called by name id `nameId` in the skin, else in
  /// the default skin; null when neither has one.
  const Attachment* ResolveAttachment(int slot, int nameId) const;
  /// Shows `picture` in the slot (by index) in place of its own attachments
  /// (null puts the slot's own attachments back). The slot shows it even when
  /// its setup has no attachment; an animation key that hides the slot still
  /// hides it. The skeleton keeps the picture alive while it is shown.
  void SetPicture(int slot, std::shared_ptr<const Attachment> picture);

  // ---- pose ----
  /// Bones, slot colours and base attachments back to the setup pose
  /// (pictures stay).
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  /// The start of a frame's pose: bones to the setup pose, slots to their base.
  void BeginPose();
  /// Computes every bone's skeleton-space matrix from its local values.
  void UpdateWorldTransform();

  // ---- mirror, scale, tint ----
  /// Horizontal flip: the sign of the x scale.
  bool flipX() const { return scaleX_ < 0; }
  void SetFlipX(bool flip) { scaleX_ = flip ? -std::fabs(scaleX_) : std::fabs(scaleX_); }
  bool flipY() const { return scaleY_ < 0; }
  void SetFlipY(bool flip) { scaleY_ = flip ? -std::fabs(scaleY_) : std::fabs(scaleY_); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  /// Sets the skeleton's scale (a negative x mirrors it).
  void SetScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
  }
  /// The tint, multiplied into every colour (alpha fades the whole skeleton).
  Color color{};
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Laid over the tinted colours by its alpha (a hit flash); transparent: none.
  Color flash{0, 0, 0, 0};

  /// The box, in skeleton space, around every attachment shown now; false
  /// when nothing is shown. Valid after UpdateWorldTransform.
  bool ComputeBounds(Vec2& min, Vec2& max) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<const Attachment>> pictures_;  ///< per slot, owning Slot::picture
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
