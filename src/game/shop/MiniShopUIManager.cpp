/*
 * Runs the mini shop during a level: it moves between the panels, sells rounds and health and
 * shows what the player has. Opening sets the pause flag, unfolds the main panel and then stops
 * game time, so panel movements run on real time. RefreshAll copies figures from the game context,
 * the gun settings and the store into the slots; a refill writes back to the carried rounds and
 * the store, then tells the level through levelSession. The flag open_ tells the coin panel
 * whether to return to the main panel or to play.
 */
#include "game/shop/MiniShopUIManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/ShopContext.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

// What a special gun's slot reads: rounds carried into the level, capacity
// (the plus capacity once the plus gun is owned), price per round, the key
// that stores its rounds, the key that marks it owned and its unlock level.
struct SpecialGun {
  int gunID;
  // Pointers and not values, because the table is built once while rounds and capacities may
  // change between two refreshes.
  int* carried;
  int* capacity;
  int* plusCapacity;
  int price;
  const char* roundsKey;
  const char* ownedKey;
  int unlockLevel;
};

// Finds the row of gun 2, 4 or 6 and returns null for another id. The price in a row already
// includes kPriceFactor.
const SpecialGun* Special(int gunID) {
  constexpr int kFactor = MiniShopUIManager::kPriceFactor;
  static const SpecialGun guns[] = {
      {2, &GameContext::currentBulletGunS, &GunConfig::S_Ammo, &GunConfig::SPlus_Ammo,
       ShopContext::priceAmmoGunS * kFactor, ProgressKeys::CurrentAmmorGunS, ProgressKeys::GunSUnlock, 3},
      {4, &GameContext::currentBulletGunF, &GunConfig::F_Ammo, &GunConfig::FPlus_Ammo,
       ShopContext::priceAmmoGunF * kFactor, ProgressKeys::CurrentAmmorGunF, ProgressKeys::GunFUnlock, 8},
      {6, &GameContext::currentBulletGunC, &GunConfig::C_Ammo, &GunConfig::CPlus_Ammo,
       ShopContext::priceAmmoGunC * kFactor, ProgressKeys::CurrentAmmorGunC, ProgressKeys::GunCUnlock, 13},
  };
  for (const SpecialGun& gun : guns)
    if (gun.gunID == gunID) return &gun;
  return nullptr;
}

// This helper and SetText accept null, so a widget that was not wired is skipped.
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Counts as no coins while the progress store is not bound, so anything with a price is refused.
int Coins() { return CacheGame::bound() ? CacheGame::GetTotalCoins() : 0; }

// Scales a panel's height from `from` to `to` (1 open, 0 folded) on real
// time, since the level is frozen while the shop is open; a scaling still
// under way stops where it is.
engine::TweenHandle TweenHeight(engine::TweenManager& tweens, engine::Object& panel, float from, float to) {
  engine::ObjectRef ref = panel.ref();
  tweens.Kill(panel);
  return tweens
      .Value(
          panel, from, to, MiniShopUIManager::kPanelSeconds,
          [ref](float t) {
            if (ref) ref->transform().SetLocalScale({1, t});
          },
          engine::Ease::InOutQuad)
      .SetRealTime();
}

}  // namespace

// ---- slots ----

void MiniShopUIManager::Gun::SetGun() {
  const SpecialGun* s = Special(gunID);
  if (!s) return;
  // The order matters: the plus state picks the capacity, and ShowAmmo at the end works out the
  // refill price from the rounds, the capacity and the price per round set here.
  numberAmmor = *s->carried;
  textInfoUnlockLevel = GameContext::GetStringUnlockGun(1, s->unlockLevel);
  stateGunPlus = GameContext::IsUnlockGunPlus(gunID) ? 1 : 0;
  maxAmmor = stateGunPlus == 1 ? *s->plusCapacity : *s->capacity;
  priceBullet = s->price;
  // Without a bound store the gun counts as locked.
  isUnlock = CacheGame::bound() && CacheGame::store().GetInt(s->ownedKey) == 1;
  ShowAmmo();
  SetActive(objPlus, stateGunPlus == 1);
  SetActive(objLock, !isUnlock);
}

