/*
 * Poses a skeleton from an animation's keyed timelines at one moment. Each timeline is sampled on
 * its own, turned into a target relative to the setup pose, and blended by weight into what the
 * bone or slot already holds. Because it blends over the present values, the result depends on the
 * order in which animations are applied. World transforms are left to the caller.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {

namespace {

Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
float Mix(float a, float b, float t) { return Lerp(a, b, t); }

// The value of a keyed timeline at `time`: the segment's keys eased by the
// earlier key's curve; the first and last keys hold outside their range.
template <class V>
V Sample(const std::vector<ValueKey<V>>& keys, float time) {
  // Needs at least one key, and keys in time order. The two early returns also ensure that the
  // search below finds a key with another before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ValueKey<V>& k) { return t < k.time; });
  const ValueKey<V>& b = *next;
  const ValueKey<V>& a = *(next - 1);
  float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1.0f;
  return Mix(a.value, b.value, a.curve.Apply(t));
}

// Takes the last key at or before the time. Past the final key the search returns the end, and the
// step back gives that final key.
int SampleAttachment(const std::vector<AttachmentKey>& keys, float time) {
  if (time < keys.front().time) return keys.front().name;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AttachmentKey& k) { return t < k.time; });
  return (next - 1)->name;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha, const Animation* sharedWith,
                      float sharedAlpha, float attachmentAlpha) const {
  // The weight is chosen per property: a bone may use the shared weight for its rotation and the
  // plain one for its scale.
  auto boneWeight = [&](int bone, std::uint8_t bit) {
    return sharedWith && sharedWith->KeysBone(bone, bit) ? sharedAlpha : alpha;
  };
  auto slotWeight = [&](int slot, std::uint8_t bit) {
    return sharedWith && sharedWith->KeysSlot(slot, bit) ? sharedAlpha : alpha;
  };
  std::vector<Bone>& bones = skeleton.bones();
  for (const RotateTimeline& tl : rotates) {
    Bone& b = bones[tl.bone];
    float w = boneWeight(tl.bone, kKeysRotate);
    if (w <= 0) continue;
    float target = b.data->rotation + Sample(tl.keys, time);
    // Blends take the short way round; a full-weight key lands exactly.
    b.rotation = w >= 1 ? target : b.rotation + DeltaAngle(b.rotation, target) * w;
  }
  for (const TranslateTimeline& tl : translates) {
    Bone& b = bones[tl.bone];
    float w = boneWeight(tl.bone, kKeysTranslate);
    if (w <= 0) continue;
    Vec2 v = Sample(tl.keys, time);
    b.x = Lerp(b.x, b.data->x + v.x, w);
    b.y = Lerp(b.y, b.data->y + v.y, w);
  }
  for (const ScaleTimeline& tl : scales) {
    Bone& b = bones[tl.bone];
    float w = boneWeight(tl.bone, kKeysScale);
    if (w <= 0) continue;
    Vec2 v = Sample(tl.keys, time);
    // With setup scale 2, key factor 1.5 and weight 0.5, a bone at 2 aims for 3 and ends at 2.5.
    b.scaleX = Lerp(b.scaleX, b.data->scaleX * v.x, w);
    b.scaleY = Lerp(b.scaleY, b.data->scaleY * v.y, w);
  }
  std::vector<Slot>& slots = skeleton.slots();
  for (const ColorTimeline& tl : colors) {
    float w = slotWeight(tl.slot, kKeysColor);
    if (w <= 0) continue;
    Slot& s = slots[tl.slot];
    s.color = Color::Lerp(s.color, Sample(tl.keys, time), std::min(w, 1.0f));
  }
  for (const AttachmentTimeline& tl : attachments) {
    // Zero counts as given, so it holds back all attachment switches; only a negative value falls
    // back to the slot's weight.
    float w = attachmentAlpha >= 0 ? attachmentAlpha : slotWeight(tl.slot, kKeysAttachment);
    if (w < 0.5f) continue;
    Slot& s = slots[tl.slot];
    int name = SampleAttachment(tl.keys, time);
    // The attachment is looked up only when the name changes, not on each frame a key holds.
    if (name != s.attachmentName) {
      s.attachmentName = name;
      s.attachment = skeleton.ResolveAttachment(tl.slot, name);
    }
  }
}

}  // namespace engine
