#pragma once
// The support crate: a shootable crate with a health bar. Each hit shakes it;
// when it breaks it bursts, gives the mini shop its drop point and the price of
// a health recovery, and opens it (a scene without a mini shop gets the items
// the crate holds instead).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/MapFields.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ItemSupport : public engine::Component {
 public:
  float health = 50;
  int priceRecoveryHP = 2000;
  engine::Object* healthBG = nullptr;
  engine::Object* healthBar = nullptr;  ///< scaled in x
  std::string animShop = "idle", animShopBulletHit = "hit", eventEndAnimShopBulletHit = "endHit";
  float startHealth = 0;
  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string currentAnimation, currentAnimationName;
  bool isTarget = false, isVisible = false;
  /// Templates created where the crate broke when the scene has no mini shop.
  std::vector<std::string> itemsDrop{"ItemHealth"};
  /// Where the crate stood when it broke (the in-level shop's drop point).
  engine::Vec2 positionSpawItem;

  ItemSupport();
  void Awake() override;
  void Start() override;
  void OnBecameVisible() override { isVisible = true; }
  void OnBecameInvisible() override;

  void TakeDamage(int d);
  void TargetNow();
  bool broken() const { return health <= 0; }

  static const FieldTable<ItemSupport>& Fields();

 private:
  void Break();
  void FindNextTarget();
};

}  // namespace game
