/*
 * Dresses the crate for its gun and gives its rounds to the level session at the first touch of
 * the player's hurt box. SetUnlockFlag runs at Start and must run again after bulletID changes,
 * because the skin and the mark are not updated otherwise.
 */
#include "game/pickups/ItemBullet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/PlayerHurt.h"
#include "game/level/GameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

bool ItemBullet::PlusOwned(int gun) { return GameContext::isTryRoom || GameContext::IsUnlockGunPlus(gun); }

const char* ItemBullet::Letter(int gun) {
  switch (gun) {
    case 2:
      return "S";
    case 4:
      return "F";
    case 6:
      return "C";
    case 7:
      return "L";
    case 9:
      return "H";
    default:
      return "";
  }
}

void ItemBullet::SetUnlockFlag() {
  if (!_anim && objChild) _anim = objChild->GetComponent<engine::SkeletonAnimation>();
  // Set before the skeleton check, so the flag is right even without a picture.
  unlock = PlusOwned(bulletID);
  if (!_anim || !_anim->skeleton()) return;
  // A gun number without a letter keeps the current skin.
  if (*Letter(bulletID)) _anim->skeleton()->SetSkin(Letter(bulletID));
  _anim->SetAnimationName(unlock ? "unlock" : "idle");
}

void ItemBullet::OnTriggerEnter2D(engine::Collider& other) {
  // Further contacts in the same life must not add the rounds twice.
  if (taken_ || !PlayerHurt::IsHurtBox(other.object())) return;
  taken_ = true;
  GameUtil::PickupDone(object());
  if (GameScreenManager::current) GameScreenManager::current->AddBulletForGun(bulletID, numberBullet);
}

const FieldTable<ItemBullet>& ItemBullet::Fields() {
  static const auto table = FieldTable<ItemBullet>()
                                .Add("bulletID", &ItemBullet::bulletID)
                                .Add("numberBullet", &ItemBullet::numberBullet);
  return table;
}

}  // namespace game