void MiniShopUIManager::Gun::ShowAmmo() {
  if (sliderAmmor) {
    // At least 1, so that a capacity of 0 does not give the bar an empty range.
    sliderAmmor->maxValue = static_cast<float>(std::max(1, maxAmmor));
    sliderAmmor->SetValueWithoutNotify(static_cast<float>(numberAmmor));
  }
  SetText(ammorText, std::to_string(numberAmmor) + "/" + std::to_string(maxAmmor));
  const bool full = numberAmmor >= maxAmmor;
  // Pays for the missing rounds only: at 10 coins a round, 30 of 50 rounds cost 200. A full gun
  // costs 0 and gets its veil.
  priceRefillAmmor = full ? 0 : priceBullet * (maxAmmor - numberAmmor);
  SetActive(objDisableBtnBuyAmmor, full);
  SetText(textPriceRefillAmmor, std::to_string(priceRefillAmmor));
}

void MiniShopUIManager::ItemSupport::GetNumberItem() {
  const char* key = item == Item::Bomb ? ProgressKeys::TotalGrenade : ProgressKeys::TotalHP;
  // A negative stored count is shown as 0.
  numberItem = CacheGame::bound() ? std::max(0, CacheGame::store().GetInt(key)) : 0;
  SetText(textNumberItem, std::to_string(numberItem));
}

void MiniShopUIManager::RefreshAll() {
  for (Gun& gun : arrGuns) gun.SetGun();
  for (ItemSupport& item : arrItems) item.GetNumberItem();
}

// ---- life ----

void MiniShopUIManager::Awake() { current = this; }

void MiniShopUIManager::Start() {
  // Listens from its start until it is destroyed: a video asked for in one
  // opening may end after the shop closed.
  rewardedHandle_ = Corehub::GameEntry::Event().Subscribe(
      Corehub::RewardedVideoAdEventArgs::EventId, [this](const void*, const Corehub::GameEventArgs& e) {
        // The cast holds because the hub hands this handler events whose Id() is the one
        // subscribed to, and that id belongs to this type.
        const auto& video = static_cast<const Corehub::RewardedVideoAdEventArgs&>(e);
        OnRewardedVideo(video.Args, video.IsSuccess);
      });
  // MiniShopPanel gives the two tabs no handlers, so they get them here.
  if (btnHP) btnHP->onClick.AddListener([this] { SnapToItemHP(); });
  if (btnGrenade) btnGrenade->onClick.AddListener([this] { SnapToItemGrenade(); });
}

void MiniShopUIManager::OnDestroy() {
  // The handler captures this, so it has to leave the hub before the manager is gone.
  Corehub::GameEntry::Event().Unsubscribe(Corehub::RewardedVideoAdEventArgs::EventId, rewardedHandle_);
  // Cleared only while it still points here, so a manager that has since taken over stays
  // registered.
  if (current == this) current = nullptr;
}

void MiniShopUIManager::Notice(const std::string& text) {
  if (Notification* n = Notification::Instance(&scene())) n->ShowMessenger(text);
}

void MiniShopUIManager::SetFade(bool on) { SetActive(fade, on); }

// ---- panels ----

void MiniShopUIManager::ShowPanel(engine::Object* panel, std::function<void()> done) {
  // A null panel ends here without calling `done`, whereas HidePanel calls it at once.
  if (!panel) return;
  panel->SetActive(true);
  panel->transform().SetLocalScale({1, 0});
  TweenHeight(scene().tweens(), *panel, 0, 1).OnComplete(std::move(done));
}

void MiniShopUIManager::HidePanel(engine::Object* panel, std::function<void()> done) {
  // A panel that is already hidden completes immediately, so `done` may run before this call
  // returns. Chains such as hide one, then show the next work either way.
  if (!panel || !panel->activeSelf()) {
    if (done) done();
    return;
  }
  engine::ObjectRef ref = panel->ref();
  // The panel is switched off before `done` runs, so the next panel opens with this one gone.
  TweenHeight(scene().tweens(), *panel, 1, 0).OnComplete([ref, done = std::move(done)] {
    if (ref) ref->SetActive(false);
    if (done) done();
  });
}

void MiniShopUIManager::Freeze() { time().SetTimeScale(0); }

