#include "game/scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"

namespace game {

void SceneList::Register(engine::Runtime& runtime) {
  auto& scenes = runtime.scenes();
  if (!scenes.Has(StoryScene::kName)) scenes.Add(kStory, StoryScene::kName, StoryScene::Build);
  if (!scenes.Has(SplashScene::kName)) scenes.Add(kSplash, SplashScene::kName, SplashScene::Build);
  if (!scenes.Has(LoadingScene::kName)) scenes.Add(kLoading, LoadingScene::kName, LoadingScene::Build);
  LevelScene::Register(runtime);
}

}  // namespace game
