/*
 * Resolves slot names to indices once, then routes the four attach and detach calls through Show,
 * which hands a picture, or null to restore the slot's own, to the skeleton.
 */
#include "engine/anim/SpriteAttacher.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

bool SpriteAttacher::Initialize() {
  // Set before the search, so a failed one is not repeated by Start or Show; only a direct call
  // tries again.
  initialized_ = true;
  if (!skeletonRenderer) skeletonRenderer = object().GetComponentInChildren<SkeletonRenderer>(true);
  if (!skeletonRenderer) skeletonRenderer = object().GetComponentInParent<SkeletonRenderer>();
  const Skeleton* skeleton = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  if (!skeleton) {
    log().Warning(object().name() + ": SpriteAttacher found no skeleton");
    return false;
  }
  auto find = [&](const std::string& name, int& index) {
    index = skeleton->data().FindSlot(name);
    if (index < 0)
      log().Warning(object().name() + ": SpriteAttacher found no slot \"" + name + "\" in skeleton \"" +
                    skeleton->data().name + "\"");
    return index >= 0;
  };
  bool ok = find(slot, slotIndex_);
  // `find` stands left of `&&` so a missing first slot does not stop the second from being looked
  // up and reported.
  if (!slot2.empty()) ok = find(slot2, slot2Index_) && ok;
  return ok;
}

void SpriteAttacher::Start() {
  if (!initialized_) Initialize();
}

bool SpriteAttacher::Show(bool second, std::shared_ptr<const Attachment> picture) {
  if (!initialized_) Initialize();
  int slotIndex = second ? slot2Index_ : slotIndex_;
  Skeleton* skeleton = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  // An index stays -1 if its slot was not found or named; the upper check covers a renderer given
  // a skeleton with fewer slots since Initialize.
  if (!skeleton || slotIndex < 0 || slotIndex >= static_cast<int>(skeleton->slots().size())) return false;
  skeleton->SetPicture(slotIndex, std::move(picture));
  return true;
}

bool SpriteAttacher::Attach() { return Show(false, sprite); }
bool SpriteAttacher::Attach2() { return Show(true, sprite); }
void SpriteAttacher::Detach() { Show(false, nullptr); }
void SpriteAttacher::Detach2() { Show(true, nullptr); }

}  // namespace engine
