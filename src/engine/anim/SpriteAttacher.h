#pragma once
/// \file SpriteAttacher.h
/// Shows a picture in one or two named slots of a skeleton, in place of the
/// slots' own attachments: the gun in a soldier's hands, where the second slot
/// holds the part seen over the other hand. Game components that swap such
/// pictures derive from it, set `sprite` and call Attach / Attach2.

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonRenderer;

class SpriteAttacher : public Component {
 public:
  /// The picture to show: a free picture of a skeleton file (SharePicture) or
  /// one built in code.
  std::shared_ptr<const Attachment> sprite;
  /// The first and the second slot's names ("" for no second slot).
  std::string slot;
  std::string slot2;
  /// The skeleton to dress; null: the first one on this object, below it, or
  /// above it (found by Initialize).
  SkeletonRenderer* skeletonRenderer = nullptr;

  /// Finds the skeleton and the slots. Reports what is missing and returns
  /// false then. Start calls it; call it earlier to attach before Start.
  bool Initialize();
  /// Shows `sprite` in the first (Attach) or second (Attach2) slot; a null
  /// sprite puts the slot's own attachment back. False when the slot is
  /// missing.
  bool Attach();
  bool Attach2();
  /// Puts the slot's own attachment back.
  void Detach();
  void Detach2();

  void Start() override;

 private:
  /// Shows `picture` in the first or the `second` slot (initializing first).
  bool Show(bool second, std::shared_ptr<const Attachment> picture);
  int slotIndex_ = -1;
  int slot2Index_ = -1;
  bool initialized_ = false;
};

}  // namespace engine
