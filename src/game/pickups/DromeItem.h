#pragma once
// The power-up drone that carries an ammunition crate. What it carries is set
// by the spawner that sends it; shooting it down drops the crate.

#include <string>

#include "engine/core/Component.h"

namespace game {

class DromeItem : public engine::Component {
 public:
  std::string itemBullet = "C";  ///< gun letter of the crate it carries
  std::string itemC = "ItemBulletC", itemS = "ItemBulletS", itemL = "ItemBulletL", itemF = "ItemBulletF",
              itemH = "ItemBulletH";  ///< templates of the five crates
  engine::Object* obj = nullptr;      ///< the crate created
  engine::Object* player = nullptr;
  bool isDestroy = false;
  float timeOff = 5;
  bool isTargeting = false;
  bool isVisible = false;
};

}  // namespace game
