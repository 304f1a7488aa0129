/*
 * Puts the application's scenes into the runtime's scene manager and offers the one-call way back
 * to the home screen.
 */
#include "game/scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "game/base/ScenesIndex.h"
#include "game/progress/GameContext.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"

namespace game {

// LoadingManager::Start tests isTryRoom before it looks at sceneIndex, so a flag left set would
// reopen the Try Room instead of home.
void SceneList::GoHome(engine::Runtime& runtime) {
  ScenesIndex::sceneIndex = 2;
  GameContext::isTryRoom = false;
  GameContext::isSceneIntro = false;
  runtime.scenes().LoadScene(kLoading);
}

// The Has checks let these four registrations be repeated without adding a name twice.
void SceneList::Register(engine::Runtime& runtime) {
  auto& scenes = runtime.scenes();
  if (!scenes.Has(StoryScene::kName)) scenes.Add(kStory, StoryScene::kName, StoryScene::Build);
  if (!scenes.Has(SplashScene::kName)) scenes.Add(kSplash, SplashScene::kName, SplashScene::Build);
  if (!scenes.Has(LoadingScene::kName)) scenes.Add(kLoading, LoadingScene::kName, LoadingScene::Build);
  if (!scenes.Has(HomeScene::kName)) scenes.Add(kHome, HomeScene::kName, HomeScene::Build);
  LevelScene::Register(runtime);
}

}  // namespace game
