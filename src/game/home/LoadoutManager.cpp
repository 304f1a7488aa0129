/*
 * Runs the panel where the player picks a gun, refills rounds and buys potions or grenades before
 * starting a level. Opening it rereads the store and GameContext into the gun slots, character art
 * and item counts, so the views follow saved progress. Purchases pass through the wallet
 * callbacks, which receive the code that grants the goods, and the coin and gem counters are
 * refreshed afterwards. Panels open and close by named tweens, and a per-panel opening count stops
 * an old close from hiding a reopened panel. GameContext::isGameScreen decides whether bought
 * packs and the start command go to the running level or to the store and home screen.
 */
#include "game/home/LoadoutManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/SceneNames.h"
#include "game/home/HomeScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"

namespace game {

namespace {

constexpr const char* kTweenLoadout = "LOADOUT";
constexpr const char* kTweenPrimary = "LOADOUT_PRIMARY_WEAPOND";
constexpr const char* kTweenItems = "LOADOUT_ITEM_SUPPORT";
constexpr const char* kTweenConfirm = "LOADOUT_CONFIRM_BUY_ITEM";
// The first three entries of arrGuns are the guns that can be equipped. Later entries can be
// refilled, but SelectGun never equips them.
constexpr int kPrimarySlots = 3;

void SetActive(engine::Object* o, bool on) {
  // Scene references may be left unset, so this helper and SetText skip null instead of making
  // each caller check.
  if (o) o->SetActive(on);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Rounds-left key, GameContext copy, capacity and plus capacity of a special gun.
struct SpecialGun {
  const char* roundsKey;
  // Pointers, not values: the table is built once, yet every SetGun must see the capacities as
  // they are then and write the session's own round count.
  int* carried;
  int* capacity;
  int* plusCapacity;
  int price;
  int unlockLevel;
};

// Null means the gun has no counted rounds, and callers branch on that. The entries are
// function-local statics, so the returned pointer stays valid for the whole run.
const SpecialGun* Special(LoadoutManager::GunID id) {
  static const SpecialGun s{
      ProgressKeys::CurrentAmmorGunS, &GameContext::currentBulletGunS, &GunConfig::S_Ammo,
      &GunConfig::SPlus_Ammo,         LoadoutManager::kPriceAmmoGunS,  3};
  static const SpecialGun f{
      ProgressKeys::CurrentAmmorGunF, &GameContext::currentBulletGunF, &GunConfig::F_Ammo,
      &GunConfig::FPlus_Ammo,         LoadoutManager::kPriceAmmoGunF,  8};
  static const SpecialGun c{
      ProgressKeys::CurrentAmmorGunC, &GameContext::currentBulletGunC, &GunConfig::C_Ammo,
      &GunConfig::CPlus_Ammo,         LoadoutManager::kPriceAmmoGunC,  13};
  switch (id) {
    case LoadoutManager::GunID::GunS:
      return &s;
    case LoadoutManager::GunID::GunF:
      return &f;
    case LoadoutManager::GunID::GunC:
      return &c;
    default:
      return nullptr;
  }
}

}  // namespace

// ---- slots and items ----

void LoadoutManager::Gun::SetGun() {
  const int id = static_cast<int>(gunID);
  if (const SpecialGun* s = Special(gunID)) {
    // The store is the source here: its count overwrites the GameContext copy, so rounds changed
    // only in that copy are lost when the loadout opens.
    numberAmmor = CacheGame::store().GetInt(s->roundsKey);
    *s->carried = numberAmmor;
    priceBullet = s->price;
    textInfoUnlockLevel = GameContext::GetStringUnlockGun(1, s->unlockLevel);
    stateGunPlus = GameContext::IsUnlockGunPlus(id) ? 1 : 0;
    // The plus capacity must be settled before ShowAmmo, which derives the slider range, the full
    // state and the refill price from maxAmmor.
    maxAmmor = stateGunPlus == 1 ? *s->plusCapacity : *s->capacity;
    ShowAmmo();
    isUnlock = CacheGame::GetStateUnlockGun(id);
  } else if (gunID == GunID::GunL) {
    stateGunPlus = GameContext::isUnlockGunLPlus ? 1 : 0;
    isUnlock = CacheGame::store().GetInt(ProgressKeys::GunLUnlock) == 1;
    textInfoUnlockLevel = GameContext::GetStringUnlockGun(2, 10);
  } else if (gunID == GunID::GunH) {
    stateGunPlus = GameContext::isUnlockGunHPlus ? 1 : 0;
    isUnlock = CacheGame::store().GetInt(ProgressKeys::GunHUnlock) == 1;
    textInfoUnlockLevel = GameContext::GetStringUnlockGun(1, 5);
  } else {
    isUnlock = true;  // gun M is always owned
  }
  // The plus pictures go into the slot itself, because CheckGunEquip and SelectGun later copy the
  // slot's pictures to the large view.
  if (stateGunPlus == 1) {
    if (imgGun) imgGun->picture = sprGunPlus;
    if (iconGun) iconGun->picture = iconGunPlus;
  }
  SetActive(objLock, !isUnlock);
}

void LoadoutManager::Gun::ShowAmmo() {
  if (sliderAmmor) {
    sliderAmmor->maxValue = static_cast<float>(maxAmmor);
    sliderAmmor->SetValueWithoutNotify(static_cast<float>(numberAmmor));
  }
  SetText(ammorText, std::to_string(numberAmmor) + "/" + std::to_string(maxAmmor));
  const bool full = numberAmmor >= maxAmmor;
  SetActive(objDisableBtnBuyAmmor, full);
  // A refill is priced by the missing rounds: with 40 of 100 left at 3 coins each, 60 * 3 = 180. A
  // count at or above capacity costs 0, so the price cannot turn negative.
  priceRefillAmmor = full ? 0 : priceBullet * (maxAmmor - numberAmmor);
  SetText(textPriceRefillAmmor, std::to_string(priceRefillAmmor));
}

void LoadoutManager::ItemSupport::GetNumberItem() {
  const int stored =
      CacheGame::store().GetInt(item == Item::Bomb ? ProgressKeys::TotalGrenade : ProgressKeys::TotalHP);
  // A negative stored count is shown as zero; the store itself is not corrected here.
  numberItem = stored < 0 ? 0 : stored;
  SetText(textNumberItem, std::to_string(numberItem));
}

// ---- the panel ----

void LoadoutManager::Awake() { current = this; }

void LoadoutManager::OnDestroy() {
  // Another panel may have taken over `current` since this one woke, and its claim must survive.
  if (current == this) current = nullptr;
}

void LoadoutManager::OpenLoadout() {
  open_ = true;
  // Counted before anything else so that a close timer still pending from the last closing no
  // longer matches.
  Reopen(loadout);
  SetActive(loadout, true);
  if (loadout) scene().tweens().Find(kTweenLoadout, loadout).Restart();
  SetTextLevel();
  // Must run before CheckGunEquip, which copies the slot pictures that this call may have switched
  // to their plus versions.
  SetGun();
  CheckCharacterEquip();
  CheckGunEquip();
  SetItem();
}

void LoadoutManager::CloseLoadout() {
  open_ = false;
  // Inner panels are closed through their own methods so their flags are cleared. A flag left true
  // would make the next tap on the gun picker close it instead of opening it.
  if (isShowPanelPrimaryGun) HidePanelPrimaryGun();
  if (isShowPanelSupportItem) HidePanelItemSupport();
  scene().tweens().PlayBackwards(kTweenLoadout);
  DeactivateLater(loadout, kCloseSeconds);
}

void LoadoutManager::Reopen(engine::Object* panel) {
  // A panel's first opening makes its count 1, the next 2, and so on. Call this at every opening,
  // or DeactivateLater cannot tell a reopened panel from a closed one.
  if (panel) ++openings_[panel];
}

void LoadoutManager::DeactivateLater(engine::Object* panel, float seconds) {
  if (!panel) return;
  engine::ObjectRef ref = panel->ref();
  // The count is captured at closing time. If a panel closes at count 1 and is reopened before the
  // timer ends, the count is 2, the comparison fails and the panel stays active.
  const int opening = openings_[panel];
  // A real-time timer: in a level the game is frozen while the panel is up.
  scene().tweens().Value(*panel, 0, 1, seconds, [](float) {}).SetRealTime().OnComplete([this, ref, opening] {
    // The reference is tested first because the panel may have been destroyed while the timer ran.
    if (ref && openings_[ref.get()] == opening) ref->SetActive(false);
  });
}

void LoadoutManager::SetTextLevel() {
  if (!textLevel) return;
  const int level = GameContext::currentLevel;
  // Outside levels 1 to 15 the label keeps its present text, which still goes through the
  // replacement below.
  std::string text = level >= 1 && level <= 15 ? SceneNames::LevelName(level) : textLevel->text;
  const std::string stage = "Stage";
  // "Stage 3" becomes "关卡 3". Searching again from the same position ends, since the replacement
  // does not contain the searched word.
  for (std::size_t at = text.find(stage); at != std::string::npos; at = text.find(stage, at))
    text.replace(at, stage.size(), "关卡");
  textLevel->SetText(text);
}

void LoadoutManager::SetGun() {
  for (Gun& gun : arrGuns) gun.SetGun();
}

void LoadoutManager::CheckCharacterEquip() {
  int equipped = CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1);
  // A number no character answers to (a store the home screen has not
  // repaired yet) shows the first character, the one the level then plays.
  bool known = false;
  for (const Character& c : arrCharacter) known = known || static_cast<int>(c.charID) == equipped;
  // The fallback affects only what is shown; the stored number is left alone.
  if (!known && !arrCharacter.empty()) equipped = static_cast<int>(arrCharacter.front().charID);
  for (const Character& c : arrCharacter) {
    const bool on = static_cast<int>(c.charID) == equipped;
    SetActive(c.art, on);
    if (on) SetText(textNameCharacter, c.name);
  }
}

void LoadoutManager::CheckGunEquip() {
  currentGunEquip = CacheGame::store().GetInt(ProgressKeys::GunEquip);
  // Maps the stored gun number to a slot; two numbers can share one, as 9 and 10 both give slot 1.
  // An unlisted number returns early and leaves the highlight and currentIndexGunEquip unchanged.
  int slot = -1;
  if (currentGunEquip == 1) slot = 0;
  if (currentGunEquip == 9 || currentGunEquip == 10) slot = 1;
  if (currentGunEquip == 7 || currentGunEquip == 8) slot = 2;
  if (slot < 0 || slot >= static_cast<int>(arrGuns.size())) return;
  for (int i = 0; i < kPrimarySlots && i < static_cast<int>(arrGuns.size()); ++i)
    if (arrGuns[i].imgBGGun)
      arrGuns[i].imgBGGun->picture = i == slot ? arrGuns[i].sprrGunClick : arrGuns[i].sprrGun;
  const Gun& gun = arrGuns[slot];
  if (imgGun && gun.imgGun) imgGun->picture = gun.imgGun->picture;
  if (iconGun && gun.iconGun) iconGun->picture = gun.iconGun->picture;
  currentIndexGunEquip = slot;
}

void LoadoutManager::SetItem() {
  for (ItemSupport& item : arrItems) item.GetNumberItem();
}

// ---- gun picker ----

void LoadoutManager::ShowInner(engine::Object* panel, const char* tween) {
  if (!panel) return;
  Reopen(panel);
  panel->SetActive(true);
  scene().tweens().Find(tween, panel).Restart();
}

void LoadoutManager::HideInner(engine::Object* panel, const char* tween, bool& flag) {
  // Cleared before the null check, so a scene without this panel does not keep a flag saying it is
  // open.
  flag = false;
  if (!panel) return;
  scene().tweens().Find(tween, panel).PlayBackwards();
  DeactivateLater(panel, kInnerCloseSeconds);
}

void LoadoutManager::ShowPanelPrimaryGun() {
  // The same button toggles the picker, and the support panel is closed first so the two are not
  // open together.
  if (isShowPanelPrimaryGun) return HidePanelPrimaryGun();
  if (isShowPanelSupportItem) HidePanelItemSupport();
  isShowPanelPrimaryGun = true;
  ShowInner(panelPrimaryGun, kTweenPrimary);
}

void LoadoutManager::HidePanelPrimaryGun() {
  HideInner(panelPrimaryGun, kTweenPrimary, isShowPanelPrimaryGun);
}

void LoadoutManager::HidePanelItemSupport() {
  HideInner(panelItemSupport, kTweenItems, isShowPanelSupportItem);
}

void LoadoutManager::SelectGun(int gunIndex) {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(arrGuns.size())) return;
  if (gunIndex >= kPrimarySlots && isShowPanelPrimaryGun) HidePanelPrimaryGun();
  Gun& gun = arrGuns[gunIndex];
  // A locked gun only explains how to unlock it; the equipped gun and the store stay as they were.
  if (!gun.isUnlock) return Notice(gun.textInfoUnlockLevel);
  if (gunIndex >= kPrimarySlots) return;
  if (imgGun && gun.imgGun) imgGun->picture = gun.imgGun->picture;
  if (iconGun && gun.iconGun) iconGun->picture = gun.iconGun->picture;
  // The old slot loses its highlight before the new one gains it, so choosing the equipped gun
  // again still ends highlighted.
  if (currentIndexGunEquip >= 0 && currentIndexGunEquip < kPrimarySlots &&
      currentIndexGunEquip < static_cast<int>(arrGuns.size())) {
    Gun& previous = arrGuns[currentIndexGunEquip];
    if (previous.imgBGGun) previous.imgBGGun->picture = previous.sprrGun;
  }
  if (gun.imgBGGun) gun.imgBGGun->picture = gun.sprrGunClick;
  CacheGame::store().SetInt(ProgressKeys::GunEquip, static_cast<int>(gun.gunID));
  currentGunEquip = static_cast<int>(gun.gunID);
  currentIndexGunEquip = gunIndex;
}

