/*
 * Makes children that follow a bone of a boss's skeleton, and hit boxes built on such children
 * that keep a pointer back to the boss. The skeleton component must exist first, as each follower
 * is given its address.
 */
#include "game/templates/GroundBossTemplateParts.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/templates/TemplateParts.h"

namespace game::bossparts {

engine::Object& OnBone(engine::Object& root, engine::SkeletonAnimation& skeleton, const char* name,
                       const char* bone, bool turn) {
  engine::Object& o = templateparts::Child(root, name, {});
  auto& follow = o.AddComponent<engine::BoneFollower>();
  follow.skeletonRenderer = &skeleton;
  follow.boneName = bone;
  follow.followRotation = turn;
  return o;
}

void BodyBox(engine::Object& root, engine::SkeletonAnimation& skeleton, const char* bone, engine::Vec2 size,
             int damage) {
  // The bone's name doubles as the child's name, so two boxes on one bone would share a name.
  engine::Object& box = OnBone(root, skeleton, bone, bone);
  box.SetTag("HealthBoneBoss");
  box.SetLayer(GameLayers::Enemy);
  templateparts::Trigger(box, size, {});
  auto& body = box.AddComponent<BoneHealthBox>();
  body.king = &root;
  body.damage = damage;
  body.stHowler = false;
}

}  // namespace game::bossparts