void MiniShopUIManager::OpenMiniShop() {
  Corehub::GameEntry::Ad().ShowNativeAd(false);
  // Comes before RefreshAll because the slots read the carried rounds, which this hook lets the
  // level bring up to date.
  if (levelSession.saveBullet) levelSession.saveBullet();
  RefreshAll();
  open_ = true;
  GameContext::isPause = true;
  SetFade(true);
  // Time stops after the panel has unfolded; the pause flag is already set before that.
  ShowPanel(panelShop, [this] { Freeze(); });
  SetText(textPriceRecoverHP, std::to_string(priceRecoveryHP));
  // One recovery is allowed per opening, so the flag and both veils are reset here.
  isRecoveryHP = false;
  SetActive(objDisableButtonRecoveryHPCoin, false);
  SetActive(objDisableButtonRecoveryHPVideoAds, false);
}

void MiniShopUIManager::CloseMiniShop() {
  // The pause flag, open_ and the fade are cleared after the panel has folded, and the level gets
  // its signal to resume last.
  HidePanel(panelShop, [this] {
    GameContext::isPause = false;
    open_ = false;
    SetFade(false);
    if (levelSession.startDelayReady) levelSession.startDelayReady();
  });
}

// ---- refills ----

void MiniShopUIManager::RefilAmmorGun(int gunIndex) {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(arrGuns.size())) return;
  currentIndex = gunIndex;
  const Gun& gun = arrGuns[gunIndex];
  // A full gun stops here, before the lock and the coins are looked at.
  if (gun.numberAmmor >= gun.maxAmmor) return Notice("弹药已经到最大值");
  OKRefilAmmorGun();
}

void MiniShopUIManager::OKRefilAmmorGun() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(arrGuns.size())) return;
  Gun& gun = arrGuns[currentIndex];
  if (!gun.isUnlock) return Notice(gun.textInfoUnlockLevel);
  const SpecialGun* s = Special(gun.gunID);
  ShopManager* wallet = ShopManager::current;
  // Runs from left to right, so nothing is paid without a known gun, a wallet and enough coins.
  // The lambda hands over the goods and captures locals by reference, which relies on PayCoins
  // calling it before returning.
  const bool paid =
      s && wallet && Coins() >= gun.priceRefillAmmor && wallet->PayCoins(gun.priceRefillAmmor, [&] {
        *s->carried = gun.maxAmmor;
        CacheGame::store().SetInt(s->roundsKey, gun.maxAmmor);
      });
  // A missing wallet or an unknown gun id ends here too, with the same notice as too few coins.
  if (!paid) {
    Notice("你没有足够的金币");
    return ToCoinPage();
  }
  // Updates the slot after the payment, so the price drops to 0 and the veil appears; the level
  // then gets the new total, not the number of rounds added.
  gun.numberAmmor = gun.maxAmmor;
  gun.ShowAmmo();
  if (levelSession.addBulletForGun2) levelSession.addBulletForGun2(gun.gunID, gun.maxAmmor);
  Notice("弹药补给成功");
}

void MiniShopUIManager::ToCoinPage() {
  // The coin panel is shown from the callback, once the main panel has folded. As open_ stays set,
  // closing the coin panel leads back here.
  HidePanel(panelShop, [this] {
    ShowMiniShopCoin();
    ShowPanel(panelShopCoinGem);
  });
}

// ---- health ----

void MiniShopUIManager::CoinToRecoveryHP() {
  if (isRecoveryHP) return Notice("不能购买更多的生命值");
  ShopManager* wallet = ShopManager::current;
  if (Coins() < priceRecoveryHP || !wallet ||
      !wallet->PayCoins(priceRecoveryHP, [this] { isRecoveryHP = true; })) {
    Notice("你没有足够的金币");
    return ToCoinPage();
  }
  Recovered("购买成功，+50%最大生命值");
}

void MiniShopUIManager::VideoAdsToRecoveryHP() {
  if (isRecoveryHP) return Notice("无法观看视频");
  // Only asks for the video; the health is given in OnRewardedVideo when the result event arrives.
  Corehub::GameEntry::Ad().ShowRewardedVideoAd(kRecoveryTag);
}

