#pragma once
// The game-design records of the data files. Each is a plain record whose JSON
// member names are its field names, in this order (see RecordFields in DataJson.h).
// Integers are 32-bit signed, reals 32-bit floats, texts UTF-8.

#include <string>

namespace game {

/// One gun's base combat values.
struct Gun {
  int GunID = 0;
  std::string GunName;
  float FireRate = 0;  ///< seconds between shots
  float SpeedBullet = 0;
  int DamageBullet = 0;
  bool operator==(const Gun&) const = default;
};

/// One character's current values (base values as raised by upgrades).
struct PlayerData {
  int PlayerID = 0;
  std::string Name;
  float Health = 0;
  float Speed = 0;
  int DamageSkill = 0;
  float SkillRadius = 0;
  float SkillDuration = 0;
  float CoolDownSkill = 0;
  bool operator==(const PlayerData&) const = default;
};

/// A character's values before any upgrade.
struct BasePlayerData {
  int PlayerID = 0;
  float BaseHealth = 0;
  float BaseSpeed = 0;
  int BaseDamageSkill = 0;
  float BaseSkillRadius = 0;
  float BaseSkillDuration = 0;
  float BaseCoolDownSkill = 0;
  bool operator==(const BasePlayerData&) const = default;
};

/// One enemy kind's values.
struct EnemyData {
  int EnemyID = 0;
  std::string NameEnemy;
  float HealthEnemy = 0;
  float SpeedEnemy = 0;
  int DamageEnemy = 0;
  int DamageBullet = 0;
  float SpeedBullet = 0;
  bool operator==(const EnemyData&) const = default;
};

/// Ammunition capacity of one gun.
struct AmmoData {
  int GunID = 0;
  int BaseAmmo = 0;
  int CurrentAmmo = 0;  ///< BaseAmmo raised by the reached ammunition step
  bool operator==(const AmmoData&) const = default;
};

/// One step of a gun's damage track; its values are absolute.
struct GunUpgrade {
  int NoUpgrade = 0;
  int Price = 0;
  std::string UpgradeInfo;
  int DamageBullet = 0;
  float SpeedBullet = 0;
  float FireRate = 0;
  bool operator==(const GunUpgrade&) const = default;
};

/// One step of the shared ammunition track.
struct Ammo {
  int NoUpgrade = 0;
  int Price = 0;
  std::string UpgradeInfo;
  int PercentIncrease = 0;
  bool operator==(const Ammo&) const = default;
};

/// One step of the shared character-health track.
struct HPPlayerUpgradeData {
  int NoUpgrade = 0;
  int Price = 0;
  std::string UpgradeInfo;
  int PercentIncrease = 0;
  bool operator==(const HPPlayerUpgradeData&) const = default;
};

/// One step of a character's skill track (its step field is spelled NoUgrade).
struct SkillCharacterData {
  int NoUgrade = 0;
  int Price = 0;
  std::string UpgradeInfo;
  int PercentIncrease = 0;
  bool operator==(const SkillCharacterData&) const = default;
};

}  // namespace game
