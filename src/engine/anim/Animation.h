#pragma once
/// \file Animation.h
/// An animation: timelines of keyed values over time, relative to the setup
/// pose, and named events at times. Rotations add to the setup rotation,
/// translations add to the setup position, scales multiply the setup scale,
/// colours replace the slot colour and attachment keys switch what a slot
/// shows. Before its first key a timeline holds the first key's value, after
/// its last key the last key's value.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace engine {

class Skeleton;

/// A declared event with its default payload.
struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

/// An event keyed in an animation: its time and payload (the declared
/// defaults unless the key overrides them).
struct EventKey {
  float time = 0;
  const EventData* data = nullptr;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  const std::string& name() const { return data->name; }
};

/// A key of a value timeline; `curve` eases from this key to the next.
template <class V>
struct ValueKey {
  float time = 0;
  V value{};
  Curve curve;
};

struct RotateTimeline {
  int bone = 0;
  std::vector<ValueKey<float>> keys;  ///< degrees added to the setup rotation
};
struct TranslateTimeline {
  int bone = 0;
  std::vector<ValueKey<Vec2>> keys;  ///< offset added to the setup position
};
struct ScaleTimeline {
  int bone = 0;
  std::vector<ValueKey<Vec2>> keys;  ///< factors of the setup scale
};
struct ColorTimeline {
  int slot = 0;
  std::vector<ValueKey<Color>> keys;
};
/// Attachment keys hold until the next key (no easing).
struct AttachmentKey {
  float time = 0;
  int name = -1;  ///< attachment name id, -1 hides the slot
};
struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

/// Which properties an animation keys, per bone and per slot (bit masks).
enum KeyedBits : std::uint8_t {
  kKeysRotate = 1,
  kKeysTranslate = 2,
  kKeysScale = 4,
  kKeysColor = 1,
  kKeysAttachment = 2,
};

class Animation {
 public:
  std::string name;
  float duration = 0;  ///< seconds of one cycle
  std::vector<RotateTimeline> rotates;
  std::vector<TranslateTimeline> translates;
  std::vector<ScaleTimeline> scales;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<EventKey> events;        ///< in time order
  std::vector<std::uint8_t> boneKeys;  ///< KeyedBits per bone
  std::vector<std::uint8_t> slotKeys;  ///< KeyedBits per slot

  /// Poses `skeleton` at `time` (seconds into the animation, in [0, duration])
  /// over what it holds, by weight `alpha` (1 replaces, 0.5 goes halfway).
  /// Timelines of properties that `sharedWith` keys too use `sharedAlpha`
  /// instead: a crossfade applies the outgoing animation with them at full
  /// weight, so the incoming one blends from its pose rather than from the
  /// setup pose. Attachment keys switch only at a weight of at least 0.5:
  /// `attachmentAlpha` when given (not negative), else the weight of the
  /// property. Must be called on a skeleton of the data this animation
  /// belongs to.
  void Apply(Skeleton& skeleton, float time, float alpha, const Animation* sharedWith = nullptr,
             float sharedAlpha = 1, float attachmentAlpha = -1) const;
  /// True when this animation keys `bits` of bone `bone` (or slot `slot`).
  bool KeysBone(int bone, std::uint8_t bits) const {
    return bone < static_cast<int>(boneKeys.size()) && (boneKeys[bone] & bits);
  }
  bool KeysSlot(int slot, std::uint8_t bits) const {
    return slot < static_cast<int>(slotKeys.size()) && (slotKeys[slot] & bits);
  }
};

}  // namespace engine
