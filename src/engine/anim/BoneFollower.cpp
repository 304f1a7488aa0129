/*
 * Copies a bone's placement through the renderer's object onto this object's transform. Start
 * resolves the renderer and remembers its object once, and until then Follow returns early. Each
 * Follow then reads the pose the skeleton holds at that moment, so it has to run after the world
 * matrices are computed.
 */
#include "engine/anim/BoneFollower.h"

#include <cmath>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"

namespace engine {

bool BoneFollower::Resolve() {
  if (!skeletonRenderer) {
    skeletonRenderer = object().GetComponentInParent<SkeletonRenderer>();
    if (!skeletonRenderer) {
      log().Warning(object().name() + ": BoneFollower found no skeleton to follow");
      return false;
    }
  }
  // Set before the bone check, so after a failed lookup Follow can still pick the bone up once the
  // renderer shows data that has it.
  skeletonObject_ = &skeletonRenderer->object();
  const Skeleton* skeleton = skeletonRenderer->skeleton();
  if (!skeleton || !skeleton->FindBone(boneName)) {
    log().Warning(object().name() + ": BoneFollower found no bone \"" + boneName + "\"" +
                  (skeleton ? " in skeleton \"" + skeleton->data().name + "\"" : ""));
    return false;
  }
  return true;
}

void BoneFollower::Start() {
  if (Resolve()) Follow();
}

// The bone by a remembered index; looked up by name again only when the
// renderer shows another skeleton file.
const Bone* BoneFollower::FindBone() {
  const Skeleton* skeleton = skeletonRenderer->skeleton();
  if (!skeleton) return nullptr;
  if (skeleton->sharedData() != boneOf_) {
    boneOf_ = skeleton->sharedData();
    boneIndex_ = skeleton->data().FindBone(boneName);
  }
  return boneIndex_ < 0 ? nullptr : &skeleton->bones()[boneIndex_];
}

void BoneFollower::Follow() {
  if (!skeletonRenderer || !skeletonObject_) return;
  const Bone* bone = FindBone();
  if (!bone) return;
  const Skeleton* skeleton = skeletonRenderer->skeleton();
  transform().SetPosition(skeletonRenderer->SkeletonToWorld(bone->worldPosition()));
  if (followRotation) {
    Vec2 axis = skeletonRenderer->transform().localToWorld().ApplyVector({bone->world.a, bone->world.b});
    transform().SetRotation(axis.AngleDeg());
  }
  if (followFlip) {
    Vec2 s = transform().localScale();
    // Taking the magnitude first keeps repeated calls stable: 2 becomes -2 and stays there while
    // flipped, then returns to 2.
    s.x = skeleton->flipX() ? -std::fabs(s.x) : std::fabs(s.x);
    transform().SetLocalScale(s);
  }
}

}  // namespace engine
