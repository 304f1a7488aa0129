#pragma once
// Reading and writing the data-file containers as JSON.
//
// A file is one object whose single member is the container's list; each list
// element is an object carrying the record's fields by name. Reading: members
// missing from a record (or null) take the zero value, members with other names
// are ignored; a member of the wrong kind (text where a number belongs, 2.5 for
// a whole number, numbers beyond the 32-bit range), a missing or non-array list
// and text that is not JSON are faults, reported with where they are.
// Writing gives the same shape, pretty-printed, fields in declaration order.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/Containers.h"

namespace game {

/// One field of a record: its JSON member name and where it lives.
template <class R>
struct Field {
  const char* name;
  std::variant<int R::*, float R::*, std::string R::*> member;
};

/// The fields of each record, in file order.
template <class R>
struct RecordFields;

/// Per container: its record type and its list member.
template <class C>
struct ContainerInfo;

#define SALVO_CONTAINER(C, R, LIST)                \
  template <>                                      \
  struct ContainerInfo<C> {                        \
    using Record = R;                              \
    static constexpr const char* listName = #LIST; \
    static constexpr auto list = &C::LIST;         \
  };
SALVO_CONTAINER(GunsContainer, Gun, guns)
SALVO_CONTAINER(PlayersContainer, PlayerData, players)
SALVO_CONTAINER(EnemyContainer, EnemyData, enemys)
SALVO_CONTAINER(AmmoContainer, AmmoData, ammos)
SALVO_CONTAINER(GunUpgradeContainer, GunUpgrade, listGunUpgrade)
SALVO_CONTAINER(AmmoUpgradeContainer, Ammo, listAmmoUpgrade)
SALVO_CONTAINER(HPPlayerUpgradeContainer, HPPlayerUpgradeData, hpCharacterUpgrade)
SALVO_CONTAINER(DataSkillUpgradeCharacter, SkillCharacterData, listDataSkill)
SALVO_CONTAINER(DataBaseCharacter, BasePlayerData, basePlayers)
#undef SALVO_CONTAINER

// ---- the fields of each record, in file order ----
template <>
struct RecordFields<Gun> {
  static inline const std::vector<Field<Gun>> list = {{"GunID", &Gun::GunID},
                                                      {"GunName", &Gun::GunName},
                                                      {"FireRate", &Gun::FireRate},
                                                      {"SpeedBullet", &Gun::SpeedBullet},
                                                      {"DamageBullet", &Gun::DamageBullet}};
};
template <>
struct RecordFields<PlayerData> {
  static inline const std::vector<Field<PlayerData>> list = {{"PlayerID", &PlayerData::PlayerID},
                                                             {"Name", &PlayerData::Name},
                                                             {"Health", &PlayerData::Health},
                                                             {"Speed", &PlayerData::Speed},
                                                             {"DamageSkill", &PlayerData::DamageSkill},
                                                             {"SkillRadius", &PlayerData::SkillRadius},
                                                             {"SkillDuration", &PlayerData::SkillDuration},
                                                             {"CoolDownSkill", &PlayerData::CoolDownSkill}};
};
template <>
struct RecordFields<BasePlayerData> {
  static inline const std::vector<Field<BasePlayerData>> list = {
      {"PlayerID", &BasePlayerData::PlayerID},
      {"BaseHealth", &BasePlayerData::BaseHealth},
      {"BaseSpeed", &BasePlayerData::BaseSpeed},
      {"BaseDamageSkill", &BasePlayerData::BaseDamageSkill},
      {"BaseSkillRadius", &BasePlayerData::BaseSkillRadius},
      {"BaseSkillDuration", &BasePlayerData::BaseSkillDuration},
      {"BaseCoolDownSkill", &BasePlayerData::BaseCoolDownSkill}};
};
template <>
struct RecordFields<EnemyData> {
  static inline const std::vector<Field<EnemyData>> list = {
      {"EnemyID", &EnemyData::EnemyID},         {"NameEnemy", &EnemyData::NameEnemy},
      {"HealthEnemy", &EnemyData::HealthEnemy}, {"SpeedEnemy", &EnemyData::SpeedEnemy},
      {"DamageEnemy", &EnemyData::DamageEnemy}, {"DamageBullet", &EnemyData::DamageBullet},
      {"SpeedBullet", &EnemyData::SpeedBullet}};
};
template <>
struct RecordFields<AmmoData> {
  static inline const std::vector<Field<AmmoData>> list = {{"GunID", &AmmoData::GunID},
                                                           {"BaseAmmo", &AmmoData::BaseAmmo},
                                                           {"CurrentAmmo", &AmmoData::CurrentAmmo}};
};
template <>
struct RecordFields<GunUpgrade> {
  static inline const std::vector<Field<GunUpgrade>> list = {
      {"NoUpgrade", &GunUpgrade::NoUpgrade},     {"Price", &GunUpgrade::Price},
      {"UpgradeInfo", &GunUpgrade::UpgradeInfo}, {"DamageBullet", &GunUpgrade::DamageBullet},
      {"SpeedBullet", &GunUpgrade::SpeedBullet}, {"FireRate", &GunUpgrade::FireRate}};
};
// The three percentage tracks share one shape; only the skill track spells its
// step field differently.
template <class R>
inline std::vector<Field<R>> PercentStepFields(int R::*step, const char* stepName) {
  return {{stepName, step},
          {"Price", &R::Price},
          {"UpgradeInfo", &R::UpgradeInfo},
          {"PercentIncrease", &R::PercentIncrease}};
}
template <>
struct RecordFields<Ammo> {
  static inline const std::vector<Field<Ammo>> list = PercentStepFields(&Ammo::NoUpgrade, "NoUpgrade");
};
template <>
struct RecordFields<HPPlayerUpgradeData> {
  static inline const std::vector<Field<HPPlayerUpgradeData>> list =
      PercentStepFields(&HPPlayerUpgradeData::NoUpgrade, "NoUpgrade");
};
template <>
struct RecordFields<SkillCharacterData> {
  static inline const std::vector<Field<SkillCharacterData>> list =
      PercentStepFields(&SkillCharacterData::NoUgrade, "NoUgrade");
};

/// Parses `text` into `out`. On a fault returns false, leaves `out` as it was
/// and sets `error` to where the fault is ("guns[3].DamageBullet: expected a
/// whole number, got 2.5", "line 4, column 9: ...").
template <class C>
bool ReadContainer(std::string_view text, C& out, std::string& error);

/// The container as pretty-printed JSON (indented, one member per line).
template <class C>
std::string WriteContainer(const C& container);

}  // namespace game
