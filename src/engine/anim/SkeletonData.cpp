#include "engine/anim/SkeletonData.h"

namespace engine {

namespace {

template <class Container>
auto FindNamed(const Container& items, std::string_view name) -> decltype(&*items.begin()) {
  for (const auto& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

}  // namespace

const Attachment* Skin::Find(int slot, int nameId) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  for (const auto& [id, attachment] : slots[slot])
    if (id == nameId) return attachment;
  return nullptr;
}

int SkeletonData::FindBone(std::string_view boneName) const {
  const BoneData* b = FindNamed(bones, boneName);
  return b ? b->index : -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
  const SlotData* s = FindNamed(slots, slotName);
  return s ? s->index : -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const { return FindNamed(skins, skinName); }

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  return FindNamed(animations, animationName);
}

const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
  return FindNamed(events, eventName);
}

int SkeletonData::FindAttachmentName(std::string_view attachmentName) const {
  for (std::size_t i = 0; i < attachmentNames.size(); ++i)
    if (attachmentNames[i] == attachmentName) return static_cast<int>(i);
  return -1;
}

const Attachment* SkeletonData::FindPicture(std::string_view pictureName) const {
  for (const auto& [n, picture] : pictures)
    if (n == pictureName) return picture;
  return nullptr;
}

float SkeletonData::MixDuration(const Animation* from, const Animation* to) const {
  for (const MixData& m : mixes)
    if (m.from == from && m.to == to) return m.duration;
  return defaultMix;
}

std::shared_ptr<const Attachment> SharePicture(const std::shared_ptr<const SkeletonData>& data,
                                               std::string_view name) {
  if (!data) return nullptr;
  const Attachment* picture = data->FindPicture(name);
  if (!picture) return nullptr;
  return std::shared_ptr<const Attachment>(data, picture);
}

}  // namespace engine
