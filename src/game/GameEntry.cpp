#include "game/GameEntry.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/progress/ProgressSetup.h"
#include "game/scenes/GalleryRenderSamples.h"
#include "game/scenes/GallerySamples.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/SplashScene.h"

namespace game {

namespace {
// The scene shown while the game has nothing else to show: an empty stage.
constexpr const char* kEmptyScene = "Empty";
}  // namespace

std::string Launch(engine::Runtime& runtime, const LaunchSettings& settings) {
  // Progress store, resource folder and data files first: nothing may read
  // records or progress before they are there.
  if (std::string error =
          ProgressSetup::Open(runtime, settings.dataDir, settings.assetsDir, settings.remoteGunsUrl);
      !error.empty())
    return error;
  auto& scenes = runtime.scenes();
  if (!scenes.Has(kEmptyScene)) scenes.Add(-1, kEmptyScene, [](engine::SceneLoad&) {});
  if (!scenes.Has(GalleryScene::kName)) {
    GalleryRenderSamples::Register(GallerySamples::Of(runtime));
    GalleryScene::Register(runtime);
  }
  SceneList::Register(runtime);
  // Without a scene asked for, the normal road starts at the splash screen.
  std::string first = settings.scene.empty() ? std::string(SplashScene::kName) : settings.scene;
  if (!scenes.Has(first)) return "unknown scene '" + first + "'";
  scenes.LoadScene(first);
  return {};
}

}  // namespace game
