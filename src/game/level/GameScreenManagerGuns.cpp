/*
 * Manages which guns can be switched to, which one is in hand and how many rounds each has left.
 * ListGuns owns the entries and arrGuns points at the usable ones. While a gun is in hand its live
 * count is currentNumberBullet, and its list entry lags behind until StoreRoundsInHand or a switch
 * writes it back. SetGun overwrites the live count, so callers that need the old gun's rounds
 * store them first. StartGuns fills the list from GameContext and SaveBullet returns the special
 * guns' rounds there and to the store.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/base/GunID.h"
#include "game/home/AudioClips.h"
#include "game/home/SoundManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/level/SessionCharacter.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

namespace game {

using namespace session_parts;

namespace ui = engine::ui;

namespace {

int BaseGun(int gunID) {
  // The plus guns count as their base gun where the level's list is concerned.
  switch (gunID) {
    case GUN_L_Plus:
      return GUN_L;
    case GUN_H_Plus:
      return GUN_H;
    default:
      return gunID;
  }
}

bool PlusOwned(int gunID) { return GameContext::IsUnlockGunPlus(gunID); }

}  // namespace

// ---- guns ----

bool GameScreenManager::IsSpecialGun(int gunID) {
  switch (gunID) {
    case GUN_S:
    case GUN_S_Plus:
    case GUN_F:
    case GUN_F_Plus:
    case GUN_C:
    case GUN_C_PLUS:
      return true;
    default:
      return false;
  }
}

bool GameScreenManager::IsPrimaryGun(int gunID) { return gunID == GUN_M || gunID == GUN_L || gunID == GUN_H; }

GameScreenManager::Gun* GameScreenManager::FindGun(int gunID) {
  for (Gun& gun : ListGuns)
    if (static_cast<int>(gun.gunID) == gunID) return &gun;
  return nullptr;
}

GameScreenManager::Gun* GameScreenManager::GunInHand() { return FindGun(static_cast<int>(currentGun)); }

void GameScreenManager::StartGuns() {
  int equipped = BaseGun(CacheGame::bound() ? CacheGame::store().GetInt(ProgressKeys::GunEquip, 1) : 1);
  arrGuns.clear();
  for (Gun& gun : ListGuns) {
    if (static_cast<int>(gun.gunID) == equipped) {
      gun.numberBullet = kUnlimitedRounds;
      // The equipped gun goes in before the special guns, which makes it arrGuns[0] when the level
      // starts.
      arrGuns.push_back(&gun);
      break;
    }
    gun.numberBullet = 0;
  }
  if (arrGuns.empty())
    log().Error("GameScreenManager: the level's guns lack the equipped gun " + std::to_string(equipped));
  for (Gun& gun : ListGuns) {
    // -1 marks guns whose rounds are not carried between levels. They are skipped, so the equipped
    // gun keeps its kUnlimitedRounds, while a special gun with 0 rounds has its count set but
    // cannot be switched to.
    int rounds = -1;
    switch (gun.gunID) {
      case Guns::Gun_S:
        rounds = GameContext::currentBulletGunS;
        break;
      case Guns::Gun_F:
        rounds = GameContext::currentBulletGunF;
        break;
      case Guns::Gun_C:
        rounds = GameContext::currentBulletGunC;
        break;
      default:
        break;
    }
    if (rounds < 0) continue;
    gun.numberBullet = rounds;
    if (rounds > 0) arrGuns.push_back(&gun);
  }
  EnableSwitchButton();
}

void GameScreenManager::EnableSwitchButton() {
  bool usable = arrGuns.size() > 1;
  if (imgBtnChangeGun) imgBtnChangeGun->picture = usable ? normalBtnChangeGun_ : sprBtnChangeGunDisable;
  if (ui::Button* button = ButtonOf(imgBtnChangeGun)) button->interactable = usable;
  Show(imgEffectChangun, usable);
}

void GameScreenManager::ChangeGun() {
  if (arrGuns.empty()) return;
  if (arrGuns.size() >= 2) {
    // The first special gun that can be switched to is preferred over the primary one; without
    // any, the front of the list is taken.
    for (Gun* gun : arrGuns)
      if (IsSpecialGun(static_cast<int>(gun->gunID))) return SetGun(static_cast<int>(gun->gunID));
  }
  SetGun(static_cast<int>(arrGuns.front()->gunID));
}

void GameScreenManager::SetGun(int gunID) {
  Gun* gun = FindGun(gunID);
  if (!gun) return;
  if (character_) character_->ChangeGun(static_cast<GunID>(gun->gunID));
  currentGun = gun->gunID;
  // From here on the live count belongs to the new gun; whatever the previous gun had left is lost
  // unless it was already written to its entry.
  currentNumberBullet = gun->numberBullet;
  ShowGunOnSwitch(*gun);
}

void GameScreenManager::ShowGunOnSwitch(const Gun& gun) {
  int id = static_cast<int>(gun.gunID);
  if (imgButtonSwitchGun) imgButtonSwitchGun->picture = PlusOwned(id) ? gun.spriteGunPLus : gun.spriteGun;
  SetText(textGun, gun.gunName);
  bool special = IsSpecialGun(id);
  Show(iconInfinity, !special);
  if (textNumberBullet) {
    textNumberBullet->object().SetActive(special);
    textNumberBullet->SetText(std::to_string(gun.numberBullet));
  }
}

void GameScreenManager::StoreRoundsInHand() {
  if (Gun* gun = GunInHand()) gun->numberBullet = currentNumberBullet;
}

void GameScreenManager::UpdateArrGuns() {
  // The live count is stored before the filter runs, so a gun just fired empty is seen with 0
  // rounds and drops out.
  StoreRoundsInHand();
  // The pointers lead into ListGuns, so adding or removing entries there would leave them dangling
  // until this list is rebuilt.
  arrGuns.clear();
  for (Gun& gun : ListGuns)
    if (gun.numberBullet > 0) arrGuns.push_back(&gun);
  EnableSwitchButton();
}

void GameScreenManager::StopFire() {
  if (character_) character_->DisableFire();
}

void GameScreenManager::PlaySwitchSound() {
  if (SoundManager::current && AudioClips::current)
    SoundManager::current->PlaySound(AudioClips::current->weapondSwitch);
}

void GameScreenManager::SwicthGun2() {
  if (arrGuns.size() <= 1) return;
  PlaySwitchSound();
  StopFire();
  auto inHand = std::find(arrGuns.begin(), arrGuns.end(), GunInHand());
  // Only a special gun's rounds are written back before SetGun replaces the live count; a primary
  // gun's entry keeps its number.
  if (inHand != arrGuns.end() && IsSpecialGun(static_cast<int>((*inHand)->gunID)))
    (*inHand)->numberBullet = currentNumberBullet;
  // Steps through the list and wraps around: with three guns and index 2 in hand, (2 + 1) % 3
  // gives 0. A gun in hand that is not in the list also leads to 0.
  std::size_t next =
      inHand == arrGuns.end() ? 0 : (static_cast<std::size_t>(inHand - arrGuns.begin()) + 1) % arrGuns.size();
  SetGun(static_cast<int>(arrGuns[next]->gunID));
  UpdateArrGuns();
}

void GameScreenManager::SwicthGun() {
  PlaySwitchSound();
  StopFire();
  if (arrGuns.empty()) return;
  // Prefers a special gun in second place. If Gun_S runs dry and the rebuilt list is Gun_M, Gun_F,
  // the player gets Gun_F; if only Gun_M is left, index 0 is used.
  if (arrGuns.size() > 1 && !IsPrimaryGun(static_cast<int>(arrGuns[1]->gunID)))
    SetGun(static_cast<int>(arrGuns[1]->gunID));
  else
    SetGun(static_cast<int>(arrGuns[0]->gunID));
}

void GameScreenManager::MinusBullet(int numberBullet) {
  if (currentNumberBullet <= 0) return;
  // Clamped so that a shot costing more than is left, such as 5 from 3, ends at 0 and not below.
  currentNumberBullet = std::max(0, currentNumberBullet - numberBullet);
  SetText(textNumberBullet, std::to_string(currentNumberBullet));
  if (currentNumberBullet > 0) return;
  // The rebuild has to come before the switch, or SwicthGun could pick the gun that has just run
  // empty.
  UpdateArrGuns();
  SwicthGun();
}

void GameScreenManager::AddRounds(int gunID, int rounds, bool replace) {
  StopFire();
  // Needed when the rounds are for the gun already in hand. With an entry of 30 but 12 really
  // left, adding 20 must give 32; without this step it would give 50.
  StoreRoundsInHand();
  Gun* gun = FindGun(gunID);
  if (!gun) return;
  gun->numberBullet = replace ? rounds : gun->numberBullet + rounds;
  // SetGun loads the new count before UpdateArrGuns stores the live one. In the opposite order the
  // old count would overwrite the rounds just added.
  SetGun(gunID);
  UpdateArrGuns();
}

void GameScreenManager::AddBulletForGun(int _gunID, int numberBull) { AddRounds(_gunID, numberBull, false); }

void GameScreenManager::AddBulletForGun2(int _gunID, int numberBull) { AddRounds(_gunID, numberBull, true); }

void GameScreenManager::SaveBullet() {
  if (trial_) return;
  if (arrGuns.size() > 1 && IsSpecialGun(static_cast<int>(currentGun))) StoreRoundsInHand();
  // StartGuns reads these GameContext values and not the store, so they are set even when no store
  // is bound. A special gun this level does not list keeps its earlier value.
  if (const Gun* s = FindGun(GUN_S)) GameContext::currentBulletGunS = s->numberBullet;
  if (const Gun* f = FindGun(GUN_F)) GameContext::currentBulletGunF = f->numberBullet;
  if (const Gun* c = FindGun(GUN_C)) GameContext::currentBulletGunC = c->numberBullet;
  if (!CacheGame::bound()) return;
  engine::Store& store = CacheGame::store();
  store.SetInt(ProgressKeys::CurrentAmmorGunS, GameContext::currentBulletGunS);
  store.SetInt(ProgressKeys::CurrentAmmorGunF, GameContext::currentBulletGunF);
  store.SetInt(ProgressKeys::CurrentAmmorGunC, GameContext::currentBulletGunC);
}

}  // namespace game
