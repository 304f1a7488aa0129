/*
 * Turns stored upgrade counters into values in the records and the live gun stats. Static tables
 * map a gun or character number to its track file, cache key and counters; the loaders read tracks
 * through the progress store, and the step appliers change the held records, save them and, for
 * guns, update the live stats. Percent steps are computed from base values, not current ones, so
 * repeating a step does not compound it. CacheGame must be bound first, and the core records must
 * already be in memory for the appliers to find them.
 */
#include "game/data/UpgradeTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/data/DataJson.h"
#include "game/data/SaveDataAmmo.h"
#include "game/data/SaveDataGun.h"
#include "game/data/SaveDataPlayer.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GunConfig.h"

namespace game {

namespace {

// A plain gun and its plus version share their counters and their base gun (the last number), so
// one raised counter counts for both, while their track files and cache keys differ. Guns 2 and 3,
// for example, both read NumberDamageUpgradeGunS and have base 2. Gun 1 has no ammunition counter,
// hence the nullptr.
constexpr GunTrack kGuns[] = {
    {1, "Data/Upgrade/Guns/guns_m", "GunMUpGrade", "NumberDamageUpgradeGunM", nullptr, "GunM", 1},
    {2, "Data/Upgrade/Guns/guns_s", "GunSUpGrade", "NumberDamageUpgradeGunS", "NumberAmmoUpgradeGunS", "GunS",
     2},
    {3, "Data/Upgrade/Guns/guns_s_plus", "GunSPlusUpGrade", "NumberDamageUpgradeGunS",
     "NumberAmmoUpgradeGunS", "GunSPlus", 2},
    {4, "Data/Upgrade/Guns/guns_f", "GunFUpGrade", "NumberDamageUpgradeGunF", "NumberAmmoUpgradeGunF", "GunF",
     4},
    {5, "Data/Upgrade/Guns/guns_f_plus", "GunFPlusUpGrade", "NumberDamageUpgradeGunF",
     "NumberAmmoUpgradeGunF", "GunFPlus", 4},
    {6, "Data/Upgrade/Guns/guns_c", "GunCUpGrade", "NumberDamageUpgradeGunC", "NumberAmmoUpgradeGunC", "GunC",
     6},
    {7, "Data/Upgrade/Guns/guns_l", "GunLUpGrade", "NumberDamageUpgradeGunL", "NumberAmmoUpgradeGunL", "GunL",
     7},
    {8, "Data/Upgrade/Guns/guns_l_plus", "GunLPlusUpGrade", "NumberDamageUpgradeGunL",
     "NumberAmmoUpgradeGunL", "GunLPlus", 7},
    {9, "Data/Upgrade/Guns/guns_h", "GunHUpGrade", "NumberDamageUpgradeGunH", "NumberAmmoUpgradeGunH", "GunH",
     9},
    {10, "Data/Upgrade/Guns/guns_h_plus", "GunHPlusUpGrade", "NumberDamageUpgradeGunH",
     "NumberAmmoUpgradeGunH", "GunHPlus", 9},
    {11, "Data/Upgrade/Guns/guns_c_plus", "GunCPlusUpGrade", "NumberDamageUpgradeGunC",
     "NumberAmmoUpgradeGunC", "GunCPlus", 6},
};

// A character added here also needs a branch in ApplySkillStep if its skill steps are to change
// values, and a wider number range in ResetRecords.
constexpr CharacterTrack kCharacters[] = {
    {1, "Meii", "NumberHPCharacterMeiiUpgrade", "NumberSkillCharacterMeiiUpgrade",
     "Data/Upgrade/Characters/Meii", "DataSkillUpgradeCharacterMeii"},
    {2, "Gordon", "NumberHPCharacterGordonUpgrade", "NumberSkillCharacterGordonUpgrade",
     "Data/Upgrade/Characters/Gordon", "DataSkillUpgradeCharacterGordon"},
    {3, "Sia", "NumberHPCharacterSiaUpgrade", "NumberSkillCharacterSiaUpgrade", "Data/Upgrade/Characters/Sia",
     "DataSkillUpgradeCharacterSia"},
};

// Stored text under `key`, or the resource's text stored there first.
template <class C>
C LoadThroughCache(const engine::Resources& resources, const char* key, const char* path) {
  // Stored text wins over the resource, so a changed track file has no effect while the store
  // still holds text under its key.
  engine::Store& store = CacheGame::store();
  std::string text = store.GetString(key);
  if (text.empty()) {
    engine::TextAsset asset = resources.LoadText(path);
    if (!asset.found) return {};
    text = asset.text;
    store.SetString(key, text);
  }
  C parsed;
  std::string error;
  if (!ReadContainer(text, parsed, error)) return {};
  return parsed;
}

// Limits a stored counter to 0 to `most`: with a limit of 5, a stored 9 gives 5 and -2 gives 0. A
// null key means there is no such counter and gives `most`, not 0.
int Clamped(const char* key, int most) {
  if (!key) return most;
  return std::clamp(static_cast<int>(CacheGame::store().GetInt(key)), 0, most);
}

}  // namespace

const GunTrack* UpgradeTracks::Gun(int gunID) {
  for (const GunTrack& g : kGuns)
    if (g.gunID == gunID) return &g;
  return nullptr;
}

const CharacterTrack* UpgradeTracks::Character(int playerID) {
  for (const CharacterTrack& c : kCharacters)
    if (c.playerID == playerID) return &c;
  return nullptr;
}

// Finds the other gun with the same base gun: 2 gives 3, and 11 gives 6. Gun 1 and unknown numbers
// give 0.
int UpgradeTracks::SiblingGun(int gunID) {
  const GunTrack* gun = Gun(gunID);
  if (!gun || gun->gunID == 1) return 0;
  for (const GunTrack& g : kGuns)
    if (g.gunID != gunID && g.baseGunID == gun->baseGunID) return g.gunID;
  return 0;
}

GunUpgradeContainer UpgradeTracks::LoadGunTrack(const engine::Resources& resources, int gunID) {
  const GunTrack* gun = Gun(gunID);
  if (!gun) return {};
  return LoadThroughCache<GunUpgradeContainer>(resources, gun->cacheKey, gun->path);
}

AmmoUpgradeContainer UpgradeTracks::LoadAmmoTrack(const engine::Resources& resources) {
  return LoadThroughCache<AmmoUpgradeContainer>(resources, ammoCacheKey, ammoPath);
}

HPPlayerUpgradeContainer UpgradeTracks::LoadHPTrack(const engine::Resources& resources) {
  return LoadThroughCache<HPPlayerUpgradeContainer>(resources, hpCacheKey, hpPath);
}

DataSkillUpgradeCharacter UpgradeTracks::LoadSkillTrack(const engine::Resources& resources, int playerID) {
  const CharacterTrack* c = Character(playerID);
  if (!c) return {};
  return LoadThroughCache<DataSkillUpgradeCharacter>(resources, c->skillCacheKey, c->skillPath);
}

DataBaseCharacter UpgradeTracks::LoadBaseCharacters(const engine::Resources& resources) {
  return LoadThroughCache<DataBaseCharacter>(resources, baseCacheKey, basePath);
}

int UpgradeTracks::DamageSteps(int gunID) {
  const GunTrack* gun = Gun(gunID);
  return gun ? Clamped(gun->damageCounter, kMaxGunSteps) : 0;
}
int UpgradeTracks::AmmoSteps(int gunID) {
  const GunTrack* gun = Gun(gunID);
  return gun ? Clamped(gun->ammoCounter, kMaxGunSteps) : 0;
}
int UpgradeTracks::HPSteps(int playerID) {
  const CharacterTrack* c = Character(playerID);
  return c ? Clamped(c->hpCounter, kMaxGunSteps) : 0;
}
int UpgradeTracks::SkillSteps(int playerID) {
  const CharacterTrack* c = Character(playerID);
  return c ? Clamped(c->skillCounter, kMaxSkillSteps) : 0;
}

// The cast drops the fraction of the increase: base 25 at 10 percent gives 25 + 2 = 27.
int UpgradeTracks::NumberAmmoIncreased(int baseAmmo, int percent) {
  return baseAmmo + static_cast<int>(percent / 100.0 * baseAmmo);
}
float UpgradeTracks::NumberIncreased(float base, int percent) { return percent / 100.0f * base + base; }
float UpgradeTracks::NumberDecrease(float base, int percent) { return base - percent / 100.0f * base; }

// Writes the live stats first, then the matching record if there is one. A missing record does not
// fail the call: true means the live stats took the step. A gun without live stats returns false
// before anything changes.
bool UpgradeTracks::ApplyGunStep(const GunUpgrade& step, int gunID) {
  GunConfig::Entry live = GunConfig::For(gunID);
  if (!live.fireRate) return false;
  *live.fireRate = step.FireRate;
  *live.speedBullet = step.SpeedBullet;
  *live.damageBullet = step.DamageBullet;
  GunsContainer& guns = SaveDataGun::gunContainer;
  auto it =
      std::find_if(guns.guns.begin(), guns.guns.end(), [&](const game::Gun& g) { return g.GunID == gunID; });
  if (it != guns.guns.end()) {
    *it = {it->GunID, it->GunName, step.FireRate, step.SpeedBullet, step.DamageBullet};
    SaveDataGun::SaveOverideGun(guns);
  }
  return true;
}

// Here the record decides: without one nothing changes and the result is false. Base 200 at 50
// percent gives 300, however often the step is applied.
bool UpgradeTracks::ApplyAmmoStep(int percent, int gunID) {
  AmmoContainer& ammos = SaveDataAmmo::ammoDataContainer;
  auto it = std::find_if(ammos.ammos.begin(), ammos.ammos.end(),
                         [&](const AmmoData& a) { return a.GunID == gunID; });
  if (it == ammos.ammos.end()) return false;
  it->CurrentAmmo = NumberAmmoIncreased(it->BaseAmmo, percent);
  SaveDataAmmo::SaveOverideAmmoData(ammos);
  if (int* live = GunConfig::For(gunID).ammo) *live = it->CurrentAmmo;
  return true;
}

int UpgradeTracks::PlayerIndex(int playerID) {
  const auto& players = SaveDataPlayer::playerContainer.players;
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].PlayerID == playerID) return static_cast<int>(i);
  return -1;
}

