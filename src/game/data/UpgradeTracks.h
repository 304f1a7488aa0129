#pragma once
// The upgrade tracks and what a bought step does to the records.
//
// Each gun has a damage track, the guns with limited rounds share the
// ammunition track, the characters share the health track and each has a skill
// track. A track is read from its cached copy in the store (the resource file
// is copied there the first time). The number of steps bought is a counter per
// base gun and per character; a plus gun shares its base gun's counters.
//
// The records changed by steps are written back to their caches. Because the
// data loader copies the resource files over those caches at every launch,
// ReapplyStepCounters derives the records again from the stored counters, so a
// step bought once stays in force after a restart.

#include <string>

#include "game/data/Containers.h"

namespace engine {
class Resources;
}

namespace game {

/// One gun of the upgrade table.
struct GunTrack {
  int gunID;
  const char* path;           ///< the damage track's resource path
  const char* cacheKey;       ///< its cached copy
  const char* damageCounter;  ///< steps bought, shared with the plus or base gun
  const char* ammoCounter;    ///< null for gun M, whose rounds never run out
  const char* name;           ///< "GunS"
  int baseGunID;              ///< the base gun of a plus gun, the gun itself otherwise
};

/// One character of the upgrade table.
struct CharacterTrack {
  int playerID;
  const char* name;  ///< "Meii"
  const char* hpCounter;
  const char* skillCounter;
  const char* skillPath;
  const char* skillCacheKey;
};

class UpgradeTracks {
 public:
  static constexpr int kMaxGunSteps = 10;  ///< damage, ammunition and health tracks
  static constexpr int kMaxSkillSteps = 5;
  static constexpr const char* ammoPath = "Data/Upgrade/Guns/ammo";
  static constexpr const char* ammoCacheKey = "AmmoUpgrade";
  static constexpr const char* hpPath = "Data/Upgrade/Characters/HPCharacterUpgradeData";
  static constexpr const char* hpCacheKey = "HPCharacterUpgrade";
  static constexpr const char* basePath = "Data/Base/BasePlayers";
  static constexpr const char* baseCacheKey = "BaseDataPlayer";

  /// The gun `gunID` (1 to 11) or the character `playerID` (1 to 3); null otherwise.
  static const GunTrack* Gun(int gunID);
  static const CharacterTrack* Character(int playerID);
  /// The other gun sharing the counters of `gunID` (S for S plus, S plus for S); 0 for M.
  static int SiblingGun(int gunID);

  /// A track through its cache key: the stored text when there is one, else
  /// the resource file's text, which is stored first. Empty on a fault (the
  /// files are checked at launch, so a fault means damaged storage).
  static GunUpgradeContainer LoadGunTrack(const engine::Resources& resources, int gunID);
  static AmmoUpgradeContainer LoadAmmoTrack(const engine::Resources& resources);
  static HPPlayerUpgradeContainer LoadHPTrack(const engine::Resources& resources);
  static DataSkillUpgradeCharacter LoadSkillTrack(const engine::Resources& resources, int playerID);
  static DataBaseCharacter LoadBaseCharacters(const engine::Resources& resources);

  /// The stored counters, clamped to 0 .. the track's length.
  static int DamageSteps(int gunID);
  static int AmmoSteps(int gunID);  ///< gun M: the full count (nothing to buy)
  static int HPSteps(int playerID);
  static int SkillSteps(int playerID);

  // The effect formulas; percentages are of the base value, never compounded.
  static int NumberAmmoIncreased(int baseAmmo, int percent);
  static float NumberIncreased(float base, int percent);
  static float NumberDecrease(float base, int percent);

  /// Damage step `step` of gun `gunID` into the live stats and the gun record
  /// (first match), written back to the cache. False when the track lacks it.
  static bool ApplyGunStep(const GunUpgrade& step, int gunID);
  /// Capacity `BaseAmmo` + the step's share into the ammunition record and the
  /// live stats, written back. False when the gun has no ammunition record.
  static bool ApplyAmmoStep(int percent, int gunID);
  /// Health = base + share of base for the character record, written back.
  static bool ApplyHPStep(int percent, int playerID, const DataBaseCharacter& base);
  /// Skill step `step` (1 to 5) of the character: the one value that step
  /// raises, from the base record at the same list position; written back.
  static bool ApplySkillStep(int step, int percent, int playerID, const DataBaseCharacter& base);

  /// Derives every upgraded record from the stored counters (after the data
  /// loader put the resource files back into the caches).
  static void ReapplyStepCounters(const engine::Resources& resources);
  /// Every gun, ammunition and character record back to its base values, in
  /// memory, in the caches and in the live stats (clear-data; the counters are
  /// deleted with the rest of the store).
  static void ResetRecords(const engine::Resources& resources);

 private:
  static int PlayerIndex(int playerID);
};

}  // namespace game
