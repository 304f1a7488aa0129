#pragma once
// The pool groups: small registry components, one per level scene that needs
// them, each holding the fixed-list poolers of one boss or of the streamed map,
// reachable through a static Instance. DeactivePool returns everything.

#include <vector>

#include "engine/core/Component.h"
#include "game/base/NewObjectPoolerScript.h"

namespace game {

/// What every group shares: the list of its poolers and DeactivePool.
class PoolGroup : public engine::Component {
 public:
  /// Deactivates every instance of every pooler of the group.
  void DeactivePool();
  /// The group's poolers, set or not.
  virtual std::vector<NewObjectPoolerScript*> Poolers() const = 0;
};

/// A group with its static Instance: the group of the current scene, or null.
template <class Group>
class PoolGroupOf : public PoolGroup {
 public:
  static Group* Instance() { return instance_; }
  void Awake() override { instance_ = static_cast<Group*>(this); }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Group* instance_ = nullptr;
};

class PoolHellHowler : public PoolGroupOf<PoolHellHowler> {
 public:
  NewObjectPoolerScript *smokeEffect = nullptr, *bulletGun = nullptr, *expbullet = nullptr;
  std::vector<NewObjectPoolerScript*> Poolers() const override { return {smokeEffect, bulletGun, expbullet}; }
};

class PoolKingOfCave : public PoolGroupOf<PoolKingOfCave> {
 public:
  NewObjectPoolerScript *salivaEffect = nullptr, *salivaBullet = nullptr, *warningRock = nullptr,
                        *rockKing = nullptr, *rockBreak = nullptr;
  std::vector<NewObjectPoolerScript*> Poolers() const override {
    return {salivaEffect, salivaBullet, warningRock, rockKing, rockBreak};
  }
};

class PoolSavila : public PoolGroupOf<PoolSavila> {
 public:
  NewObjectPoolerScript *salivaEffectMini = nullptr, *salivaBulletMini = nullptr,
                        *salivaBulletMiniBelow = nullptr, *salivaEffect = nullptr;
  std::vector<NewObjectPoolerScript*> Poolers() const override {
    return {salivaEffectMini, salivaBulletMini, salivaBulletMiniBelow, salivaEffect};
  }
};

class PoolTowerBullet : public PoolGroupOf<PoolTowerBullet> {
 public:
  NewObjectPoolerScript *bullet = nullptr, *expbullet = nullptr, *bomtowerLeft = nullptr,
                        *bomtowerRight = nullptr;
  std::vector<NewObjectPoolerScript*> Poolers() const override {
    return {bullet, expbullet, bomtowerLeft, bomtowerRight};
  }
};

class PoolMap : public PoolGroupOf<PoolMap> {
 public:
  NewObjectPoolerScript *bg = nullptr, *ground1 = nullptr, *ground2 = nullptr, *centerground1 = nullptr,
                        *centerground3 = nullptr, *boxItem = nullptr, *posBoxItem = nullptr;
  std::vector<NewObjectPoolerScript*> Poolers() const override {
    return {bg, ground1, ground2, centerground1, centerground3, boxItem, posBoxItem};
  }
};

/// Makes a pooler of `pooledObject` as a child of `group`'s object.
NewObjectPoolerScript& MakePooler(engine::Object& group, std::string pooledObject, int amount,
                                  bool willGrow = true);

}  // namespace game
