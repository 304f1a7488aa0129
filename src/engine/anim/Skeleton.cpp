/*
 * Turns shared, read-only skeleton data into one posed instance. Bones and slots are reset,
 * changed from outside, then one pass over the bones computes the world matrices that
 * ComputeBounds reads. Each slot holds a base name that survives BeginPose and a posed name that
 * BeginPose overwrites.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Mirroring is part of the result: a root bone at 30 degrees in a skeleton with x scale -1 gives
// 150.
float Bone::worldRotation() const { return std::atan2(world.b, world.a) * kRadToDeg; }

void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  skin_ = data_->FindSkin(data_->defaultSkin);
  // The first skin is the fallback here and in ResolveAttachment, so the data must hold at least
  // one.
  if (!skin_) skin_ = &data_->skins.front();
  bones_.resize(data_->bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].data = &data_->bones[i];
    bones_[i].parent = data_->bones[i].parent;
  }
  slots_.resize(data_->slots.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  pictures_.resize(slots_.size());
  SetToSetupPose();
  BeginPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = ResolveAttachment(static_cast<int>(i), slots_[i].attachmentName);
  return true;
}

const Attachment* Skeleton::ResolveAttachment(int slot, int nameId) const {
  if (nameId < 0) return nullptr;
  if (const Attachment* a = skin_->Find(slot, nameId)) return a;
  return data_->skins.front().Find(slot, nameId);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  int slot = data_->FindSlot(slotName);
  if (slot < 0) return false;
  Slot& s = slots_[slot];
  int id = -1;
  if (!attachmentName.empty()) {
    id = data_->FindAttachmentName(attachmentName);
    if (!ResolveAttachment(slot, id)) return false;
  }
  // The posed name is set along with the base, so the change shows without waiting for the next
  // BeginPose.
  s.baseAttachmentName = id;
  s.attachmentName = id;
  s.attachment = ResolveAttachment(slot, id);
  return true;
}

// kPicture (-2) stands in for -1 because Shown hides a slot at -1. With a setup name of -1,
// setting a picture turns the base and posed names to -2, and clearing it turns both back; a base
// name such as 3 is kept throughout.
void Skeleton::SetPicture(int slot, std::shared_ptr<const Attachment> shared) {
  const Attachment* picture = shared.get();
  pictures_[slot] = std::move(shared);
  Slot& s = slots_[slot];
  s.picture = picture;
  // A slot without its own setup attachment still shows a picture.
  if (picture && s.baseAttachmentName == -1) s.baseAttachmentName = Slot::kPicture;
  if (!picture && s.baseAttachmentName == Slot::kPicture) s.baseAttachmentName = -1;
  if (picture && s.attachmentName == -1) s.attachmentName = s.baseAttachmentName;
  if (!picture && s.attachmentName == Slot::kPicture) s.attachmentName = -1;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) {
    s.baseColor = s.data->color;
    s.baseAttachmentName = s.data->attachment;
    if (s.picture && s.baseAttachmentName == -1) s.baseAttachmentName = Slot::kPicture;
    s.color = s.baseColor;
    s.attachmentName = s.baseAttachmentName;
    s.attachment = ResolveAttachment(s.data->index, s.attachmentName);
  }
}

void Skeleton::BeginPose() {
  SetBonesToSetupPose();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.baseColor;
    // The skin lookup is skipped while the name is unchanged, so a write to attachment alone is
    // not undone here.
    if (s.attachmentName != s.baseAttachmentName) {
      s.attachmentName = s.baseAttachmentName;
      s.attachment = ResolveAttachment(static_cast<int>(i), s.attachmentName);
    }
  }
}

void Skeleton::UpdateWorldTransform() {
  Affine2 root = Affine2::Compose({0, 0}, 0, {scaleX_, scaleY_});
  // Parents must come before their children in the list, since a child multiplies by the parent's
  // matrix from this same pass. With a skeleton x scale of -1, a root bone at x 10 lands at -10.
  for (Bone& b : bones_) {
    Affine2 local = Affine2::Compose({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    b.world = (b.parent < 0 ? root : bones_[b.parent].world) * local;
  }
}

bool Skeleton::ComputeBounds(Vec2& min, Vec2& max) const {
  bool any = false;
  for (const Slot& s : slots_) {
    const Attachment* a = s.Shown();
    if (!a) continue;
    Vec2 lo = a->boundsMin, hi = a->boundsMax;
    PlaceBox(bones_[s.data->bone].world, lo, hi);
    // The first shown box seeds the result, so the caller's old values never count; when nothing
    // is shown, min and max are left untouched.
    min = any ? Vec2{std::min(min.x, lo.x), std::min(min.y, lo.y)} : lo;
    max = any ? Vec2{std::max(max.x, hi.x), std::max(max.y, hi.y)} : hi;
    any = true;
  }
  return any;
}

}  // namespace engine