// The index found in the player records is also used in `base`, so both lists must hold the
// characters in the same order; the bounds check only catches a base list that is too short.
bool UpgradeTracks::ApplyHPStep(int percent, int playerID, const DataBaseCharacter& base) {
  int i = PlayerIndex(playerID);
  if (i < 0 || i >= static_cast<int>(base.basePlayers.size())) return false;
  PlayerData& record = SaveDataPlayer::playerContainer.players[i];
  record.Health = NumberIncreased(base.basePlayers[i].BaseHealth, percent);
  SaveDataPlayer::SaveOveridePlayer(SaveDataPlayer::playerContainer);
  return true;
}

// The character and the step number select which value changes. Character 3 has no branch, so its
// steps alter no value, yet the records are saved and the result is true. A later step on the same
// value replaces the earlier one: for character 1, step 4 overwrites the damage set by step 1, so
// its percent must be the total increase.
bool UpgradeTracks::ApplySkillStep(int step, int percent, int playerID, const DataBaseCharacter& base) {
  int i = PlayerIndex(playerID);
  if (i < 0 || i >= static_cast<int>(base.basePlayers.size())) return false;
  PlayerData& record = SaveDataPlayer::playerContainer.players[i];
  const BasePlayerData& b = base.basePlayers[i];
  auto damage = [&] { record.DamageSkill = static_cast<int>(NumberIncreased(b.BaseDamageSkill, percent)); };
  auto radius = [&] { record.SkillRadius = NumberIncreased(b.BaseSkillRadius, percent); };
  auto duration = [&] { record.SkillDuration = NumberIncreased(b.BaseSkillDuration, percent); };
  // The cooldown is stored as a whole number of seconds, truncated.
  auto cooldown = [&] { record.CoolDownSkill = std::trunc(NumberDecrease(b.BaseCoolDownSkill, percent)); };
  if (playerID == 1) {
    switch (step) {
      case 1:
      case 4:
        damage();
        break;
      case 2:
        radius();
        break;
      case 3:
      case 5:
        duration();
        break;
      default:
        break;
    }
  } else if (playerID == 2) {
    switch (step) {
      case 1:
      case 3:
        cooldown();
        break;
      case 2:
      case 4:
        duration();
        break;
      default:
        break;  // step 5 makes the skill heal; no value changes
    }
  }
  SaveDataPlayer::SaveOveridePlayer(SaveDataPlayer::playerContainer);
  return true;
}