// ---- refills ----

void LoadoutManager::RefilAmmorGun(int gunIndex) {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(arrGuns.size())) return;
  // Remembered for OKRefilAmmorGun, which takes no argument and acts on this index.
  currentIndex = gunIndex;
  const Gun& gun = arrGuns[gunIndex];
  if (gun.numberAmmor >= gun.maxAmmor) return Notice("弹药已经到最大值");
  OKRefilAmmorGun();
}

void LoadoutManager::OKRefilAmmorGun() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(arrGuns.size())) return;
  Gun& gun = arrGuns[currentIndex];
  if (!gun.isUnlock) return Notice(gun.textInfoUnlockLevel);
  if (CacheGame::GetTotalCoins() < gun.priceRefillAmmor) return Notice("你没有足够的金币");
  if (!HasWallet()) return;
  // The rounds are granted inside the callback handed to the wallet. It captures locals by
  // reference, so payCoins must run it before returning and must not keep it.
  const bool paid = wallet.payCoins(gun.priceRefillAmmor, [&] {
    gun.numberAmmor = gun.maxAmmor;
    if (const SpecialGun* s = Special(gun.gunID)) {
      *s->carried = gun.numberAmmor;
      // The store and the GameContext copy are written together, so the next SetGun reads back the
      // refilled count.
      CacheGame::store().SetInt(s->roundsKey, gun.numberAmmor);
    }
  });
  if (!paid) return Notice("你没有足够的金币");
  RefreshWallet();
  // Recomputes from the new count: the slider fills, the price drops to 0 and the full marker
  // appears.
  gun.ShowAmmo();
  Notice("弹药补给成功");
}

