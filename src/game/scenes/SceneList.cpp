#include "game/scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"

namespace game {

std::string SceneList::LevelName(int level) {
  if (level == 0) return "Stage 0";
  if (level < 1 || level > 15) return {};
  int world = (level - 1) / 5 + 1, stage = (level - 1) % 5 + 1;
  return "Stage " + std::to_string(world) + "-" + std::to_string(stage);
}

void SceneList::Register(engine::Runtime& runtime) {
  auto& scenes = runtime.scenes();
  if (!scenes.Has(StoryScene::kName)) scenes.Add(kStory, StoryScene::kName, StoryScene::Build);
  if (!scenes.Has(SplashScene::kName)) scenes.Add(kSplash, SplashScene::kName, SplashScene::Build);
  if (!scenes.Has(LoadingScene::kName)) scenes.Add(kLoading, LoadingScene::kName, LoadingScene::Build);
  LevelScene::Register(runtime);
}

}  // namespace game