// Brings freshly loaded base records up to the reached steps. Counter n picks entry n of a track;
// entry 0 is the state before upgrades, so a counter of 0 is skipped, and one past the end of a
// gun, ammunition or health list applies nothing.
void UpgradeTracks::ReapplyStepCounters(const engine::Resources& resources) {
  AmmoUpgradeContainer ammo = LoadAmmoTrack(resources);
  for (const GunTrack& gun : kGuns) {
    GunUpgradeContainer track = LoadGunTrack(resources, gun.gunID);
    if (int n = DamageSteps(gun.gunID); n > 0 && n < static_cast<int>(track.listGunUpgrade.size()))
      ApplyGunStep(track.listGunUpgrade[n], gun.gunID);
    // Without this, AmmoSteps would report the maximum for gun 1, which has no counter, and raise
    // its capacity.
    if (!gun.ammoCounter) continue;
    if (int n = AmmoSteps(gun.gunID); n > 0 && n < static_cast<int>(ammo.listAmmoUpgrade.size()))
      ApplyAmmoStep(ammo.listAmmoUpgrade[n].PercentIncrease, gun.gunID);
  }
  HPPlayerUpgradeContainer hp = LoadHPTrack(resources);
  DataBaseCharacter base = LoadBaseCharacters(resources);
  for (const CharacterTrack& c : kCharacters) {
    if (int n = HPSteps(c.playerID); n > 0 && n < static_cast<int>(hp.hpCharacterUpgrade.size()))
      ApplyHPStep(hp.hpCharacterUpgrade[n].PercentIncrease, c.playerID, base);
    DataSkillUpgradeCharacter skill = LoadSkillTrack(resources, c.playerID);
    // A skill counter past the list is cut to the last entry instead of being skipped. An empty
    // list gives -1, so the loop does not run.
    int n = std::min(SkillSteps(c.playerID), static_cast<int>(skill.listDataSkill.size()) - 1);
    // Steps are replayed in order because they change different values; applying only the last
    // would lose the others. With n = 3, character 1 gets its damage, radius and duration.
    for (int k = 1; k <= n; ++k) ApplySkillStep(k, skill.listDataSkill[k].PercentIncrease, c.playerID, base);
  }
}

