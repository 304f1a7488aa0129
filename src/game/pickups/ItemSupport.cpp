/*
 * TakeDamage messages lower the crate's health and scale its bar until Break hands over to the
 * shop or drops the items. TargetNow and OnBecameInvisible keep the target flag in step with
 * visibility: a crate out of view passes the target on. Start has to run before the first hit,
 * since it records the full health that the bar is measured against.
 */
#include "game/pickups/ItemSupport.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/GameScreenManager.h"
#include "game/shop/MiniShopManager.h"
#include "game/shop/MiniShopUIManager.h"

namespace game {

ItemSupport::ItemSupport() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
}

void ItemSupport::Awake() {
  if (!skeletonAnimation)
    skeletonAnimation = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void ItemSupport::Start() {
  startHealth = health;
  if (!skeletonAnimation || !skeletonAnimation->state()) return;
  skeletonAnimation->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
    // The hit's end: back to the remembered animation.
    if (e.name() == eventEndAnimShopBulletHit && skeletonAnimation->state())
      skeletonAnimation->state()->ClearTrack(1);
  });
  skeletonAnimation->SetAnimationName(animShop);
  currentAnimationName = currentAnimation = animShop;
}

void ItemSupport::TakeDamage(int d) {
  // A broken crate ignores further hits, so Break does not run again and the shop is not opened
  // twice.
  if (health <= 0) return;
  if (skeletonAnimation && skeletonAnimation->state()) {
    // The hit goes on track 1, the one that the handler from Start clears when the end event
    // arrives.
    skeletonAnimation->state()->SetAnimation(1, animShopBulletHit, false);
    currentAnimation = animShopBulletHit;
  }
  // Negative damage counts as 0, so a hit cannot heal. The floor at 0 lets the equality test below
  // work: 50 health hit for 60 ends at exactly 0, not -10.
  health = std::max(0.0f, health - static_cast<float>(std::max(0, d)));
  if (healthBG) healthBG->SetActive(true);
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    // With 50 at the start and 30 left the x scale becomes 0.6. A start health of 0 gives 0
    // instead of a division by zero.
    bar.SetLocalScale({startHealth > 0 ? health / startHealth : 0.0f, bar.localScale().y});
  }
  if (health == 0) Break();
}

// The shop branch returns before the item loop, so a crate gives either the shop or its items, not
// both.
void ItemSupport::Break() {
  engine::Vec2 at = transform().position();
  if (engine::Object* blast = GameUtil::objectPoolSpawn(scene(), "Explosion1", at + engine::Vec2{0, 0.4f}, 0))
    blast->transform().SetLocalScale({1.5f, 1.5f});
  positionSpawItem = at;
  if (isTarget) FindNextTarget();
  // Cleared once the target is passed on, so a later OnBecameInvisible does not search for another
  // one.
  isTarget = false;
  object().SetActive(false);
  MiniShopUIManager* shop = MiniShopUIManager::current;
  if (shop && MiniShopManager::current) {
    // Drop point and price are stored before OpenMiniShop, so they are in place when the shop
    // opens.
    MiniShopManager::current->positionSpawItem = at;
    shop->priceRecoveryHP = priceRecoveryHP;
    shop->OpenMiniShop();
    return;
  }
  // A scene without a mini shop (a sample, a trial scene): the crate's own items instead.
  for (const std::string& item : itemsDrop) GameUtil::PickupSpawn(scene(), item, at + engine::Vec2{0, 0.5f});
}

// A crate out of view gives the target up at once: it asks for the next one and drops its own
// flag.
void ItemSupport::TargetNow() {
  isTarget = true;
  if (isVisible) return;
  FindNextTarget();
  isTarget = false;
}

void ItemSupport::OnBecameInvisible() {
  isVisible = false;
  if (!isTarget) return;
  FindNextTarget();
  isTarget = false;
}

void ItemSupport::FindNextTarget() {
  if (GameScreenManager::current)
    GameScreenManager::current->FindNextTarget();
  else
    LevelPlayer::FindNextTargetNow(scene());
}

const FieldTable<ItemSupport>& ItemSupport::Fields() {
  static const auto table = FieldTable<ItemSupport>()
                                .Add("health", &ItemSupport::health)
                                .Add("priceRecoveryHP", &ItemSupport::priceRecoveryHP)
                                .Add("itemsDrop", &ItemSupport::itemsDrop);
  return table;
}

}  // namespace game
