#pragma once
/// \file BoneFollower.h
/// Keeps its object on a bone of a skeleton: every LateUpdate (after the
/// skeletons were posed in Update) it moves the object to the bone's world
/// position, and optionally turns it with the bone and mirrors it with the
/// skeleton. Markers such as bullet origins, hit boxes on a boss's limbs or an
/// effect in a hand use it.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class SkeletonRenderer;
class SkeletonData;
struct Bone;

class BoneFollower : public Component {
 public:
  /// The skeleton to follow; null: the nearest one on this object or above it
  /// (found at Start).
  SkeletonRenderer* skeletonRenderer = nullptr;
  std::string boneName;
  /// Also take the bone's world rotation.
  bool followRotation = false;
  /// Mirror the object's x scale while the skeleton is flipped.
  bool followFlip = false;

  void Start() override;
  void LateUpdate() override { Follow(); }
  /// Moves the object onto the bone now. Does nothing without a skeleton or
  /// a bone of that name (reported once, at Start).
  void Follow();

 private:
  bool Resolve();
  const Bone* FindBone();
  ObjectRef skeletonObject_;                    ///< turns null when the skeleton's object is destroyed
  std::shared_ptr<const SkeletonData> boneOf_;  ///< the data `boneIndex_` was found in
  int boneIndex_ = -1;
};

}  // namespace engine
