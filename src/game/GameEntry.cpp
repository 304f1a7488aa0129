#include "game/GameEntry.h"

#include <memory>

#include "engine/anim/SkeletonCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RendererTextMeasure.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "engine/ui/RendererTextMeasure.h"
#include "game/autoplay/Pilot.h"
#include "game/gallery/GalleryBossSamples.h"
#include "game/gallery/GalleryGroundBossSamples.h"
#include "game/gallery/GalleryHowlerSample.h"
#include "game/gallery/GalleryLightSample.h"
#include "game/home/AudioClips.h"
#include "game/home/Remapping.h"
#include "game/base/GameLayers.h"
#include "engine/store/Store.h"
#include "game/missions/MissionCatalog.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/scenes/BrokenLevel.h"
#include "game/data/ProgressSetup.h"
#include "game/gallery/GalleryAnimationSamples.h"
#include "game/gallery/GalleryCharacterSamples.h"
#include "game/gallery/GalleryEnemySamples.h"
#include "game/gallery/GalleryGunSamples.h"
#include "game/gallery/GalleryPhysicsSamples.h"
#include "game/gallery/GalleryRenderSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "game/gallery/GalleryUiSamples.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/StoryScene.h"
#include "game/templates/TemplateCatalog.h"

namespace game {

namespace {
// The scene shown while the game has nothing else to show: an empty stage.
constexpr const char* kEmptyScene = "Empty";

// The skeletons of characters, enemies and bosses, all read now: a broken file
// stops the launch with its line instead of leaving a figure unseen mid-level.
// The files are those the tree's index lists.
std::string OpenSkeletons(engine::Runtime& runtime) {
  if (runtime.Service<engine::SkeletonCache>()) return {};
  const engine::AssetReader& assets = runtime.Service<engine::Resources>()->assets();
  auto& cache = runtime.SetService(std::make_unique<engine::SkeletonCache>(assets, runtime.log()));
  if (cache.Names().empty())
    return assets.index() ? "skeleton folder not found: " + assets.FileOf(engine::SkeletonCache::kFolder)
                          : assets.indexFault();
  std::vector<std::string> errors = cache.LoadAll();
  return errors.empty() ? std::string() : "broken skeleton file: " + errors.front();
}
// Every skeleton a template draws is in the cache before the first scene: a
// deleted file stops the launch by name instead of a figure playing unseen.
std::string CheckNeededSkeletons(engine::Runtime& runtime, const TemplateCatalog& catalog) {
  auto* cache = runtime.Service<engine::SkeletonCache>();
  const engine::AssetReader& assets = runtime.Service<engine::Resources>()->assets();
  for (const std::string& name : catalog.skeletons()) {
    const std::string path = std::string(engine::SkeletonCache::kFolder) + "/" + name + ".json";
    if (!assets.Has(path)) return "missing skeleton file: " + assets.FileOf(path);
    if (!cache->Get(name)) return "broken skeleton file: " + assets.FileOf(path);
  }
  return {};
}
// Sound (silent when headless), the clip table, the on-screen notice, and text
// measured with the renderer's own font.
void OpenAudioAndInterface(engine::Runtime& runtime, bool headless) {
  if (!runtime.Service<engine::Audio>()) runtime.SetService(engine::Audio::Open(runtime.log(), headless));
  AudioClips::Ensure(runtime);
  Notification::Ensure(runtime);
  if (auto* renderer = runtime.Service<engine::Renderer>();
      renderer && !runtime.Service<engine::ui::TextMeasure>())
    runtime.SetService<engine::ui::TextMeasure>(std::make_unique<engine::ui::RendererTextMeasure>(*renderer));
}
// A level opened straight from the command line plays in the given mode, as
// the level it is (its music, tutorials and rewards follow the number).
void ApplySceneChoice(const LaunchSettings& settings) {
  // A campaign plays the character asked for from its first level on, as if
  // the player had equipped it in the loadout.
  if (settings.scene.empty()) {
    if (settings.character > 0 && CacheGame::bound())
      CacheGame::store().SetInt(ProgressKeys::CurrentCharacterEquip, settings.character);
    return;
  }
  GameContext::numHard = settings.mode;
  bool numberedLevel = false;
  for (const LevelScene::Level& level : LevelScene::Levels()) {
    if (level.name != settings.scene) continue;
    numberedLevel = level.level >= 1;
    GameContext::isTryRoom = level.level < 0;
    if (level.level >= 0) GameContext::currentLevel = level.level;
    if (GameContext::isTryRoom && settings.character > 0)
      GameContext::currentPlayerIDToTry = settings.character;
    GameContext::isSceneIntro = level.level == 0;
  }
  // A character asked for is equipped, and the stored rounds are carried in,
  // as the loadout would equip them before one of the fifteen levels.
  if (GameContext::isTryRoom || !CacheGame::bound()) return;
  if (settings.character > 0)
    CacheGame::store().SetInt(ProgressKeys::CurrentCharacterEquip, settings.character);
  if (numberedLevel) CacheGame::LoadCarriedRounds();
}
// A level asked for by name has its map read and checked before anything is
// written for it, so a broken map ends the launch with its line.
std::string CheckSceneMap(engine::Runtime& runtime, const std::string& scene) {
  for (const LevelScene::Level& level : LevelScene::Levels()) {
    if (level.name != scene) continue;
    MapError error;
    if (!LevelScene::ReadMap(runtime, level, error)) return error.ToString();
  }
  return {};
}
}  // namespace

std::string RunFailure(engine::Runtime& runtime) { return BrokenLevel::Failure(runtime); }

std::string Launch(engine::Runtime& runtime, const LaunchSettings& settings, int* exitCode) {
  if (exitCode) *exitCode = 1;
  // Progress store, resource folder and data files first: nothing may read
  // records or progress before they are there.
  if (std::string error =
          ProgressSetup::Open(runtime, settings.dataDir, settings.assetsDir, settings.remoteGunsUrl);
      !error.empty())
    return error;
  if (std::string error = MissionCatalog::FaultOf(runtime); !error.empty()) return error;
  if (std::string error = OpenSkeletons(runtime); !error.empty()) return error;
  OpenAudioAndInterface(runtime, settings.headless);
  // The player's own keys and pad buttons (the settings' remapping) hold from the first scene.
  if (CacheGame::bound()) Remapping::Apply(runtime, CacheGame::store());
  auto& scenes = runtime.scenes();
  if (!scenes.Has(kEmptyScene)) scenes.Add(-1, kEmptyScene, [](engine::SceneLoad&) {});
  if (!scenes.Has(GalleryScene::kName)) {
    GalleryRenderSamples::Register(GallerySamples::Of(runtime));
    GalleryAnimationSamples::Register(GallerySamples::Of(runtime));
    GalleryCharacterSamples::Register(GallerySamples::Of(runtime));
    GalleryUiSamples::Register(GallerySamples::Of(runtime));
    GalleryPhysicsSamples::Register(GallerySamples::Of(runtime));
    GalleryBossSamples::Register(GallerySamples::Of(runtime));
    GalleryGroundBossSamples::Register(GallerySamples::Of(runtime));
    GalleryHowlerSample::Register(GallerySamples::Of(runtime));
    GalleryLightSample::Register(GallerySamples::Of(runtime));
    GalleryEnemySamples::Register(GallerySamples::Of(runtime));
    GalleryGunSamples::Register(GallerySamples::Of(runtime));
    GalleryScene::Register(runtime);
  }
  GameLayers::Apply(runtime);
  if (!runtime.Service<TemplateCatalog>()) {
    auto& catalog = runtime.SetService(std::make_unique<TemplateCatalog>());
    RegisterAllTemplates(runtime, catalog);
  }
  if (std::string error = CheckNeededSkeletons(runtime, *runtime.Service<TemplateCatalog>()); !error.empty())
    return error;
  SceneList::Register(runtime);
  // Without a scene asked for, the normal road starts with the story, which
  // passes on to the splash screen at once when it was seen before.
  std::string first = settings.scene.empty() ? std::string(StoryScene::kName) : settings.scene;
  if (!scenes.Has(first)) {
    if (exitCode) *exitCode = 2;
    return "unknown scene '" + first + "'";
  }
  if (std::string error = CheckSceneMap(runtime, settings.scene); !error.empty()) return error;
  if (!settings.scene.empty()) BrokenLevel::StartOn(runtime, settings.scene);
  ApplySceneChoice(settings);
  // The pilot plays through the touch controls; the application lets it look before every tick.
  // Without a scene it plays the whole game from the launch road.
  if (settings.autoplay && !runtime.Service<Pilot>()) {
    Pilot::Settings pilot;
    pilot.campaign = settings.scene.empty();
    pilot.mode = settings.mode;
    pilot.watchOnly = settings.replay;
    runtime.SetService(std::make_unique<Pilot>(runtime, pilot));
  }
  scenes.LoadScene(first);
  return {};
}

}  // namespace game