// ---- potions and grenades ----

void LoadoutManager::BuyItemSupportHP() {
  ShowPanelItemSupport();
  // Potions are page 1 and grenades page 0, so the page order in the scene must match these
  // numbers.
  if (scrollSnap) scrollSnap->GoToPage(1, false);
}

void LoadoutManager::BuyItemSupportGrenade() {
  ShowPanelItemSupport();
  if (scrollSnap) scrollSnap->GoToPage(0, false);
}

void LoadoutManager::ShowPanelItemSupport() {
  if (isShowPanelPrimaryGun) HidePanelPrimaryGun();
  // No toggle here, unlike the gun picker: tapping the other item's button while the panel is open
  // replays the opening and switches page.
  isShowPanelSupportItem = true;
  ShowInner(panelItemSupport, kTweenItems);
}

int LoadoutManager::PackPrice(int number) {
  for (const Pack& pack : kPacks)
    if (pack.size == number) return pack.gems;
  // Zero means no such pack. BuyPack refuses on it, so an unlisted size is never handed out free.
  return 0;
}

bool LoadoutManager::BuyPack(int number, Item item) {
  const int price = PackPrice(number);
  if (price == 0) return false;
  if (CacheGame::GetTotalGems() < price) {
    Notice("你没有足够的钻石");
    return false;
  }
  if (!HasWallet()) return false;
  // Inside a level the pack goes straight to the running session if it supplied a hook; otherwise
  // AddHP or AddGrenade saves it in the store.
  const std::function<void(int)>& toSession =
      item == Item::HP ? levelSession.addHealthPotion : levelSession.addBomb;
  const bool paid = wallet.payGems(price, [&] {
    if (GameContext::isGameScreen && toSession)
      toSession(number);
    else
      item == Item::HP ? AddHP(number) : AddGrenade(number);
  });
  if (!paid) {
    Notice("你没有足够的钻石");
    return false;
  }
  RefreshWallet();
  return true;
}

