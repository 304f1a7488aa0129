/*
 * Flies a crate letter about until a hit turns it into a pickup. The letter arrives by message
 * before the hit, CrateFor turns it into a template and gun number, and TakeDamage spawns the
 * crate and passes the number on. The visible and targeting flags decide when the drone hides
 * itself and when the player's aim moves on.
 */
#include "game/pickups/DromeItem.h"

#include "engine/core/Scene.h"
#include "game/base/GameUtil.h"
#include "game/enemies/LevelPlayer.h"
#include "game/pickups/ItemBullet.h"

namespace game {

DromeItem::DromeItem() {
  Receive("TakeDamage", [this](const engine::MessageArg&) { TakeDamage(); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
  // A sender that cannot see this class (a boss's supply run) names the crate's letter.
  Receive("SetItemBullet", [this](const engine::MessageArg& letter) {
    itemBullet = engine::MessageArgAs<std::string>(letter);
  });
  DeclareMethod("Hide", [this] { GameUtil::PickupHide(object()); });
}

void DromeItem::OnEnable() {
  // The same object can fly again, so nothing of its last flight may remain.
  isDestroy = isVisible = isTargeting = false;
  obj = nullptr;
}

void DromeItem::Start() {
  if (!player) player = LevelPlayer::Find(scene());
}

bool DromeItem::CrateFor(const std::string& letter, std::string& templateName, int& gunID) const {
  // Letter "L", for example, gives itemL and gun 7. An unknown letter leaves both outputs
  // untouched.
  const struct {
    const char* letter;
    const std::string* crate;
    int gun;
  } kCrates[] = {{"S", &itemS, 2}, {"F", &itemF, 4}, {"C", &itemC, 6}, {"L", &itemL, 7}, {"H", &itemH, 9}};
  for (const auto& c : kCrates)
    if (letter == c.letter) {
      templateName = *c.crate;
      gunID = c.gun;
      return true;
    }
  return false;
}

void DromeItem::TakeDamage() {
  if (isDestroy) return;
  engine::Vec2 at = transform().position();
  GameUtil::ObjectPoolSpawn(scene(), "Explosion3", at, 0);
  std::string crate;
  int gunID = 0;
  // Without a matching crate the drone still bursts and hides, dropping nothing.
  if (CrateFor(itemBullet, crate, gunID)) {
    obj = GameUtil::PickupSpawn(scene(), crate, at);
    if (obj)
      if (auto* item = obj->GetComponent<ItemBullet>()) {
        item->bulletID = gunID;
        // Must follow the bulletID line, since it picks the skin and plus mark from that number.
        item->SetUnlockFlag();
      }
  }
  isDestroy = true;
  // A "Hide" left from flying off screen is dropped, as the drone is hidden right here.
  CancelInvoke("Hide");
  GameUtil::PickupHide(object());
}

void DromeItem::TargetNow() {
  isTargeting = isVisible;
  if (!isVisible) FindNextTarget();
}

void DromeItem::OnBecameInvisible() {
  // Tests isVisible before it is cleared below, so only a drone that was seen and is still flying
  // gets the timer.
  if (isVisible && !isDestroy && object().activeInHierarchy()) Invoke("Hide", timeOff);
  isVisible = false;
  // The aim moves on only if it was on this drone.
  if (!isTargeting) return;
  FindNextTarget();
  isTargeting = false;
}

void DromeItem::FindNextTarget() { LevelPlayer::FindNextTargetNow(scene()); }

}  // namespace game
