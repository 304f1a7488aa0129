/*
 * Draws the inventory and turns its button presses into saved choices. OpenInventory hides what
 * was open, rereads unlocks and equipment from the save, then ShowTab switches one panel on and
 * selects an entry in it. SelectGun and ShowCharacter fill the details and tell UpgradeManager
 * which gun or character its offers are for. Closing is delayed: tweens play backwards and a named
 * timer switches the panel off, so reopening has to cancel that timer first. Guns carry three
 * numbers that must not be mixed: position in arrGuns, item number and GunID.
 */
#include "game/upgrades/UpgradeUIManager.h"

#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/home/HomeScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/rewards/WarningManager.h"
#include "game/shop/ShopManager.h"
#include "game/upgrades/UpgradeManager.h"

namespace game {

namespace {

using OriginGunID = UpgradeUIManager::Gun::OriginGunID;
using W = WarningManager::WarningUpgrade;

constexpr engine::Color kWhite{1, 1, 1, 1};
// The shop's tab of the plus guns.
constexpr int kShopGunTab = 1;
// Where the equipped marker sits on the equipped gun's picture.
constexpr engine::Vec2 kEquipMarkerAt{54, -34};

// One row per gun, at the same position as its entry in arrGuns. gunID is the item number, while
// base and plus are GunIDs: L sits at position 4, has item number 5 and GunIDs 7 and 8. M has no
// separate plus, so both its columns hold the same ID.
struct GunRow {
  int gunID;
  OriginGunID base, plus;
  const char* name;
  const char* namePlus;
  int levelUnlock;
  int price;
};
// M, H, S, F, L, C: the unlock levels (L's is a Hard level) and early prices.
constexpr GunRow kGuns[] = {
    {1, OriginGunID::Gun_M, OriginGunID::Gun_M, "M", "M", 0, 0},
    {2, OriginGunID::GUN_H, OriginGunID::GUN_H_PLUS, "H", "H Plus", 5, 7500},
    {3, OriginGunID::GUN_S, OriginGunID::GUN_S_PLUS, "S", "S Plus", 3, 5000},
    {4, OriginGunID::GUN_F, OriginGunID::GUN_F_PLUS, "F", "F Plus", 8, 10000},
    {5, OriginGunID::GUN_L, OriginGunID::GUN_L_PLUS, "L", "L Plus", 10, 25000},
    {6, OriginGunID::GUN_C, OriginGunID::GUN_C_PLUS, "C", "C Plus", 13, 15000},
};

// Takes a GunID, not an item number: M is 1, L and its plus are 7 and 8, H and its plus are 9 and
// 10. The remaining GunIDs are special guns, which have an ammunition track and are not equipped
// here.
bool IsPrimaryGun(int g) { return g == 1 || g == 7 || g == 8 || g == 9 || g == 10; }

UpgradeManager* Upgrades() { return UpgradeManager::current; }

void HideBadge(W w) {
  if (WarningManager::current) WarningManager::current->HideWarningInventory(w);
}

void SetPicture(engine::ui::Image* image, const engine::ui::Picture& picture) {
  if (image) image->picture = picture;
}

}  // namespace

// Reads the table instead of currentOriginGunID, so the answer stays the base ID after
// SetViewGunUnlock has switched the entry to its plus. gunID must be 1 to 6, as SetUpGuns leaves
// it; 0 would index before the table.
int UpgradeUIManager::Gun::BaseGunID() const { return static_cast<int>(kGuns[gunID - 1].base); }

bool UpgradeUIManager::Gun::IsPrimary() const { return IsPrimaryGun(BaseGunID()); }

// The table is filled at construction because BaseGunID needs valid item numbers before any other
// method can use an entry.
UpgradeUIManager::UpgradeUIManager() { SetUpGuns(); }

void UpgradeUIManager::Awake() { current = this; }

// Clears the shared pointer only if it still points here, so an instance that has since taken over
// stays reachable.
void UpgradeUIManager::OnDestroy() {
  if (current == this) current = nullptr;
}

// Copies kGuns row by row; both arrays must keep the same length and order. Only M is marked as
// owned here, the other unlocks come from the save in CheckUnlockGun.
void UpgradeUIManager::SetUpGuns() {
  for (std::size_t i = 0; i < arrGuns.size(); ++i) {
    Gun& gun = arrGuns[i];
    const GunRow& row = kGuns[i];
    gun.gunID = row.gunID;
    gun.currentOriginGunID = row.base;
    gun.originGunPlusID = row.plus;
    gun.gunName = row.name;
    gun.gunNamePlus = row.namePlus;
    gun.levelUnlockGun = row.levelUnlock;
    gun.priceCoinUnlockGun = row.price;
  }
  arrGuns[0].isUnlock = true;
}

int UpgradeUIManager::IndexOfGun(int gunID) const {
  for (std::size_t i = 0; i < arrGuns.size(); ++i)
    if (arrGuns[i].gunID == gunID) return static_cast<int>(i);
  return -1;
}

void UpgradeUIManager::Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

void UpgradeUIManager::SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// The timer holds an ObjectRef instead of the pointer, because the object may be destroyed before
// the delay ends. The name lets ShowTab cancel the switch-off when the panel is wanted again.
void UpgradeUIManager::OffLater(const std::string& name, engine::Object* o, float seconds) {
  if (!o) return;
  engine::ObjectRef ref = o->ref();
  Invoke(name, seconds, [ref] {
    if (ref) ref->SetActive(false);
  });
}

// ---- unlocks ----

void UpgradeUIManager::CheckUnlockGun() {
  // L is measured against the best level of difficulty 2, the other guns against difficulty 1.
  // With a best normal level of 6, S (3) and H (5) unlock while F (8) stays locked. A newly
  // reached unlock is written to the save, so later calls find it there without comparing levels.
  maxLevelNormalUnlock = CacheGame::GetMaxLevel3Difficult(1);
  const int hardBest = CacheGame::GetMaxLevel3Difficult(2);
  arrGuns[0].isUnlock = true;
  SetActive(arrGuns[0].objLock, false);
  for (std::size_t i = 1; i < arrGuns.size(); ++i) {
    Gun& gun = arrGuns[i];
    const int base = gun.BaseGunID();
    gun.stateGun = CacheGame::GetStateUnlockGun(base) ? 1 : 0;
    gun.isUnlock = gun.stateGun == 1;
    const int best = base == 7 ? hardBest : maxLevelNormalUnlock;
    if (!gun.isUnlock && best >= gun.levelUnlockGun) {
      gun.isUnlock = true;
      gun.stateGun = 1;
      CacheGame::SetStateUnlockGun(base);
    }
    SetActive(gun.objLock, !gun.isUnlock);
  }
}

// Switches each gun whose plus is owned to the plus pictures and GunID. M is skipped, having no
// plus. Nothing here switches an entry back to its base.
void UpgradeUIManager::SetViewGunUnlock() {
  for (Gun& gun : arrGuns) {
    if (gun.gunID == 1 || !GameContext::IsUnlockGunPlus(gun.BaseGunID())) continue;
    SetPicture(gun.imgGun, gun.sprGunPlus);
    SetPicture(gun.imgIconGun, gun.sprIconGunPlus);
    gun.currentOriginGunID = gun.originGunPlusID;
  }
}

// Gordon's icon is bright when he is unlocked or is the character on show, and dimmed otherwise.
void UpgradeUIManager::CheckCharacterUnlock() {
  charGordonUnlocked = CacheGame::store().GetInt(ProgressKeys::CharGordonUnlock) == 1;
  if (characters[1].imgIconCharacter)
    characters[1].imgIconCharacter->color =
        charGordonUnlocked || currentCharacterID == 2 ? kWhite : invisibleColor2;
}

// ---- opening, tabs ----

void UpgradeUIManager::OpenInventory(int tabID) {
  // Must come before currentTabID changes, since it picks the panel to close from the tab of the
  // last visit. CheckGunEquip in turn runs before SetViewGunUnlock, so that a saved base ID still
  // finds its entry: a saved 9 matches H and sets item number 2; the entry then becomes 10, and
  // SelectGun(2) on the primary tab equips and saves 10.
  HidePanelItemInventory();
  CheckUnlockGun();
  CheckGunEquip();
  CheckCharacterUnlock();
  SetViewGunUnlock();
  // The entries may have changed since the last visit (a gun unlocked, a
  // plus gun bought): the selected one is drawn again.
  currentGunSelect = 0;
  scene().tweens().Restart(kTweenAll);
  currentTabID = tabID;
  if (tabID >= 1 && tabID <= 4) ShowTab(tabID, true);
}

// The items tab only gives a notice here and leaves the current panel open; its panel is shown
// only through OpenInventory(4).
void UpgradeUIManager::ShowPanelItemInventory(int tabID) {
  if (tabID == currentTabID) return;
  if (tabID == 4) {
    Notice(kComingSoon);
    if (imgTabs[3]) imgTabs[3]->picture = sprTabSelected;
    return;
  }
  if (tabID < 1 || tabID > 3) return;
  HidePanelItemInventory();
  currentTabID = tabID;
  ShowTab(tabID, false);
}

// Expects currentTabID to be set already, because TintTabs reads it at the end.
void UpgradeUIManager::ShowTab(int tabID, bool opening) {
  auto& tweens = scene().tweens();
  if (tabID == 1 || tabID == 2) {
    // Going from one gun tab to the other, HidePanelItemInventory has just scheduled panelGun to
    // switch off. Without this cancel the panel would vanish 0.3 seconds after being shown.
    CancelInvoke("OffGun");
    SetActive(panelGun, true);
    SetActive(panelCharacter, false);
    SetActive(panelItem, false);
    const bool primary = tabID == 1;
    SetActiveList(primary);
    if (textTypeGun) textTypeGun->SetText(primary ? kTitlePrimary : kTitleSpecial);
    tweens.Restart(kTweenGunDetail);
    tweens.Restart(kTweenGun);
    tweens.Restart(primary ? kTweenGunPrimary : kTweenGunSpecial);
    if (primary) {
      CheckGunEquip();
      SelectGun(currentGunIDEquip);
    } else {
      // Item number 3 is S, the first special gun in the table.
      SelectGun(3);
    }
    if (UpgradeManager* m = Upgrades()) {
      m->CheckWarningCharacter();
      m->CheckWarningGun();
    }
    // Hidden after the checks above, so that the badge of the tab being looked at ends up off
    // whatever they decided.
    HideBadge(primary ? W::GunPrimary : W::GunSpecial);
  } else if (tabID == 3) {
    CancelInvoke("OffCharacter");
    SetActive(panelCharacter, true);
    SetActive(panelGun, false);
    SetActive(panelItem, false);
    tweens.Restart(kTweenCharacterDetail);
    tweens.Restart(kTweenCharacter);
    OpenCharacter();
    HideBadge(W::Character);
    if (UpgradeManager* m = Upgrades()) m->CheckWarningGun();
  } else if (opening) {
    // Items are not in the game yet: the tab shows what is coming.
    CancelInvoke("OffItem");
    SetActive(panelItem, true);
    SetActive(panelGun, false);
    SetActive(panelCharacter, false);
    tweens.Restart(kTweenItem);
  }
  TintTabs();
}

void UpgradeUIManager::TintTabs() {
  for (int i = 0; i < 4; ++i)
    if (imgTabs[i]) imgTabs[i]->picture = i + 1 == currentTabID ? sprTabSelected : sprTab;
}

void UpgradeUIManager::SetActiveList(bool primary) {
  SetActive(listPrimary, primary);
  SetActive(listSpecial, !primary);
}

// Leaves currentTabID as it is; the callers set the new tab afterwards. Panels stay active for
// kPanelOffSeconds so the backward tweens can be seen. With no tab open yet (0), only the tab
// pictures are reset.
void UpgradeUIManager::HidePanelItemInventory() {
  auto& tweens = scene().tweens();
  switch (currentTabID) {
    case 1:
    case 2:
      tweens.PlayBackwards(kTweenGunDetail);
      tweens.PlayBackwards(kTweenGun);
      tweens.PlayBackwards(currentTabID == 1 ? kTweenGunPrimary : kTweenGunSpecial);
      OffLater("OffGun", panelGun, kPanelOffSeconds);
      break;
    case 3:
      tweens.PlayBackwards(kTweenCharacterDetail);
      tweens.PlayBackwards(kTweenCharacter);
      OffLater("OffCharacter", panelCharacter, kPanelOffSeconds);
      break;
    case 4:
      tweens.PlayBackwards(kTweenItem);
      OffLater("OffItem", panelItem, kPanelOffSeconds);
      break;
    default:
      break;
  }
  for (int i = 0; i < 4; ++i)
    if (imgTabs[i]) imgTabs[i]->picture = sprTab;
}

// ---- guns ----

void UpgradeUIManager::SelectGun(int gunID) {
  // gunID is an item number. Selecting the same entry again does nothing, which is why
  // OpenInventory resets currentGunSelect to 0 to force a redraw.
  if (gunID == currentGunSelect) return;
  currentGunSelect = gunID;
  const int i = IndexOfGun(gunID);
  if (i < 0) return;
  if (UpgradeManager* m = Upgrades()) m->CheckWarningUpgradeGun();
  Gun& gun = arrGuns[i];
  // From here on g is the GunID of the variant shown: item 5 gives position 4 and g 7, or 8 once L
  // Plus is owned.
  const int g = static_cast<int>(gun.currentOriginGunID);
  const bool locked = i > 0 && !gun.isUnlock;
  SetActive(panelLock, locked);
  SetActive(panelUnlock, !locked);
  if (locked) {
    const std::string how = gun.BaseGunID() == 7 ? GameContext::GetStringUnlockGun(2, 10)
                                                 : GameContext::GetStringUnlockGun(1, gun.levelUnlockGun);
    if (textLockGun) textLockGun->SetText(how + "解锁");
    priceUnlockGun = gun.priceCoinUnlockGun;
    if (textPriceUnlockGun) textPriceUnlockGun->SetText(std::to_string(priceUnlockGun));
  }
  // Looking at a primary gun also equips it. A locked one is turned away inside EquipGun, so it
  // can be viewed without being taken.
  if (IsPrimaryGun(g) && g != currentGunEquip) EquipGun(i, g);

  // The old entry is dimmed before the new one is lit. When both are the same entry, as after
  // reopening, the later steps win and it ends lit.
  Gun& previous = arrGuns[currentGunID];
  SetPicture(previous.imgButtonGun, sprButtonGun);
  if (previous.imgGun) previous.imgGun->color = invisibleColor;
  currentGunID = i;

  const bool primary = IsPrimaryGun(g);
  SetActive(objAmmoUpgrade, !primary);
  SetActive(objAmmoStat, !primary);
  SetActive(objInfinity, primary);

  SetViewInfoGun(g);
  SetPicture(gun.imgButtonGun, sprButtonGunSelected);
  if (gun.imgGun) gun.imgGun->color = kWhite;
  // Copied from the list picture, so the large view follows the plus artwork set by
  // SetViewGunUnlock.
  if (imgGunBig && gun.imgGun) imgGunBig->picture = gun.imgGun->picture;
  const bool plus = g != static_cast<int>(kGuns[i].base);
  if (textNameGun) textNameGun->SetText(plus ? gun.gunNamePlus : gun.gunName);
  if (UpgradeManager* m = Upgrades()) m->LoadGunUpgrade(g);
  scene().tweens().Restart(kTweenGunDetail);
}

// indexGun is the position and gunID the GunID to save. The saved value and both equip fields
// change together: for L Plus, position 4 and GunID 8 give currentGunEquip 8 and currentGunIDEquip
// 5.
void UpgradeUIManager::EquipGun(int indexGun, int gunID) {
  if (indexGun < 0 || indexGun >= static_cast<int>(arrGuns.size())) return;
  Gun& gun = arrGuns[indexGun];
  if (!gun.isUnlock) return;
  if (imgEquip) {
    if (gun.imgGun) {
      imgEquip->SetParent(&gun.imgGun->object(), false);
      engine::ui::RectOf(*imgEquip).SetAnchoredPosition(kEquipMarkerAt);
    }
    imgEquip->SetActive(true);
  }
  CacheGame::store().SetInt(ProgressKeys::GunEquip, gunID);
  currentGunEquip = gunID;
  currentGunIDEquip = gun.gunID;
}

// Finds the entry whose shown or plus variant is the saved GunID. If none matches,
// currentGunIDEquip and the marker keep their earlier values.
void UpgradeUIManager::CheckGunEquip() {
  currentGunEquip = CacheGame::store().GetInt(ProgressKeys::GunEquip);
  for (std::size_t i = 0; i < arrGuns.size(); ++i) {
    const Gun& gun = arrGuns[i];
    if (static_cast<int>(gun.currentOriginGunID) != currentGunEquip &&
        static_cast<int>(gun.originGunPlusID) != currentGunEquip)
      continue;
    if (imgEquip && gun.imgGun) {
      imgEquip->SetParent(&gun.imgGun->object(), false);
      engine::ui::RectOf(*imgEquip).SetAnchoredPosition(kEquipMarkerAt);
      imgEquip->SetActive(true);
    }
    currentGunIDEquip = gun.gunID;
    return;
  }
}

void UpgradeUIManager::SetViewInfoGun(int gunID) {
  // M's ammunition is only a fixed figure for the slider, since primary guns show the infinity
  // sign in place of the statistic.
  if (gunID == 1) return SetInfoGun(GunConfig::M_damageBullet, GunConfig::M_fireRate, 10000);
  // A gun and its plus share a row: the plus values once the plus is owned.
  int shown = gunID;
  // Either ID of a pair leads to the same result: with S Plus owned, both 2 and 3 show the values
  // of 3; without it, both show those of 2.
  for (const GunRow& row : kGuns)
    if (static_cast<int>(row.base) == gunID || static_cast<int>(row.plus) == gunID)
      shown = GameContext::IsUnlockGunPlus(static_cast<int>(row.base)) ? static_cast<int>(row.plus)
                                                                       : static_cast<int>(row.base);
  const GunConfig::Entry e = GunConfig::For(shown);
  // Without a damage or fire rate entry the figures on screen stay unchanged; a missing ammunition
  // entry merely counts as 0.
  if (!e.fireRate || !e.damageBullet) return;
  SetInfoGun(static_cast<float>(*e.damageBullet), *e.fireRate, e.ammo ? static_cast<float>(*e.ammo) : 0.0f);
}

void UpgradeUIManager::SetInfoGun(float damage, float fireRate, float ammo) {
  if (textDamage) textDamage->SetText(std::to_string(static_cast<int>(damage)));
  if (sliderDamage) sliderDamage->SetValueWithoutNotify(damage);
  // fireRate is the time between shots, so its inverse is shown and a smaller value fills the
  // slider further. For 0.15 the slider gets about 6.67 and the text reads 7. Zero or less gives 0
  // instead of a division by zero.
  const float shots = fireRate > 0 ? 1 / fireRate : 0;
  if (textFireRate) textFireRate->SetText(std::to_string(static_cast<int>(std::lround(shots))));
  if (sliderFireRate) sliderFireRate->SetValueWithoutNotify(shots);
  if (textAmmo) textAmmo->SetText(std::to_string(static_cast<int>(ammo)));
  if (sliderAmmo) sliderAmmo->SetValueWithoutNotify(ammo);
}

// ---- early unlock ----

void UpgradeUIManager::EarlyUnlockGun() {
  isShowDialogUnlockGun = true;
  // Stops the switch-off left by a dialog closed less than kDialogOffSeconds ago, which would
  // otherwise hide this one.
  CancelInvoke("OffDialog");
  SetActive(fade, true);
  if (textPriceDialogUnlock) textPriceDialogUnlock->SetText(std::to_string(priceUnlockGun));
  SetActive(dialogUnlockGun, true);
  scene().tweens().Restart(kTweenUnlock);
}

// Buys the selected entry at the price SelectGun stored when it showed the gun as locked. If the
// payment is refused, the dialog stays open and nothing about the gun changes.
void UpgradeUIManager::OkUnlockGun() {
  Gun& gun = arrGuns[currentGunID];
  // The coins and the unlock are stored together.
  ShopManager* wallet = ShopManager::current;
  const int base = gun.BaseGunID();
  if (!wallet || !wallet->PayCoins(priceUnlockGun, [base] { CacheGame::SetStateUnlockGun(base); }))
    return Notice(kNotEnoughCoins);
  NoUnlockGun();
  auto& tweens = scene().tweens();
  tweens.PlayBackwards(kTweenGunDetail);
  OffLater("OffLock", panelLock, kDialogOffSeconds);
  SetActive(gun.objLock, false);
  // Has to be set before EquipGun below, which ignores entries that are not unlocked. The entry is
  // updated by hand because CheckUnlockGun does not run again until the inventory is next opened.
  gun.isUnlock = true;
  gun.stateGun = 1;
  SetActive(panelUnlock, true);
  tweens.Restart(kTweenGunDetail);
  // The gun was bought while looking at it: a primary gun is taken at once.
  const int g = static_cast<int>(gun.currentOriginGunID);
  if (IsPrimaryGun(g)) EquipGun(currentGunID, g);
  if (UpgradeManager* m = Upgrades()) {
    m->LoadGunUpgrade(g);
    m->CheckWarningUpgradeGun();
  }
}

// Closes the dialog both on refusal and after a purchase. Dialog and shade share one timer, so a
// single cancel of "OffDialog" in EarlyUnlockGun keeps both on.
void UpgradeUIManager::NoUnlockGun() {
  isShowDialogUnlockGun = false;
  scene().tweens().PlayBackwards(kTweenUnlock);
  engine::ObjectRef dialog = dialogUnlockGun ? dialogUnlockGun->ref() : engine::ObjectRef{};
  engine::ObjectRef shade = fade ? fade->ref() : engine::ObjectRef{};
  Invoke("OffDialog", kDialogOffSeconds, [dialog, shade] {
    if (dialog) dialog->SetActive(false);
    if (shade) shade->SetActive(false);
  });
}

void UpgradeUIManager::EvolutionGun() {
  HomeScreenManager* home = HomeScreenManager::current;
  if (!home) return;
  home->HideDialog();
  // Passes the position as the shop entry. M, at position 0, has no plus to offer, so the shop
  // opens at 1, the place of H.
  home->ShowDialogShop(kShopGunTab, currentGunID == 0 ? 1 : currentGunID);
}

// ---- characters ----

void UpgradeUIManager::OpenCharacter() {
  // Only the first visit picks a character; later visits keep the one last shown.
  if (currentCharacterID != 0) return;
  ShowCharacter(0);
}

// Unlocks are reread before Gordon is tested, so a purchase made since the inventory opened counts
// at once. On a refusal the current character stays on show.
void UpgradeUIManager::SelectCharacter(int charID) {
  if (charID == currentCharacterID) return;
  if (charID < 1 || charID > static_cast<int>(characters.size())) return Notice(kComingSoon);
  if (charID == 3) return Notice(kNeedSia);
  CheckCharacterUnlock();
  if (charID == 2 && !charGordonUnlocked) return Notice(kNeedGordon);
  scene().tweens().Restart(kTweenCharacter);
  if (currentCharacterID >= 1) {
    Character& previous = characters[currentCharacterID - 1];
    if (previous.imgIconCharacter) previous.imgIconCharacter->color = invisibleColor2;
    if (previous.skeletonCharInGame) previous.skeletonCharInGame->object().SetActive(false);
    if (previous.skeletonCharArt) previous.skeletonCharArt->object().SetActive(false);
  }
  ShowCharacter(charID - 1);
}

// index is the position, but currentCharacterID comes from characterID. SelectCharacter converts
// between them by subtracting 1, so the array must be kept in CharID order: Meii, Gordon, Sia.
void UpgradeUIManager::ShowCharacter(int index) {
  Character& c = characters[index];
  currentCharacterID = static_cast<int>(c.characterID);
  const int equipped = CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip);
  // The equipped flags are recomputed from the save on each call, so the equipped label and the
  // equip button are never both on.
  for (Character& each : characters) each.isEquip = static_cast<int>(each.characterID) == equipped;
  SetActive(objCharacterEquipped, c.isEquip);
  SetActive(btnEquipCharacter, !c.isEquip);
  if (UpgradeManager* m = Upgrades()) {
    m->LoadDataSkillCharacter(currentCharacterID);
    m->GetCurrentNumberUpgradeCharacter(currentCharacterID);
  }
  SetPicture(imgSkill, c.sprSkill);
  if (textCharacterName) textCharacterName->SetText(c.characterName);
  if (c.imgIconCharacter) c.imgIconCharacter->color = kWhite;
  if (c.skeletonCharArt) c.skeletonCharArt->object().SetActive(true);
  StartFigure(c);
}