void MiniShopUIManager::OnRewardedVideo(const std::string& tag, bool success) {
  // The hub delivers the result of every rewarded video, so those asked for elsewhere are told
  // apart by their tag.
  if (tag != kRecoveryTag) return;
  if (!success) return Notice(ShopManager::kVideoNotWatched);
  isRecoveryHP = true;
  Recovered("+50%最大生命值");
}

void MiniShopUIManager::Recovered(const std::string& notice) {
  isRecoveryHP = true;
  // Passes 0.5 for half of the maximum health, the share both notices announce. The veils then
  // close both ways of recovering until the next opening.
  if (levelSession.recoveryHP) levelSession.recoveryHP(0.5f);
  SetActive(objDisableButtonRecoveryHPCoin, true);
  SetActive(objDisableButtonRecoveryHPVideoAds, true);
  Notice(notice);
}

// ---- the item panel ----

void MiniShopUIManager::BuyItemSupportHP() {
  HidePanel(panelShop, [this] { ShowPanel(panelItemSupport); });
  // Runs at once, while the main panel is still folding, so the page is being set before the item
  // panel appears.
  SnapToItemHP();
}

void MiniShopUIManager::BuyItemSupportGrenade() {
  HidePanel(panelShop, [this] { ShowPanel(panelItemSupport); });
  SnapToItemGrenade();
}

void MiniShopUIManager::SnapToItemHP() {
  scene().tweens().PlayForward("MINI_SHOP_SUPPORT_ITEM");
  // The tab of the page being shown is disabled and the other enabled, so a press always leads to
  // the other page.
  if (btnGrenade) btnGrenade->interactable = true;
  if (btnHP) btnHP->interactable = false;
}

void MiniShopUIManager::SnapToItemGrenade() {
  scene().tweens().PlayBackwards("MINI_SHOP_SUPPORT_ITEM");
  if (btnGrenade) btnGrenade->interactable = false;
  if (btnHP) btnHP->interactable = true;
}

void MiniShopUIManager::HidePanelItemSupport() {
  // Potions or grenades may have been bought on this panel, so the counts are read again before
  // the main panel returns.
  RefreshAll();
  HidePanel(panelItemSupport, [this] { ShowPanel(panelShop); });
}

void MiniShopUIManager::HidePanelItemSupport2() {
  RefreshAll();
  HidePanel(panelItemSupport, [this] {
    ShowMiniShopCoin();
    ShowPanel(panelShopCoinGem);
  });
}

// ---- the coin and gem panel ----

void MiniShopUIManager::ShowPanelShopCoinGem() {
  // Sets the pause and the fade itself, since it can be called with the mini shop closed. It
  // leaves open_ alone, which is how HidePanelShopCoinGem knows where to go back to.
  if (levelSession.checkIsShowingDialogRevive) levelSession.checkIsShowingDialogRevive();
  GameContext::isPause = true;
  SetFade(true);
  ShowMiniShopCoin();
  ShowPanel(panelShopCoinGem, [this] { Freeze(); });
}

void MiniShopUIManager::HidePanelShopCoinGem() {
  HidePanel(panelShopCoinGem, [this] {
    // The revive dialog comes first: its counter starts again and the pause flag stays set. The
    // fade goes unless the mini shop is open.
    if (levelSession.isShowingDialogRevive && levelSession.isShowingDialogRevive()) {
      if (!open_) SetFade(false);
      if (levelSession.startCounter) levelSession.startCounter();
      return;
    }
    if (!open_) {
      // Opened from outside with the mini shop closed: back to play.
      SetFade(false);
      GameContext::isPause = false;
      if (levelSession.startDelayReady) levelSession.startDelayReady();
      return;
    }
    // The mini shop is still open behind this panel, so its slots are read again before it is
    // shown.
    RefreshAll();
    ShowPanel(panelShop);
  });
}

void MiniShopUIManager::ShowMiniShopCoin() {
  // The tween names have to match those registered by BuildCoinGem in MiniShopPanel.cpp.
  scene().tweens().PlayBackwards("MINI_SHOP_COIN");
  scene().tweens().PlayBackwards("MINI_SHOP_GEM");
  SetText(titlePanelShopCoinGem, "购买金币");
}

}  // namespace game
