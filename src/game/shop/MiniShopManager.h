#pragma once
// The mini shop's drop point in a level: a power-up chosen at random from its
// list is created where the support crate broke or above a player revived for
// gems. One per level scene, reached as MiniShopManager.current.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MiniShopManager : public engine::Component {
 public:
  static inline MiniShopManager* current = nullptr;

  /// The power-ups it chooses from, by template name.
  std::vector<std::string> arrItemPowerUp{"ItemBulletS", "ItemBulletF", "ItemBulletC",
                                          "ItemBulletL", "ItemBulletH", "ItemHealth"};
  engine::Vec2 positionSpawItem;

  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }

  /// Creates one power-up of the list, chosen uniformly, at positionSpawItem;
  /// returns it (null when the list is empty or the template is unknown).
  engine::Object* SpawRandomItemGun();
};

}  // namespace game
