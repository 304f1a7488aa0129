/*
 * Sells upgrade steps for guns and characters and keeps the badges in line with what the coins can
 * buy. Showing a gun or character reads its step counts, picks the next step of each track as the
 * current offer and draws texts, price and dots. A purchase goes through MinusCoin, whose callback
 * applies the offered step, stores the new count, reloads the view and reruns the badge checks.
 * Those checks share isWarningInventory, which has to be cleared before each full round.
 */
#include "game/upgrades/UpgradeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeTracks.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/PopupManager.h"
#include "game/missions/DailyMissionManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/services/FirebaseLogger.h"
#include "game/shop/ShopManager.h"

namespace game {

using W = WarningManager::WarningUpgrade;

namespace {

// Expects a base gun's id. Any id not listed, gun 1 included, falls through to GunM.
W GunBadge(int baseGunID) {
  switch (baseGunID) {
    case 2:
      return W::GunS;
    case 4:
      return W::GunF;
    case 6:
      return W::GunC;
    case 7:
      return W::GunL;
    case 9:
      return W::GunH;
    default:
      return W::GunM;
  }
}

// Works for step types that carry one percentage. Damage steps hold three values instead, so
// LoadGunUpgrade fills their offer by hand.
template <class Step>
UpgradeManager::PercentOffer OfferOf(const Step& step, int number) {
  return {number, step.Price, step.UpgradeInfo, step.PercentIncrease};
}

// Element `n` of a track, or a blank step when the track is too short (the
// files are checked at launch, so this only guards damaged storage).
template <class List>
typename List::value_type StepOf(const List& list, int n) {
  // Elements are indexed by step number, so with 3 steps bought the next one is element 4. The
  // step is returned by value and stays valid after a locally loaded track is gone.
  if (n < 0 || n >= static_cast<int>(list.size())) return {};
  return list[n];
}

// A null key means there is no counter to write, and the call does nothing.
void Store(const char* key, int value) {
  if (key) CacheGame::store().SetInt(key, value);
}

}  // namespace

void UpgradeManager::Awake() { current = this; }

// The pointer is cleared only while it still names this object, so destroying an older manager
// cannot drop a newer one that has already taken over.
void UpgradeManager::OnDestroy() {
  if (current == this) current = nullptr;
}

// The base character data has to be loaded before a purchase, because the HP and skill steps are
// applied against it.
void UpgradeManager::Start() {
  hpPlayerUpgradeContainer = UpgradeTracks::LoadHPTrack(Resources());
  dataBaseCharacter = UpgradeTracks::LoadBaseCharacters(Resources());
  RefreshBadges();
}

// The flag is cleared first so that this round can lower the inventory button's badge again. The
// two upgrade checks must precede the last two calls, which merely combine the per-gun and
// per-character flags into tab badges.
void UpgradeManager::RefreshBadges() {
  isWarningInventory = false;
  CheckWarningUpgradeGun();
  CheckWarningUpgradeCharacter();
  CheckWarningCharacter();
  CheckWarningGun();
}

// The service must be registered with the runtime before the first call, since the pointer is
// dereferenced directly.
const engine::Resources& UpgradeManager::Resources() const { return *runtime().Service<engine::Resources>(); }

// Without a Notification instance the message is dropped and the caller carries on, so a purchase
// never depends on it.
void UpgradeManager::Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

void UpgradeManager::Badge(W w, bool shown) {
  WarningManager* badges = WarningManager::current;
  if (!badges) return;
  if (shown)
    badges->ShowWarningInventory(w);
  else
    badges->HideWarningInventory(w);
}

// Lights the first n dots: 3 of 10 leaves the other seven dark, and 0 darkens them all. A row with
// fewer than n dots is left as it was, which keeps the second loop in bounds.
void UpgradeManager::ShowDots(TrackView& view, int n) {
  if (static_cast<int>(view.dots.size()) < n) return;
  for (engine::Object* dot : view.dots) dot->SetActive(false);
  for (int i = 0; i < n; ++i) view.dots[i]->SetActive(true);
}

void UpgradeManager::PresentOffer(TrackView& view, const std::string& info, int price, bool complete,
                                  W badge) {
  // Either text may be missing. When the track is complete the price argument is ignored, so
  // callers may pass the one left from an earlier offer.
  if (view.textInfo) view.textInfo->SetText(info);
  if (view.textPrice) view.textPrice->SetText(complete ? kMax : std::to_string(price));
  if (complete)
    Badge(badge, false);  // nothing left to buy there
  else
    CheckWarningUpgrade(price, badge);
}

// ---- paying ----

void UpgradeManager::MinusCoin(int coins, const std::function<void()>& action) {
  ShopManager* wallet = ShopManager::current;
  if (!wallet) {
    runtime().log().Error("upgrades: no wallet in this scene; nothing bought");
    return;
  }
  // The step is applied inside the payment, so the coins and the step are stored together.
  const bool paid = wallet->PayCoins(coins, [&] {
    // This lambda holds `action` by reference, so it is valid only until MinusCoin returns and
    // must run inside PayCoins.
    if (textCoin) textCoin->SetText(std::to_string(CacheGame::GetTotalCoins()));
    action();
  });
  if (!paid && PopupManager::current) PopupManager::current->ShowPopupConfirmBuyCoin();
}

// ---- guns ----

void UpgradeManager::LoadGunUpgrade(int gunID) {
  // An unknown id skips this block, and the rest of the method then redraws the gun loaded before.
  if (const GunTrack* gun = UpgradeTracks::Gun(gunID)) {
    maxDamageGunUpgrade = UpgradeTracks::DamageSteps(gunID);
    maxAmmoGunUpgrade = UpgradeTracks::AmmoSteps(gunID);
    gunUpgradeContainer = UpgradeTracks::LoadGunTrack(Resources(), gunID);
    currentGunID = gunID;
    currentWarningGun = GunBadge(gun->baseGunID);
    currentGunName = gun->name;
  }
  Badge(currentWarningGun, false);  // the player is looking at it
  ammoUpgradeContainer = UpgradeTracks::LoadAmmoTrack(Resources());
  const auto& ammo = ammoUpgradeContainer.listAmmoUpgrade;
  // At the last step there is no next element to offer, so the old offer is kept and the text
  // comes from the final step.
  const bool ammoDone = maxAmmoGunUpgrade >= UpgradeTracks::kMaxGunSteps;
  // With 3 ammo steps bought, the offer is element 4 and carries number 4.
  if (!ammoDone) dataAmmoGunUpgrade = OfferOf(StepOf(ammo, maxAmmoGunUpgrade + 1), maxAmmoGunUpgrade + 1);
  PresentOffer(
      ammoView,
      ammoDone ? StepOf(ammo, UpgradeTracks::kMaxGunSteps).UpgradeInfo : dataAmmoGunUpgrade.upgradeInfo,
      dataAmmoGunUpgrade.price, ammoDone, W::BtnUpgradeAmmoGun);
  const auto& damage = gunUpgradeContainer.listGunUpgrade;
  const bool damageDone = maxDamageGunUpgrade >= UpgradeTracks::kMaxGunSteps;
  if (!damageDone) {
    GunUpgrade step = StepOf(damage, maxDamageGunUpgrade + 1);
    // Built from the same element as the displayed price, so what UpgradeGun charges is what the
    // player saw.
    dataDamageGunUpgrade = {maxDamageGunUpgrade + 1, step.Price,       step.UpgradeInfo,
                            step.DamageBullet,       step.SpeedBullet, step.FireRate};
  }
  PresentOffer(
      damageView,
      damageDone ? StepOf(damage, UpgradeTracks::kMaxGunSteps).UpgradeInfo : dataDamageGunUpgrade.upgradeInfo,
      dataDamageGunUpgrade.price, damageDone, W::BtnUpgradeDamageGun);
  if (maxAmmoGunUpgrade >= UpgradeTracks::kMaxGunSteps && maxDamageGunUpgrade >= UpgradeTracks::kMaxGunSteps)
    Badge(currentWarningGun, false);
  ShowDots(damageView, maxDamageGunUpgrade);
  ShowDots(ammoView, maxAmmoGunUpgrade);
}

void UpgradeManager::UpgradeGun() {
  if (maxDamageGunUpgrade >= UpgradeTracks::kMaxGunSteps) return Notice(kGunAtMax);
  FirebaseLogger::LogEventInventoryClickButton("upgrade_damage_gun_" + currentGunName);
  // The callback works on the offer that was paid for. LoadGunUpgrade replaces that offer with the
  // next one, so everything that reads it has to come before the reload.
  MinusCoin(dataDamageGunUpgrade.price, [this] {
    GameContext::countNumberUpgradeGun += 1;
    FirebaseLogger::LogEventUpgradeSuccess("damage_gun_" + currentGunName);
    // Raised before the lookup: going from 3 to 4 applies element 4 and later stores 4.
    maxDamageGunUpgrade += 1;
    const int gunID = currentGunID;
    UpgradeTracks::ApplyGunStep(StepOf(gunUpgradeContainer.listGunUpgrade, maxDamageGunUpgrade), gunID);
    // The plus gun and its base gun share the counter: both are at the new step.
    if (int sibling = UpgradeTracks::SiblingGun(gunID)) {
      // The sibling has its own damage track, so the same step number is looked up there instead
      // of reusing this gun's values.
      GunUpgradeContainer track = UpgradeTracks::LoadGunTrack(Resources(), sibling);
      UpgradeTracks::ApplyGunStep(StepOf(track.listGunUpgrade, maxDamageGunUpgrade), sibling);
    }
    // Written before the reload, because LoadGunUpgrade asks UpgradeTracks for the count again.
    // The lookup is not null here, as currentGunID is set only from a known gun.
    Store(UpgradeTracks::Gun(gunID)->damageCounter, maxDamageGunUpgrade);
    Notice(kUpgraded + dataDamageGunUpgrade.upgradeInfo);
    LoadGunUpgrade(gunID);
    AfterStep();
  });
}

void UpgradeManager::UpgradeAmmo() {
  // Gun 1 has no ammo upgrades, so it is turned away before any coins are touched.
  if (currentGunID == 1) return Notice(kCannotUpgrade);
  if (maxAmmoGunUpgrade >= UpgradeTracks::kMaxGunSteps) return Notice(kAmmoAtMax);
  FirebaseLogger::LogEventInventoryClickButton("upgrade_ammo_gun_" + currentGunName);
  MinusCoin(dataAmmoGunUpgrade.price, [this] {
    GameContext::countNumberUpgradeGun += 1;
    maxAmmoGunUpgrade += 1;
    FirebaseLogger::LogEventUpgradeSuccess("ammo_gun_" + currentGunName);
    const int gunID = currentGunID;
    // Ammo steps are percentages from one track common to the guns, so the sibling takes the same
    // figure without loading a track of its own.
    const int percent = dataAmmoGunUpgrade.percentIncrease;
    UpgradeTracks::ApplyAmmoStep(percent, gunID);
    if (int sibling = UpgradeTracks::SiblingGun(gunID)) UpgradeTracks::ApplyAmmoStep(percent, sibling);
    Notice(kUpgraded + dataAmmoGunUpgrade.upgradeInfo);
    Store(UpgradeTracks::Gun(gunID)->ammoCounter, maxAmmoGunUpgrade);
    LoadGunUpgrade(gunID);
    AfterStep();
  });
}

void UpgradeManager::AfterStep() {
  if (DailyMissionManager::current) DailyMissionManager::current->SetMissionWeapon();
  // The step may have spent the coins of the last affordable step: the
  // inventory button's badge is worked out again, not only raised.
  isWarningInventory = false;
  // Characters go first: the gun check ends by lowering the character tab's badge, and it reads
  // the flags set here.
  CheckWarningUpgradeCharacter();
  CheckWarningUpgradeGun();
  if (HomeScreenManager::current) HomeScreenManager::current->RefreshWallet();
}

// ---- characters ----

void UpgradeManager::LoadDataSkillCharacter(int charID) {
  // Call this before GetCurrentNumberUpgradeCharacter when switching characters. That method
  // reloads the HP track if it is empty but takes the skill track as it finds it.
  if (UpgradeTracks::Character(charID))
    skillPlayerUpgradeContainer = UpgradeTracks::LoadSkillTrack(Resources(), charID);
}

void UpgradeManager::GetCurrentNumberUpgradeCharacter(int charID) {
  if (const CharacterTrack* c = UpgradeTracks::Character(charID)) {
    maxHPCharacterUpgrade = UpgradeTracks::HPSteps(charID);
    maxSkillCharacterUpgrade = UpgradeTracks::SkillSteps(charID);
    currentCharacterID = charID;
    currentCharacterName = c->name;
  }
  // Covers a call that arrives before Start has loaded the track.
  if (hpPlayerUpgradeContainer.hpCharacterUpgrade.empty())
    hpPlayerUpgradeContainer = UpgradeTracks::LoadHPTrack(Resources());
  const auto& hp = hpPlayerUpgradeContainer.hpCharacterUpgrade;
  // HP shares the guns' step limit, while skills below have their own. Mixing the two up would end
  // a track early or read past it.
  const bool hpDone = maxHPCharacterUpgrade >= UpgradeTracks::kMaxGunSteps;
  if (!hpDone)
    dataHPCharacterUprade = OfferOf(StepOf(hp, maxHPCharacterUpgrade + 1), maxHPCharacterUpgrade + 1);
  PresentOffer(
      hpView,
      hpDone ? StepOf(hp, UpgradeTracks::kMaxGunSteps).UpgradeInfo : dataHPCharacterUprade.upgradeInfo,
      dataHPCharacterUprade.price, hpDone, W::BtnUpgradeHP);
  const auto& skill = skillPlayerUpgradeContainer.listDataSkill;
  const bool skillDone = maxSkillCharacterUpgrade >= UpgradeTracks::kMaxSkillSteps;
  if (!skillDone)
    skillCharacterUprade = OfferOf(StepOf(skill, maxSkillCharacterUpgrade + 1), maxSkillCharacterUpgrade + 1);
  PresentOffer(
      skillView,
      skillDone ? StepOf(skill, maxSkillCharacterUpgrade).UpgradeInfo : skillCharacterUprade.upgradeInfo,
      skillCharacterUprade.price, skillDone, W::BtnUpgradeSkill);
  ShowDots(hpView, maxHPCharacterUpgrade);
  ShowDots(skillView, maxSkillCharacterUpgrade);
}

void UpgradeManager::UpgradeHPCharacter() {
  if (maxHPCharacterUpgrade >= UpgradeTracks::kMaxGunSteps) return Notice(kHPAtMax);
  FirebaseLogger::LogEventInventoryClickButton("upgrade_hp_" + currentCharacterName);
  // Follows the same order as the gun purchases: apply the paid offer, store the count, then
  // reload, which overwrites the offer.
  MinusCoin(dataHPCharacterUprade.price, [this] {
    GameContext::countNumberUpgradeCharacter += 1;
    maxHPCharacterUpgrade += 1;
    FirebaseLogger::LogEventUpgradeSuccess("HP_" + currentCharacterName);
    UpgradeTracks::ApplyHPStep(dataHPCharacterUprade.percentIncrease, currentCharacterID, dataBaseCharacter);
    Notice(kUpgraded + dataHPCharacterUprade.upgradeInfo);
    Store(UpgradeTracks::Character(currentCharacterID)->hpCounter, maxHPCharacterUpgrade);
    GetCurrentNumberUpgradeCharacter(currentCharacterID);
    AfterStep();
  });
}

void UpgradeManager::UpgradeSkillCharacter() {
  if (maxSkillCharacterUpgrade >= UpgradeTracks::kMaxSkillSteps) return Notice(kSkillAtMax);
  FirebaseLogger::LogEventInventoryClickButton("upgrade_skill_" + currentCharacterName);
  MinusCoin(skillCharacterUprade.price, [this] {
    GameContext::countNumberUpgradeCharacter += 1;
    maxSkillCharacterUpgrade += 1;
    Store(UpgradeTracks::Character(currentCharacterID)->skillCounter, maxSkillCharacterUpgrade);
    FirebaseLogger::LogEventUpgradeSuccess("skill_" + currentCharacterName);
    // Unlike HP, a skill step is applied with its number as well as its percentage, so the count
    // must already be raised.
    UpgradeTracks::ApplySkillStep(maxSkillCharacterUpgrade, skillCharacterUprade.percentIncrease,
                                  currentCharacterID, dataBaseCharacter);
    Notice(kUpgraded + skillCharacterUprade.upgradeInfo);
    GetCurrentNumberUpgradeCharacter(currentCharacterID);
    AfterStep();
  });
}

// ---- badges ----

bool UpgradeManager::isWarning(int price) {
  // Has a side effect beyond its answer: the first affordable step in a round raises the inventory
  // badge, and later failures leave it up. With 300 coins, prices of 500, 200 and 900 hide it,
  // show it, then leave it shown. A price equal to the total counts as affordable.
  WarningManager* badges = WarningManager::current;
  if (CacheGame::GetTotalCoins() < price) {
    if (!isWarningInventory && badges) badges->HideWarningInventory();
    return false;
  }
  if (!isWarningInventory) {
    isWarningInventory = true;
    if (badges) badges->ShowWarningInventory();
  }
  return true;
}

// The button's badge follows whether its step is affordable (a badge left on
// after the coins were spent would promise a step the player cannot buy), and
// an unaffordable step lowers the inventory button's badge only while no
// other step of this round of checks has raised it.
void UpgradeManager::CheckWarningUpgrade(int price, W badge) { Badge(badge, isWarning(price)); }

// Gives null for ids outside this list, gun 1 among them. CheckWarningUpgradeGun dereferences the
// result unchecked, so an id added to its loop needs a case here too.
bool* UpgradeManager::GunFlag(int baseGunID) {
  switch (baseGunID) {
    case 9:
      return &warningGunH;
    case 2:
      return &warningGunS;
    case 4:
      return &warningGunF;
    case 7:
      return &warningGunL;
    case 6:
      return &warningGunC;
    default:
      return nullptr;
  }
}

void UpgradeManager::CheckWarningUpgradeGun() {
  ammoUpgradeContainer = UpgradeTracks::LoadAmmoTrack(Resources());
  const auto& ammo = ammoUpgradeContainer.listAmmoUpgrade;
  // Gun 1 is checked apart from the others and by damage alone, since UpgradeAmmo refuses it.
  if (int m = UpgradeTracks::DamageSteps(1); m <= 9) {
    GunUpgradeContainer track = UpgradeTracks::LoadGunTrack(Resources(), 1);
    CheckWarningUpgrade(StepOf(track.listGunUpgrade, m + 1).Price, W::GunM);
  }
  for (int gunID : {9, 2, 4, 7, 6}) {
    // A gun not owned has nothing to buy: it raises no badge, the inventory's neither.
    if (!CacheGame::GetStateUnlockGun(gunID)) continue;
    const int n = UpgradeTracks::AmmoSteps(gunID);
    // The limit is tested first, so a finished track never reaches isWarning, where a blank step's
    // price could count as affordable.
    const bool a = n < UpgradeTracks::kMaxGunSteps && isWarning(StepOf(ammo, n + 1).Price);
    const int m = UpgradeTracks::DamageSteps(gunID);
    bool d = false;
    if (m < UpgradeTracks::kMaxGunSteps) {
      // Once the plus gun is unlocked, the price comes from its track. The count m fits either
      // track because both guns share one counter.
      const int trackGun = GameContext::IsUnlockGunPlus(gunID) ? UpgradeTracks::SiblingGun(gunID) : gunID;
      GunUpgradeContainer track = UpgradeTracks::LoadGunTrack(Resources(), trackGun);
      d = isWarning(StepOf(track.listGunUpgrade, m + 1).Price);
    }
    const GunTrack* shown = UpgradeTracks::Gun(currentGunID);
    // The gun on screen may be a plus gun, so base ids are compared. The buy buttons belong to
    // that gun alone and must not follow the others in the loop.
    if (shown && shown->baseGunID == gunID) {
      Badge(W::BtnUpgradeAmmoGun, a);
      Badge(W::BtnUpgradeDamageGun, d);
    }
    *GunFlag(gunID) = a && d;
    Badge(GunBadge(gunID), a || d);
  }
  if (!warningCharacterMeii && !warningCharacterGordon) Badge(W::Character, false);
}

void UpgradeManager::CheckWarningUpgradeCharacter() {
  if (hpPlayerUpgradeContainer.hpCharacterUpgrade.empty())
    hpPlayerUpgradeContainer = UpgradeTracks::LoadHPTrack(Resources());
  const auto& hp = hpPlayerUpgradeContainer.hpCharacterUpgrade;
  struct Entry {
    int id;
    bool* flag;
    W badge;
  };
  // Each entry points at its member flag, so one loop body can update both characters.
  for (Entry e : {Entry{1, &warningCharacterMeii, W::Meii}, Entry{2, &warningCharacterGordon, W::Gordon}}) {
    // Character 2 is passed over until unlocked, leaving its flag and badge as they were.
    // Character 1 needs no unlock.
    if (e.id == 2 && CacheGame::store().GetInt(ProgressKeys::CharGordonUnlock) != 1) continue;
    const int n = UpgradeTracks::HPSteps(e.id);
    const bool h = n < UpgradeTracks::kMaxGunSteps && isWarning(StepOf(hp, n + 1).Price);
    const int k = UpgradeTracks::SkillSteps(e.id);
    bool s = false;
    if (k < UpgradeTracks::kMaxSkillSteps) {
      // Loaded into a local, so the skill track of the character on screen is not replaced.
      DataSkillUpgradeCharacter track = UpgradeTracks::LoadSkillTrack(Resources(), e.id);
      s = isWarning(StepOf(track.listDataSkill, k + 1).Price);
    }
    if (currentCharacterID == e.id) {
      Badge(W::BtnUpgradeSkill, s);
      Badge(W::BtnUpgradeHP, h);
    }
    *e.flag = s || h;
    Badge(e.badge, s || h);
  }
  if (!warningGunM && !warningGunH && !warningGunL) Badge(W::GunPrimary, false);
  if (!warningGunS && !warningGunF && !warningGunC) Badge(W::GunSpecial, false);
}

// Sets the tab badges both ways from the stored flags, so CheckWarningUpgradeGun has to run first
// for them to be current.
void UpgradeManager::CheckWarningGun() {
  Badge(W::GunSpecial, warningGunS || warningGunF || warningGunC);
  Badge(W::GunPrimary, warningGunM || warningGunH || warningGunL);
}

// Depends in the same way on CheckWarningUpgradeCharacter having filled the flags.
void UpgradeManager::CheckWarningCharacter() {
  Badge(W::Character, warningCharacterMeii || warningCharacterGordon);
}

// The base data is read again after the reset, since the copy held here dates from before it and
// later steps are applied against that copy.
void UpgradeManager::SetDefaulData() {
  UpgradeTracks::ResetRecords(Resources());
  dataBaseCharacter = UpgradeTracks::LoadBaseCharacters(Resources());
}

}  // namespace game
