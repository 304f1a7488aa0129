#pragma once
// The authoring tool for the game-design data, run from the command line
// (salvo --design COMMAND ...): it loads the data files as the game does and
// reports what it found, checks every file, shows a file and edits one field of
// one record, writing the file back in its canonical pretty form. Level markers
// are objects of the level maps and are placed in the map editor.

#include <cstdio>
#include <string>
#include <vector>

#include "game/data/Containers.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class GameDesig {
 public:
  static constexpr const char* enemysFileName = "enemys.json";
  static constexpr const char* playersFileName = "players.json";

  /// An editable copy of one gun record.
  struct Gun2 {
    enum class Guns {
      GUN_M = 1,
      GUN_S,
      GUN_S_Plus,
      GUN_F,
      GUN_F_Plus,
      GUN_C,
      GUN_L,
      GUN_L_Plus,
      GUN_H,
      GUN_H_Plus,
      GUN_C_PLUS
    };
    GunsContainer* gunData = nullptr;
    Guns typeGun = Guns::GUN_M;
    int gunID = 0;
    std::string gunName;
    float fireRate = 0, speedBullet = 0;
    int damageBullet = 0;
    bool idIsExits = false;
  };
  /// An editable copy of one enemy record.
  struct Enemy {
    enum class NameEnemy {
      Spider = 0,
      Shooter1 = 1,
      Death = 2,
      Bomber = 3,
      FeralGirl = 4,
      FlyShooterRocket = 5,
      FlyBomber = 6
    };
    EnemyContainer* enemyData = nullptr;
    NameEnemy enemyName = NameEnemy::Spider;
    int enemyID = 0;
    std::string nameEnemy;
    float healthEnemy = 0, speedEnemy = 0;
    int damageEnemy = 0, damageBullet = 0;
    float speedBullet = 0;
    bool idIsExits = false;
  };
  /// An editable copy of one character record.
  struct Player {
    enum class NamePlayer { Meii = 0, Lucas = 1, Rachel = 2 };
    PlayersContainer* playerData = nullptr;
    NamePlayer playerName = NamePlayer::Meii;
    int playerID = 0;
    std::string namePlayer;
    float healthPlayer = 0, speedPlayer = 0;
    int damageSkill = 0;
    float skillRadius = 0, skillDuration = 0;
    bool idIsExits = false;
  };
  /// An editable copy of one gun-upgrade step.
  struct GunUpgradeClass {
    enum class NumberUpgrade {
      Upgrade_1 = 1,
      Upgrade_2,
      Upgrade_3,
      Upgrade_4,
      Upgrade_5,
      Upgrade_6,
      Upgrade_7,
      Upgrade_8,
      Upgrade_9,
      Upgrade_10
    };
    GunUpgradeContainer* gunUpgradeData = nullptr;
    NumberUpgrade numberUpgrade = NumberUpgrade::Upgrade_1;
    int noUpgrade = 0, price = 0;
    std::string upgradeInfo;
    int damageBullet = 0;
    float speedBullet = 0, fireRate = 0;
    bool idIsExits = false;
  };

  GameDesig(engine::Log& log, const engine::Resources& resources, std::string dataPath);

  /// Loads "Data/guns" as the game's loader does, logs "Load success, number gun
  /// loaded: " with the count, the application and persistent data paths, and
  /// fills the live stats of guns 1 to 8 (9 to 11 are left as they are).
  void LoadGun();
  /// Loads "Data/enemys" and logs "Load success, number enemy loaded: " with the count.
  void LoadEnemy();
  /// Loads "Data/players" and logs "Load success, number player loaded: " with the
  /// count, or "Data is null" when the file gave no container.
  void LoadPlayer();

  /// The copies of one record each, filled from the held data (idIsExits tells
  /// whether a record with that number was found).
  static Gun2 FindGun2(int gunID);
  static Enemy FindEnemy2(int enemyID);
  static Player FindPlayer2(int playerID);

  /// Runs one command line of the tool; returns the exit code. The loads cache
  /// into the store in `dataDir`, which must exist; with an empty `dataDir`
  /// they use a scratch store that is removed afterwards.
  static int RunCommand(const std::vector<std::string>& args, const std::string& assetsDir,
                        const std::string& dataDir, std::FILE* out, std::FILE* err);

 private:
  engine::Log& log_;
  const engine::Resources& resources_;
  std::string dataPath_;
};

}  // namespace game
