/*
 * Shows the title screen for a fixed time and then moves on through the loading scene. Build draws
 * the backdrop and title and puts the music, sound and SplashScreen components on one object.
 * Start sets up the music there and launches the Present routine, which waits and then calls
 * LoadScenesHome.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/base/ScenesIndex.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/home/SoundManager.h"
#include "game/scenes/SceneList.h"

namespace game {

namespace ui = engine::ui;

void SplashScreen::Start() {
  // Both managers are looked up on this same object, so Build must add them beside SplashScreen.
  // Without a MusicManager the music setup is skipped, but the screen still moves on.
  if (auto* music = object().GetComponent<MusicManager>()) {
    music->SetClip(AudioClips::Ensure(runtime()).musicStartScreen);
    if (auto* sound = object().GetComponent<SoundManager>()) sound->SoundConfig();
    music->SetMusic();
  }
  StartRoutine("Present", Present());
}

engine::Routine SplashScreen::Present() {
  // Real seconds, so a changed time scale does not stretch or freeze the wait.
  co_await engine::WaitRealSeconds(presentationSeconds);
  LoadScenesHome();
}

void SplashScreen::LoadScenesHome() {
  // Set before the load because LoadingManager::Start adds 1 to it and opens position 3.
  ScenesIndex::sceneIndex = 2;
  runtime().scenes().LoadScene(SceneList::kLoading);
}

void SplashScene::Build(engine::SceneLoad& load) {
  engine::Scene& scene = load.scene();
  ui::Canvas& canvas = ui::MakeCanvas(scene, "Splash Canvas");
  engine::Object& root = canvas.object();
  ui::Shape sky = ui::Shape::Box(Palette::skyBottom).Gradient(Palette::skyTop);
  ui::RectOf(ui::MakeImage(root, "Sky", ui::Picture::Of(sky)).object()).Stretch();
  // A low band of hills along the bottom, in the jungle greens of the first world.
  ui::Shape hills =
      ui::Shape::ConvexPolygon(Palette::jungleLeaf, {{0, 0}, {1, 0}, {1, 0.55f}, {0.5f, 1}, {0, 0.6f}});
  ui::RectOf(ui::MakeImage(root, "Hills", ui::Picture::Of(hills)).object()).Stretch({0, 0}, {1, 0.28f});
  ui::Shape ground = ui::Shape::Box(Palette::jungleGround).Outlined(Palette::ink, 4);
  ui::RectOf(ui::MakeImage(root, "Ground", ui::Picture::Of(ground)).object()).Stretch({0, 0}, {1, 0.12f});

  ui::Text& title = ui::MakeText(root, "Title", "SALVO", 220, Palette::coin);
  ui::RectOf(title.object()).Place({0.5f, 0.58f}, {0, 0}, {1400, 260});
  ui::Text& shadow = ui::MakeText(root, "Subtitle", "枪火齐鸣", 72, Palette::text);
  ui::RectOf(shadow.object()).Place({0.5f, 0.40f}, {0, 0}, {1200, 100});

  // The title swells in while the music starts.
  title.transform().SetLocalScale({0.6f, 0.6f});
  // OutBack overshoots full size slightly before settling. At 0.8 real seconds the swell ends well
  // within the default 2.5-second presentation.
  scene.tweens().Scale(title.object(), {1, 1}, 0.8f, engine::Ease::OutBack).SetRealTime();

  engine::Object& director = scene.CreateObject("Splash");
  director.AddComponent<MusicManager>();
  director.AddComponent<SoundManager>();
  director.AddComponent<SplashScreen>();
}

}  // namespace game