bool LoadoutManager::HasWallet() {
  // Both callbacks are required even though a purchase uses just one. Calling an empty
  // std::function would throw.
  if (wallet.payCoins && wallet.payGems) return true;
  runtime().log().Error("loadout: no wallet in this scene; nothing bought");
  return false;
}

void LoadoutManager::BuyHP(int number) { BuyPack(number, Item::HP); }

void LoadoutManager::BuyGrenade(int number) { BuyPack(number, Item::Bomb); }

void LoadoutManager::AddHP(int number) {
  engine::Store& store = CacheGame::store();
  // Written before GetNumberItem runs below, since that reads the count back from the store: 2
  // potions plus a pack of 5 show as 7.
  store.SetInt(ProgressKeys::TotalHP, store.GetInt(ProgressKeys::TotalHP) + number);
  Notice("购买成功，生命药水数量 +" + std::to_string(number));
  for (ItemSupport& item : arrItems)
    if (item.item == Item::HP) item.GetNumberItem();
}

void LoadoutManager::AddGrenade(int number) {
  engine::Store& store = CacheGame::store();
  store.SetInt(ProgressKeys::TotalGrenade, store.GetInt(ProgressKeys::TotalGrenade) + number);
  Notice("购买成功，手榴弹数量 +" + std::to_string(number));
  for (ItemSupport& item : arrItems)
    if (item.item == Item::Bomb) item.GetNumberItem();
}