// Puts the records back to base values in memory and in the cache. The step counters are left as
// they are, so ReapplyStepCounters would bring the upgrades back unless they are cleared too.
void UpgradeTracks::ResetRecords(const engine::Resources& resources) {
  for (game::Gun& record : SaveDataGun::gunContainer.guns) {
    GunUpgradeContainer track = LoadGunTrack(resources, record.GunID);
    if (track.listGunUpgrade.empty()) continue;
    // This finds the same record again and assigns it in place; the list is not resized, so the
    // loop stays valid.
    ApplyGunStep(track.listGunUpgrade[0], record.GunID);
  }
  for (AmmoData& record : SaveDataAmmo::ammoDataContainer.ammos) ApplyAmmoStep(0, record.GunID);
  DataBaseCharacter base = LoadBaseCharacters(resources);
  auto& players = SaveDataPlayer::playerContainer.players;
  for (std::size_t i = 0; i < players.size() && i < base.basePlayers.size(); ++i) {
    if (players[i].PlayerID < 1 || players[i].PlayerID > 3) continue;
    const BasePlayerData& b = base.basePlayers[i];
    // The name is carried over from the current record because BasePlayerData has none.
    players[i] = {b.PlayerID,        players[i].Name,   b.BaseHealth,        b.BaseSpeed,
                  b.BaseDamageSkill, b.BaseSkillRadius, b.BaseSkillDuration, b.BaseCoolDownSkill};
  }
  SaveDataPlayer::SaveOveridePlayer(SaveDataPlayer::playerContainer);
}

}  // namespace game
