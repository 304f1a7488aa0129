/*
 * Runs the design commands on the data files. RunCommand picks the branch: check and list go over
 * the file table, show prints one file through Reformat, and set hands over to EditField, which
 * checks the file before and after the change and then overwrites it. The load commands open a
 * store, bind it to CacheGame, run one of the Load methods on a GameDesig object and unbind again
 * before the store closes. Those methods fill the shared containers of the SaveData classes, which
 * the Find methods read, so a Find call finds records once the matching load has run.
 */
#include "game/data/GameDesig.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/base/GunID.h"
#include "game/data/DataFiles.h"
#include "game/data/LoadDataManager.h"
#include "game/data/SaveDataEnemy.h"
#include "game/data/SaveDataGun.h"
#include "game/data/SaveDataPlayer.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GunConfig.h"

namespace game {

namespace fs = std::filesystem;

// The log and the resources are kept as references and must outlive this object. The data path
// serves just as text for the line LoadGun logs.
GameDesig::GameDesig(engine::Log& log, const engine::Resources& resources, std::string dataPath)
    : log_(log), resources_(resources), dataPath_(std::move(dataPath)) {}

void GameDesig::LoadGun() {
  // Load returns a fault text, and an empty one means the container can be read.
  if (std::string fault = SaveDataGun::Load(resources_, SaveDataGun::gunsDataPath); !fault.empty()) {
    log_.Error(fault);
    return;
  }
  log_.Info("Load success, number gun loaded: " + std::to_string(SaveDataGun::gunContainer.guns.size()));
  log_.Info(resources_.assetRoot() + " " + dataPath_);
  // InitGuns writes the stats of the guns it is given and no others, so passing a filtered copy
  // leaves the rest of the guns as they are. The shared container still holds every record.
  GunsContainer firstEight;
  for (const Gun& gun : SaveDataGun::gunContainer.guns)
    if (gun.GunID >= GUN_M && gun.GunID <= GUN_L_Plus) firstEight.guns.push_back(gun);
  // InitGuns would log "arr gun is null" for an empty container, so it is not called when no gun
  // falls in the range.
  if (!firstEight.guns.empty()) LoadDataManager::InitGuns(firstEight, log_);
}

void GameDesig::LoadEnemy() {
  if (std::string fault = SaveDataEnemy::Load(resources_, SaveDataEnemy::dataPath); !fault.empty()) {
    log_.Error(fault);
    return;
  }
  log_.Info("Load success, number enemy loaded: " +
            std::to_string(SaveDataEnemy::enemyContainer.enemys.size()));
}

void GameDesig::LoadPlayer() {
  if (std::string fault = SaveDataPlayer::Load(resources_, SaveDataPlayer::dataPath); !fault.empty()) {
    log_.Error(fault);
    log_.Info("Data is null");
    return;
  }
  log_.Info("Load success, number player loaded: " +
            std::to_string(SaveDataPlayer::playerContainer.players.size()));
}

// The result carries the asked number even when no record has it; idIsExits then stays false and
// the other values keep their defaults. gunData points at the shared container itself, so changes
// made through it reach the held data, while changes to the copied fields do not.
GameDesig::Gun2 GameDesig::FindGun2(int gunID) {
  Gun2 copy;
  copy.gunData = &SaveDataGun::gunContainer;
  copy.gunID = gunID;
  if (const Gun* g = FindGun(SaveDataGun::gunContainer, gunID)) {
    copy.idIsExits = true;
    // A number outside the known range leaves typeGun at GUN_M rather than casting to a value
    // without a name.
    if (gunID >= kFirstGunID && gunID <= kLastGunID) copy.typeGun = static_cast<Gun2::Guns>(gunID);
    copy.gunName = g->GunName;
    copy.fireRate = g->FireRate;
    copy.speedBullet = g->SpeedBullet;
    copy.damageBullet = g->DamageBullet;
  }
  return copy;
}

GameDesig::Enemy GameDesig::FindEnemy2(int enemyID) {
  Enemy copy;
  copy.enemyData = &SaveDataEnemy::enemyContainer;
  copy.enemyID = enemyID;
  if (const EnemyData* e = FindEnemy(SaveDataEnemy::enemyContainer, enemyID)) {
    copy.idIsExits = true;
    // 0 to 6 are the values NameEnemy names, Spider to FlyBomber. A record with another number is
    // still copied, but enemyName stays at Spider.
    if (enemyID >= 0 && enemyID <= 6) copy.enemyName = static_cast<Enemy::NameEnemy>(enemyID);
    copy.nameEnemy = e->NameEnemy;
    copy.healthEnemy = e->HealthEnemy;
    copy.speedEnemy = e->SpeedEnemy;
    copy.damageEnemy = e->DamageEnemy;
    copy.damageBullet = e->DamageBullet;
    copy.speedBullet = e->SpeedBullet;
  }
  return copy;
}

// Like the other two lookups, it copies the values out and leaves playerData pointing at the
// shared container.
GameDesig::Player GameDesig::FindPlayer2(int playerID) {
  Player copy;
  copy.playerData = &SaveDataPlayer::playerContainer;
  copy.playerID = playerID;
  if (const PlayerData* p = FindPlayer(SaveDataPlayer::playerContainer, playerID)) {
    copy.idIsExits = true;
    copy.namePlayer = p->Name;
    copy.healthPlayer = p->Health;
    copy.speedPlayer = p->Speed;
    copy.damageSkill = p->DamageSkill;
    copy.skillRadius = p->SkillRadius;
    copy.skillDuration = p->SkillDuration;
  }
  return copy;
}

namespace {

// A folder of its own under the system's temporary directory, removed with
// what is in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "salvo-design-XXXXXX").string();
    // mkdtemp creates the folder and puts its real name over the X's in `pattern`. When it fails,
    // path_ stays empty, which the caller has to test and the destructor takes as nothing to
    // remove.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code form is used because an exception must not leave a destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Goes to `out` for help, and to `err` after the fault text for wrong arguments or an unknown
// command.
constexpr const char* kUsage =
    "usage: salvo --design COMMAND [ARGS...]\n"
    "  load-guns | load-enemy | load-player   load a core data file as the game does and report it\n"
    "                                         (cached into the store of --data-dir, else a scratch one)\n"
    "  check                                  check every data file\n"
    "  list                                   list the data files\n"
    "  show PATH                              print a data file (PATH as \"Data/guns\")\n"
    "  set PATH INDEX FIELD VALUE             change one field of record INDEX and write the file back\n";

// The indentation the file was written with: the spaces before its second line.
int IndentOf(const std::string& text) {
  // For a text that starts "{", newline, four spaces and a quote, `line` is 1 and `first` is 6,
  // giving 6 - 1 - 1 = 4. A file on one line, or one whose second line does not start with a
  // space, gets 4 as well.
  std::size_t line = text.find('\n');
  if (line == std::string::npos) return 4;
  std::size_t first = text.find_first_not_of(' ', line + 1);
  return first == std::string::npos || first == line + 1 ? 4 : static_cast<int>(first - line - 1);
}

// Sets `field` of record `index` in the data file `file` to `value` (a number
// when it reads as one, else a text) and writes the file back as it was written
// but for that one value: its other numbers keep their form (14 stays 14, 0.5
// stays 0.5), its keys their order, its indentation its width. The edited file
// must still read as records. Returns "" or the fault.
std::string EditField(const engine::Resources& resources, const DataFile& file, const std::string& indexText,
                      const std::string& field, const std::string& value) {
  engine::TextAsset asset = resources.LoadText(file.path);
  if (!asset.found) return asset.file + ": " + asset.error;
  std::vector<std::string> names = FieldNames(file.kind);
  if (std::find(names.begin(), names.end(), field) == names.end())
    return "no field '" + field + "' in " + file.path;
  std::string error;
  // Called for its check alone; the text it returns is dropped. It must come before the parse
  // below, which has no handler for the exception that broken JSON would throw.
  Reformat(file.kind, asset.text, error);
  if (!error.empty()) return asset.file + ": " + error;
  // The ordered type keeps the keys in file order, and the raw tree keeps members that the record
  // type does not know, which a round trip through the container would lose.
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(asset.text);
  if (root.empty() || !root.begin().value().is_array())
    return asset.file + ": the file holds no list of records";
  auto& list = root.begin().value();
  std::size_t index = 0;
  try {
    // Text with no number at its start throws and is reported below. "-1" does not throw but wraps
    // to a huge value, which the size test then refuses.
    index = std::stoul(indexText);
  } catch (...) {
    return "record index '" + indexText + "' is not a number";
  }
  if (index >= list.size())
    return "record index " + indexText + " is beyond the list (" + std::to_string(list.size()) + ")";
  // With exceptions turned off, text that is not JSON gives a discarded value, which is not a
  // number. So 12 is stored as a number, while Rifle and true are stored as texts.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value, nullptr, false);
  list[index][field] = parsed.is_number() ? parsed : nlohmann::ordered_json(value);
  // The edited tree is read as records once more, so a text put in a number field is refused while
  // the file on disk is still untouched.
  Reformat(file.kind, root.dump(), error);
  if (!error.empty()) return "the new value does not fit: " + error;
  // Opening with trunc empties the file at once, so every check has to be done by now. If the file
  // cannot be opened, the stream tests false below and the fault is returned.
  std::ofstream outFile(asset.file, std::ios::binary | std::ios::trunc);
  outFile << root.dump(IndentOf(asset.text)) << "\n";
  return outFile ? std::string() : "cannot write " + asset.file;
}

}  // namespace

int GameDesig::RunCommand(const std::vector<std::string>& args, const std::string& assetsDir,
                          const std::string& dataDir, std::FILE* out, std::FILE* err) {
  // Without arguments the command is empty and ends at the unknown-command fault. The reference
  // keeps the temporary string alive until the function returns.
  const std::string& command = args.empty() ? std::string() : args[0];
  engine::Resources resources(assetsDir);
  // Returns 1, so that a branch can report and leave in one statement.
  auto fail = [&](const std::string& text) {
    std::fprintf(err, "salvo: %s\n", engine::Printable(text).c_str());
    return 1;
  };
  if (command == "help") return std::fputs(kUsage, out), 0;
  // The prefix test covers any command starting with "load-", so a misspelt one with extra
  // arguments is told about the arguments first.
  const bool takesNoArguments = command == "check" || command == "list" || command.rfind("load-", 0) == 0;
  if (takesNoArguments && args.size() > 1)
    return fail("'" + command + "' takes no arguments (options such as --data-dir go before --design)");
  if (command == "check") {
    if (std::string fault = CheckAllDataFiles(resources); !fault.empty()) return fail(fault);
    std::fprintf(out, "all %zu data files are good\n", AllDataFiles().size());
    return 0;
  }
  if (command == "list") {
    for (const DataFile& f : AllDataFiles()) std::fprintf(out, "%-48s cached under %s\n", f.path, f.cacheKey);
    return 0;
  }
  if (command == "show" || command == "set") {
    // The counts include the command itself: show and PATH make 2; set, PATH, INDEX, FIELD and
    // VALUE make 5.
    if (args.size() != (command == "show" ? 2u : 5u)) return fail(std::string("wrong arguments\n") + kUsage);
    const DataFile* file = FindDataFile(args[1]);
    if (!file) return fail("no data file '" + args[1] + "' (see --design list)");
    if (command == "set") {
      if (std::string fault = EditField(resources, *file, args[2], args[3], args[4]); !fault.empty())
        return fail(fault);
      std::fprintf(out, "%s: record %s %s = %s\n", file->path, args[2].c_str(), args[3].c_str(),
                   args[4].c_str());
      return 0;
    }
    engine::TextAsset asset = resources.LoadText(file->path);
    if (!asset.found) return fail(asset.file + ": " + asset.error);
    std::string error;
    // What is shown is the file as the game reads it: members unknown to the record are left out
    // and missing ones appear with their zero value.
    std::string pretty = Reformat(file->kind, asset.text, error);
    if (!error.empty()) return fail(asset.file + ": " + error);
    std::fprintf(out, "%s\n", pretty.c_str());
    return 0;
  }
  if (command != "load-guns" && command != "load-enemy" && command != "load-player")
    return fail("unknown design command '" + command + "'\n" + kUsage);

  // The loads write the cached copies as the game's start does: into the store
  // of the data folder given (which must exist), else into a scratch store that
  // goes when the command ends, so that no player's progress is touched unasked.
  std::string folder = dataDir;
  // Declared before the store, so that on every return the store is destroyed first and the folder
  // removed after it.
  std::unique_ptr<ScratchFolder> scratch;
  if (folder.empty()) {
    scratch = std::make_unique<ScratchFolder>();
    if (scratch->path().empty()) return fail("cannot make a scratch folder for the store");
    folder = scratch->path();
    std::fprintf(out, "no --data-dir: the cached copies go to a scratch store and are not kept\n");
  }
  engine::Log log;
  // The Load methods report their counts at Info level, so the console has to let that level
  // through.
  log.SetConsoleLevel(engine::LogLevel::Info);
  std::string error;
  std::unique_ptr<engine::Store> store = engine::Store::Open(folder, log, error);
  if (!store) return fail(error);
  // Binding comes before the loads, which write their cached copies through CacheGame. It gets a
  // bare pointer, and the store stays owned here.
  CacheGame::Bind({store.get(), nullptr, {}});
  GameDesig tool(log, resources, folder);
  if (command == "load-guns")
    tool.LoadGun();
  else if (command == "load-enemy")
    tool.LoadEnemy();
  else
    tool.LoadPlayer();
  // Unbind first, so that CacheGame does not keep a pointer to a store that is gone.
  CacheGame::Unbind();
  store.reset();
  return 0;
}

}  // namespace game
