#pragma once
// The process-wide game state that screens and level parts share: which level
// and mode are played, the per-level flags, the character's skill values, the
// camera size, the rounds carried into a level and the plus-gun ownership.
// Everything runs on the game thread; nothing here is persisted as such.

#include <string>

namespace game {

class GameContext {
 public:
  // ---- level and mode (not reset) ----
  static inline int currentLevel = 1;
  static inline int numHard = 1;  ///< 1 Normal, 2 Hard, 3 Hell
  static inline int countPlayLevel = 0;
  static inline bool isSceneIntro = false;
  static inline bool isTryRoom = false;
  static inline int currentPlayerIDToTry = 1;
  static inline bool isGameScreen = false;
  static inline int currentMaxLevelNormal = 0;
  static inline int currentMaxLevelHard = 0;
  static inline int currentMaxLevelHell = 0;
  static inline int currentMaxLevel = 0;

  // ---- level session flags (put back by Reset) ----
  static inline bool isPause = false;
  static inline bool isMissionComplete = false;
  static inline bool playerDie = false;
  static inline bool isPlayAnimDie = false;
  static inline bool playerKnockBack = false;
  static inline bool isTriggerAbyss = false;
  static inline int totalEnemyDieInStage = 0;
  /// Share of the full health lost at the lowest point of the level, 0..100
  /// (kept by the player's HealPlayerManager, read by the HUD and the rank).
  static inline float percentHealthLost = 0;
  static inline int currentGun = 1;
  static inline bool isShooting = false;
  static inline bool isCooldownBomb = false;
  static inline bool isCooldownSkill2 = false;
  static inline int GEM_REVIVE = 10;

  // ---- player, skill and camera (not reset) ----
  static inline float DamageSkill = 0;
  static inline float SkillDuration = 0;
  static inline float SkillRadius = 0;
  static inline float Cooldown_Skill_Player = 10;
  static inline bool isDisableShooting = true;
  static inline bool isBomb = false;
  /// The aim animation's "shoot" event came; firing stops clear it.
  static inline bool fireNow = false;
  static inline bool playingSkill = false;
  static inline float sizeBoundCam = 0;
  static inline float orthorgrhicValue = 0;
  static inline float ratioCam = 0;

  // ---- carried between screens (not reset) ----
  static inline int currentBulletGunS = 0;
  static inline int currentBulletGunF = 0;
  static inline int currentBulletGunC = 0;
  static inline bool isUnlockGunSPlus = false;
  static inline bool isUnlockGunFPlus = false;
  static inline bool isUnlockGunCPlus = false;
  static inline bool isUnlockGunLPlus = false;
  static inline bool isUnlockGunHPlus = false;
  static inline bool FreeGiff_IsFirstTime = true;
  static inline bool LuckyWheel_IsFirstTime = true;
  static inline int countNumberUpgradeGun = 0;
  static inline int countNumberUpgradeCharacter = 0;
  static inline int totalGemsPayedLuckyWheel = 0;
  static inline bool needShowPopupRating = false;
  static inline bool needShowUpgradeTutorial = false;
  static inline bool needShowInventory = false;
  static inline bool isWarningInventory = false;
  /// A home-screen dialog (the settings) holds the screen.
  static inline bool isShowDialog = false;

  /// Whether the plus variant of the base gun `gunID` (2 S, 4 F, 6 C, 7 L, 9 H)
  /// is owned; false for any other number.
  static bool IsUnlockGunPlus(int gunID);

  /// Puts back the level session flags (before each scene opened through the
  /// loading scene).
  static void Reset();
  /// Puts every field back to its value at application start (a new game run;
  /// tests).
  static void SetInitialValues();
  /// How a gun is unlocked: "完成" + the mode word + the level label
  /// ("完成普通难度 1-3 "); empty for a level outside 1 to 15.
  static std::string GetStringUnlockGun(int gameMode, int level);
};

}  // namespace game
