/*
 * Restores the shared static state and answers two lookups about guns. Reset handles flags of a
 * single level run; SetInitialValues calls it first and then goes on to values that outlive a
 * level, such as the mode, skill values, carried rounds and plus-gun ownership. A field assigned
 * in Reset is therefore restored on both paths, while one assigned only in SetInitialValues
 * survives a level change.
 */
#include "game/progress/GameContext.h"

namespace game {

void GameContext::Reset() {
  isPause = false;
  isMissionComplete = false;
  playerDie = false;
  isPlayAnimDie = false;
  playerKnockBack = false;
  isTriggerAbyss = false;
  totalEnemyDieInStage = 0;
  currentGun = 1;
  isShooting = false;
  isCooldownBomb = false;
  isCooldownSkill2 = false;
  GEM_REVIVE = 10;
}

void GameContext::SetInitialValues() {
  Reset();
  currentLevel = 1;
  numHard = 1;
  countPlayLevel = 0;
  isSceneIntro = false;
  isTryRoom = false;
  currentPlayerIDToTry = 1;
  isGameScreen = false;
  currentMaxLevelNormal = currentMaxLevelHard = currentMaxLevelHell = currentMaxLevel = 0;
  DamageSkill = SkillDuration = SkillRadius = 0;
  Cooldown_Skill_Player = 10;
  isDisableShooting = true;
  isBomb = false;
  fireNow = false;
  playingSkill = false;
  sizeBoundCam = orthorgrhicValue = ratioCam = 0;
  currentBulletGunS = currentBulletGunF = currentBulletGunC = 0;
  isUnlockGunSPlus = isUnlockGunFPlus = isUnlockGunCPlus = isUnlockGunLPlus = isUnlockGunHPlus = false;
  FreeGiff_IsFirstTime = LuckyWheel_IsFirstTime = true;
  countNumberUpgradeGun = countNumberUpgradeCharacter = 0;
  totalGemsPayedLuckyWheel = 0;
  needShowPopupRating = needShowUpgradeTutorial = needShowInventory = isWarningInventory = false;
  isShowDialog = false;
}

std::string GameContext::GetStringUnlockGun(int gameMode, int level) {
  if (level < 1 || level > 15) return {};
  const char* mode = gameMode == 1 ? "普通" : gameMode == 2 ? "困难" : gameMode == 3 ? "地狱" : "";
  // Level 4 has no milestone label of its own and shows the level-3 one.
  int shown = level == 4 ? 3 : level;
  // Levels are grouped in fives: 8 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, shown as "2-3"; level 4,
  // taken as 3, gives "1-3".
  std::string label =
      "难度 " + std::to_string((shown - 1) / 5 + 1) + "-" + std::to_string((shown - 1) % 5 + 1) + " ";
  return "完成" + std::string(mode) + label;
}

bool GameContext::IsUnlockGunPlus(int gunID) {
  switch (gunID) {
    case 2:
      return isUnlockGunSPlus;
    case 4:
      return isUnlockGunFPlus;
    case 6:
      return isUnlockGunCPlus;
    case 7:
      return isUnlockGunLPlus;
    case 9:
      return isUnlockGunHPlus;
    default:
      return false;
  }
}

}  // namespace game
