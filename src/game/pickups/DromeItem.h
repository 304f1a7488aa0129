#pragma once
// The power-up drone that carries an ammunition crate across the screen. What
// it carries is set by the spawner that sends it; any shot brings it down:
// it bursts and drops the crate of its letter. A drone that flew off screen
// is hidden a few seconds later.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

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

  DromeItem();
  /// A new flight: not shot, not seen, not aimed at, carrying nothing out yet.
  void OnEnable() override;
  void Start() override;
  void OnBecameVisible() override { isVisible = true; }
  void OnBecameInvisible() override;

  /// A shot: bursts ("Explosion3") and drops the crate of its letter.
  void TakeDamage();
  void TargetNow();

  /// The template and gun number of the crate for a letter; false for a letter without one.
  bool CrateFor(const std::string& letter, std::string& templateName, int& gunID) const;

 private:
  void FindNextTarget();
};

}  // namespace game