// ---- confirmation ----

void LoadoutManager::ShowPanleConfirmBuyItem(const std::string& infoPopup, std::function<void()> action) {
  SetActive(fade, true);
  if (!panelConfirmBuyItem) return;
  Reopen(panelConfirmBuyItem);
  panelConfirmBuyItem->SetActive(true);
  scene().tweens().Find(kTweenConfirm, panelConfirmBuyItem).Restart();
  // An empty text keeps whatever the label already says.
  if (!infoPopup.empty()) SetText(textConfirm, infoPopup);
  confirmAction_ = std::move(action);
}

void LoadoutManager::OKBuyItemSupport() {
  // Taken out before it runs, so a second tap during the closing tween finds nothing to repeat,
  // and an action that opens another confirmation does not have its new action wiped.
  std::function<void()> action = std::move(confirmAction_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  confirmAction_ = {};
  HidePanelConfirmBuyItem();
  if (action) action();
}

void LoadoutManager::HidePanelConfirmBuyItem() {
  SetActive(fade, false);
  if (!panelConfirmBuyItem) return;
  scene().tweens().Find(kTweenConfirm, panelConfirmBuyItem).PlayBackwards();
  DeactivateLater(panelConfirmBuyItem, kInnerCloseSeconds);
}

// ---- play ----

void LoadoutManager::Play() {
  // The same panel serves both scenes: in a level the session's hook starts play, at home the
  // screen manager leaves through its exit transition.
  if (GameContext::isGameScreen) {
    if (levelSession.playTransitionExit) levelSession.playTransitionExit();
  } else if (HomeScreenManager::current) {
    HomeScreenManager::current->PlayTransitionExit();
  }
}

void LoadoutManager::RefreshWallet() {
  if (HomeScreenManager::current) HomeScreenManager::current->RefreshWallet();
  if (GameContext::isGameScreen && levelSession.refreshWallet) levelSession.refreshWallet();
}

void LoadoutManager::Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

}  // namespace game
