/*
 * Holds the table of data files and checks, reformats or describes their content by kind. A
 * DataKind known only at run time is turned into a container type by the switches in ReadAs and
 * FieldNames, so a new kind needs a case in both. From there, ContainerInfo gives the list member
 * and record type, and RecordFields the field names. Faults travel as text, and an empty string
 * means success.
 */
#include "game/data/DataFiles.h"

#include "engine/resources/Resources.h"
#include "game/data/DataJson.h"

namespace game {

const std::vector<DataFile>& AllDataFiles() {
  // The optional last number is the track's highest step, and step 0 counts as well: 10 calls for
  // at least 11 records, 5 for at least 6. The list is built on the first call and lives until the
  // program ends, so pointers into it stay valid.
  static const std::vector<DataFile> files = {
      {"Data/guns", "GunData", DataKind::Guns},
      {"Data/players", "PlayerData", DataKind::Players},
      {"Data/enemys", "EnemysData", DataKind::Enemys},
      {"Data/AmmoData", "AmmoData", DataKind::AmmoData},
      {"Data/Upgrade/Guns/guns_m", "GunMUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_s", "GunSUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_s_plus", "GunSPlusUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_f", "GunFUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_f_plus", "GunFPlusUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_c", "GunCUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_c_plus", "GunCPlusUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_l", "GunLUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_l_plus", "GunLPlusUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_h", "GunHUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/guns_h_plus", "GunHPlusUpGrade", DataKind::GunUpgrade, 10},
      {"Data/Upgrade/Guns/ammo", "AmmoUpgrade", DataKind::AmmoUpgrade, 10},
      {"Data/Upgrade/Characters/HPCharacterUpgradeData", "HPCharacterUpgrade", DataKind::HPUpgrade, 10},
      {"Data/Upgrade/Characters/Meii", "DataSkillUpgradeCharacterMeii", DataKind::SkillUpgrade, 5},
      {"Data/Upgrade/Characters/Gordon", "DataSkillUpgradeCharacterGordon", DataKind::SkillUpgrade, 5},
      {"Data/Upgrade/Characters/Sia", "DataSkillUpgradeCharacterSia", DataKind::SkillUpgrade, 5},
      {"Data/Base/BasePlayers", "BaseDataPlayer", DataKind::BaseCharacters},
  };
  return files;
}

const DataFile* FindDataFile(const std::string& path) {
  // The whole path must match exactly, as written in the table; an unknown path gives null.
  for (const DataFile& f : AllDataFiles())
    if (path == f.path) return &f;
  return nullptr;
}

namespace {

// Reads `text` as container C; returns "" or the fault, and the list's length.
template <class C>
std::string Read(const std::string& text, std::size_t& length, std::string* pretty = nullptr) {
  C container;
  std::string error;
  if (!ReadContainer(text, container, error)) return error;
  // Both outputs are written only after a successful read; on a fault they keep what the caller
  // put there.
  length = (container.*ContainerInfo<C>::list).size();
  if (pretty) *pretty = WriteContainer(container);
  return {};
}

template <class C>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  // The names come from the static field list, in its order, so no data file has to be read.
  for (const auto& field : RecordFields<typename ContainerInfo<C>::Record>::list) names.push_back(field.name);
  return names;
}

std::string ReadAs(DataKind kind, const std::string& text, std::size_t& length, std::string* pretty) {
  switch (kind) {
    case DataKind::Guns:
      return Read<GunsContainer>(text, length, pretty);
    case DataKind::Players:
      return Read<PlayersContainer>(text, length, pretty);
    case DataKind::Enemys:
      return Read<EnemyContainer>(text, length, pretty);
    case DataKind::AmmoData:
      return Read<AmmoContainer>(text, length, pretty);
    case DataKind::GunUpgrade:
      return Read<GunUpgradeContainer>(text, length, pretty);
    case DataKind::AmmoUpgrade:
      return Read<AmmoUpgradeContainer>(text, length, pretty);
    case DataKind::HPUpgrade:
      return Read<HPPlayerUpgradeContainer>(text, length, pretty);
    case DataKind::SkillUpgrade:
      return Read<DataSkillUpgradeCharacter>(text, length, pretty);
    case DataKind::BaseCharacters:
      return Read<DataBaseCharacter>(text, length, pretty);
  }
  // Reached only by a value outside the listed kinds, such as one cast from an integer.
  return "unknown kind of data file";
}

}  // namespace

std::string CheckDataFile(const engine::Resources& resources, const DataFile& file) {
  engine::TextAsset asset = resources.LoadText(file.path);
  if (!asset.found) return "data file " + asset.file + ": " + asset.error;
  std::size_t length = 0;
  std::string fault = ReadAs(file.kind, asset.text, length, nullptr);
  // The count is tested only after a clean parse, since `length` is not filled in otherwise. With
  // `steps` 10, a list of 10 records fails (10 < 11), while 11 or more pass. Testing `steps > 0`
  // first also keeps a negative value from turning into a huge unsigned one.
  if (fault.empty() && file.steps > 0 && length < static_cast<std::size_t>(file.steps) + 1)
    fault = "the track holds " + std::to_string(length) + " elements, it needs steps 0 to " +
            std::to_string(file.steps);
  return fault.empty() ? std::string() : "data file " + asset.file + ": " + fault;
}

std::string CheckAllDataFiles(const engine::Resources& resources) {
  // Stops at the first fault in table order, so later files are not looked at until that one is
  // mended.
  for (const DataFile& file : AllDataFiles())
    if (std::string fault = CheckDataFile(resources, file); !fault.empty()) return fault;
  return {};
}

std::string Reformat(DataKind kind, const std::string& text, std::string& error) {
  std::size_t length = 0;
  std::string pretty;
  // On a fault the result is an empty string and `error` says why; on success any earlier text in
  // `error` is cleared.
  error = ReadAs(kind, text, length, &pretty);
  return pretty;
}

std::vector<std::string> FieldNames(DataKind kind) {
  switch (kind) {
    case DataKind::Guns:
      return NamesOf<GunsContainer>();
    case DataKind::Players:
      return NamesOf<PlayersContainer>();
    case DataKind::Enemys:
      return NamesOf<EnemyContainer>();
    case DataKind::AmmoData:
      return NamesOf<AmmoContainer>();
    case DataKind::GunUpgrade:
      return NamesOf<GunUpgradeContainer>();
    case DataKind::AmmoUpgrade:
      return NamesOf<AmmoUpgradeContainer>();
    case DataKind::HPUpgrade:
      return NamesOf<HPPlayerUpgradeContainer>();
    case DataKind::SkillUpgrade:
      return NamesOf<DataSkillUpgradeCharacter>();
    case DataKind::BaseCharacters:
      return NamesOf<DataBaseCharacter>();
  }
  // An unlisted kind gives an empty list and no error, unlike ReadAs.
  return {};
}

}  // namespace game
