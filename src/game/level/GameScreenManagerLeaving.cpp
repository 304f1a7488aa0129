/*
 * Takes the player out of a level, either home or on to a level. The dialog handlers update
 * GameContext and hide ads, then either schedule LoadSceneHome by name or go through OpenLoadout.
 * Unless an openLoadout callback takes over, both routes end in PlayExitThenLoad, which plays the
 * exit transition and then loads the loading scene. The destination travels in
 * ScenesIndex::sceneIndex, so it has to be set before the loading scene starts.
 */
#include "engine/camera/CameraRig.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "game/base/SceneNames.h"
#include "game/base/ScenesIndex.h"
#include "game/home/LevelManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/services/corehub/GameEntry.h"
#include "game/stage/CameraManager.h"

namespace game {

using namespace session_parts;

namespace {

// Scene index of the home scene for the loading scene.
constexpr int kHomeSceneIndex = 2;
// Delays before leaving for home from the pause, defeat and victory dialogs.
constexpr float kPauseLeaveDelay = 0.2f;
constexpr float kDefeatLeaveDelay = 0.35f;
constexpr float kVictoryLeaveDelay = 0.2f;

}  // namespace

// ---- leaving ----

void GameScreenManager::PlayExitThenLoad() {
  engine::CameraRig* rig = CameraManager::current ? CameraManager::current->rig() : nullptr;
  engine::ScreenTransition* transition = rig ? rig->transition() : nullptr;
  // Without a camera rig or transition the scene loads at once, so leaving never waits for an
  // animation that can't play.
  if (!transition) return OnTransitionExitEnded();
  engine::ObjectRef self = object().ref();
  // The callback runs later, so it checks the object reference first: this manager may be gone by
  // the time the transition ends.
  transition->PlayExit([this, self] {
    if (self) OnTransitionExitEnded();
  });
}

void GameScreenManager::LoadSceneHome() {
  ScenesIndex::sceneIndex = kHomeSceneIndex;
  PlayExitThenLoad();
}

void GameScreenManager::PlayTransitionExit() { PlayExitThenLoad(); }

void GameScreenManager::OnTransitionExitEnded() { runtime().scenes().LoadScene(SceneNames::kLoadingName); }

void GameScreenManager::HideAds(bool banner) {
  Corehub::AdComponent& ad = Corehub::GameEntry::Ad();
  // The native ad is hidden only while TimeEnable is false; the banner depends on the argument
  // alone.
  if (!ad.TimeEnable) ad.HideNativeAd();
  if (banner) ad.HideBannerAd();
}

void GameScreenManager::PauseBackToHome() {
  HideAds(true);
  GameContext::isTryRoom = false;
  Invoke("LoadSceneHome", kPauseLeaveDelay);
}

void GameScreenManager::DefeatBackToHome() {
  HideAds(true);
  Invoke("LoadSceneHome", kDefeatLeaveDelay);
  if (CacheGame::bound() && CacheGame::store().GetInt(ProgressKeys::IsShowUpgradeTutorial) == 0)
    GameContext::needShowUpgradeTutorial = true;
}

void GameScreenManager::DefeatBackToHomeToUpgrade() {
  HideAds(true);
  Invoke("LoadSceneHome", kDefeatLeaveDelay);
  GameContext::needShowInventory = true;
}

void GameScreenManager::OpenLoadout() {
  // The fallback leaves with whatever sceneIndex holds; the play-again handlers don't set it,
  // while PlayContinue does.
  if (openLoadout)
    openLoadout();
  else
    PlayTransitionExit();
}

void GameScreenManager::DefeatPlayAgain() { OpenLoadout(); }

void GameScreenManager::PlayAgain() {
  GameContext::countPlayLevel = 0;
  OpenLoadout();
}

void GameScreenManager::VictoryPlayAgain() {
  // Steps back one level but never below 1: 5 becomes 4, and 1 stays 1.
  if (GameContext::currentLevel > 1) GameContext::currentLevel -= 1;
  GameContext::countPlayLevel = 0;
  HideAds(true);
  OpenLoadout();
}

void GameScreenManager::PausePlayAgain() {
  GameContext::countPlayLevel = 0;
  OpenLoadout();
}

bool GameScreenManager::NextLevelComingSoon() {
  const int level = GameContext::currentLevel;
  // Only a level within 1..kLevels whose scene name is empty counts as coming soon; numbers
  // outside that range return false and are left to PlayContinue.
  if (level < 1 || level > SceneNames::kLevels ||
      !runtime().scenes().NameAt(SceneNames::LevelPosition(level)).empty())
    return false;
  Notice(LevelManager::kComingSoon);  // as the home screen's map answers for such a level
  return true;
}

void GameScreenManager::PlayContinue() {
  // Checked before anything changes, so a refused level leaves the flags, ads and scene index as
  // they were.
  if (NextLevelComingSoon()) return;
  int level = GameContext::currentLevel;
  GameContext::isSceneIntro = false;
  HideAds(false);
  // Levels 1 to 15 map to scene indices 4 to 18; anything else, such as 0 or 16, leads home.
  ScenesIndex::sceneIndex = level >= 1 && level <= 15 ? level + 3 : kHomeSceneIndex;
  OpenLoadout();
}

void GameScreenManager::VicotyBackToHome() {
  GameContext::isSceneIntro = false;
  HideAds(true);
  Invoke("LoadSceneHome", kVictoryLeaveDelay);
}

}  // namespace game