// The figure cheers once, then keeps its victory loop; a new figure stops the
// running sequence first.
void UpgradeUIManager::StartFigure(Character& c) {
  // Comes before the early returns, so the previous figure's pending loop is dropped even when
  // this character has no figure.
  CancelInvoke("FigureLoop");
  engine::SkeletonGraphic* figure = c.skeletonCharInGame;
  if (!figure) return;
  figure->object().SetActive(true);
  if (!figure->state()) return;
  figure->ResetToSetupPose();
  figure->state()->SetAnimation(0, animWin, false);
  engine::ObjectRef ref = figure->object().ref();
  Invoke("FigureLoop", kWinSeconds, [this, ref, figure] {
    // ref is tested first because figure is a plain pointer, which may no longer be used once its
    // object is gone.
    if (ref && figure->state()) figure->state()->SetAnimation(0, animWinIdle, true);
  });
}

// Does nothing before a character has been shown (ID 0). Otherwise it saves the one on show and
// updates flags and buttons directly, without redrawing the character or restarting its figure.
void UpgradeUIManager::EquipCharacter() {
  if (currentCharacterID < 1 || currentCharacterID > 3) return;
  CacheGame::store().SetInt(ProgressKeys::CurrentCharacterEquip, currentCharacterID);
  for (Character& each : characters) each.isEquip = static_cast<int>(each.characterID) == currentCharacterID;
  SetActive(objCharacterEquipped, true);
  SetActive(btnEquipCharacter, false);
}

}  // namespace game
