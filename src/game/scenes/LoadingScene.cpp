/*
 * Builds the loading screen and, once it starts, passes control on to the next scene. Build lays
 * out the canvas, then creates one object that carries a LevelLoader and a LoadingManager and
 * wires both to the widgets. Start picks a backdrop and a tip, resets what the previous scene left
 * behind and asks the loader for a scene. Which scene that is rests on shared static state,
 * GameContext::isTryRoom and ScenesIndex::sceneIndex, so callers set these before they open this
 * scene.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/base/ScenesIndex.h"
#include "game/progress/GameContext.h"
#include "game/scenes/LevelLoader.h"
#include "game/scenes/SceneList.h"

namespace game {

namespace ui = engine::ui;

void LoadingManager::Start() {
  // Time scale belongs to the runtime, not the scene, so a value set by the scene just left would
  // otherwise carry over.
  runtime().time().SetTimeScale(1.0f);
  auto& random = runtime().random();
  // A missing widget or an empty list is skipped, so Range is not asked for an index into nothing.
  if (background && !arrSprite.empty())
    background->picture =
        arrSprite[static_cast<std::size_t>(random.Range(0, static_cast<int>(arrSprite.size())))];
  if (tip && !tips.empty())
    tip->SetText(tips[static_cast<std::size_t>(random.Range(0, static_cast<int>(tips.size())))]);
  engine::Audio::Of(runtime()).StopMusic();
  GameContext::Reset();
  if (!loader) return;
  if (GameContext::isTryRoom) {
    // The explicit std::string selects the load by name, while the last call passes a list
    // position. sceneIndex is not consulted on this path.
    loader->LoadLevel(std::string("Try Room"));
    return;
  }
  // sceneIndex holds the position just before the wanted scene: SceneList::GoHome stores 2, which
  // makes the target 3.
  int target = ScenesIndex::sceneIndex + 1;
  if (runtime().scenes().NameAt(target).empty()) {
    // Nothing at that position in this build: the player lands on the home screen.
    log().Error("Loading: no scene at list position " + std::to_string(target) + "; opening the home screen");
    // Rewritten together with target, so the stored index no longer leads to the absent scene.
    ScenesIndex::sceneIndex = 2;
    target = SceneList::kHome;
  }
  loader->LoadLevel(target);
}

// Order carries no meaning here, because LoadingManager::Start draws one entry at random.
std::vector<std::string> LoadingScene::Tips() {
  return {
      "提示：拖动右侧摇杆瞄准并开火，松开后自动瞄准最近的敌人。",
      "提示：跳跃后在空中再按一次跳跃，可以二段跳。",
      "提示：手榴弹能越过掩体，炸伤范围内的所有敌人。",
      "提示：生命值低时别忘了使用生命药水。",
      "提示：特殊枪械的弹药会带到下一关，省着点用。",
      "提示：击落补给无人机，可以获得弹药箱。",
      "提示：趴下可以躲开高处飞来的子弹。",
      "提示：升级枪械和角色，挑战更高的难度。",
      "提示：评级越高，通关奖励的金币越多。",
      // The desert's enemies, traps and lift.
      "提示：刀兵会冲到面前挥刀，趁他举刀时后退开火。",
      "提示：狂战士挨了第一枪就会发怒冲锋，跳起来躲开他。",
      "提示：地刺颤动时赶快离开，升起后站在上面会一直受伤。",
      "提示：打碎木箱可以得到金币，有时还有弹药或药水。",
      "提示：地雷可以先开枪引爆，踩上去就来不及了。",
      "提示：被夹子夹住会减速，战斗前先看清脚下。",
      "提示：乘坐升降机时，敌人会从打开的门里冲进来。",
      "提示：轰炸机的炸弹落得很慢，看准落点闪开。",
      // The caves of world 3.
      "提示：洞穴里一片漆黑，枪口的火光和灯笼能照亮四周。",
      "提示：虫巢会不停放出小虫，先打掉虫巢再往前走。",
      "提示：小虫靠近就会炸开，喷出的毒液会落在你头上。",
      "提示：地面鼓起的土包下藏着钻地虫，踩上去之前先看清。",
      "提示：炮塔只在你靠近时升起，打完一轮才会缩回去。",
      "提示：坦克会停在画面边缘开炮，炮管抬起时赶快躲开。",
  };
}

namespace {

// Three backdrops, one per world: sky bands with a silhouette along the bottom.
std::vector<ui::Picture> Backdrops() {
  auto backdrop = [](engine::Color bottom, engine::Color top, engine::Color land) {
    return ui::Picture::Of({ui::Shape::Box(bottom).Gradient(top),
                            ui::Shape::ConvexPolygon(land, {{0, 0}, {1, 0}, {1, 0.5f}, {0.55f, 1}, {0, 0.7f}},
                                                     {{0, 0}, {1, 0.3f}})});
  };
  // Start draws from these at random, whatever world is being loaded.
  return {backdrop(Palette::skyBottom, Palette::skyTop, Palette::jungleLeaf),
          backdrop(Palette::desertSkyBottom, Palette::skyTop, Palette::desertRock),
          backdrop(Palette::caveSkyBottom, Palette::caveSkyTop, Palette::caveRock)};
}

}  // namespace

void LoadingScene::Build(engine::SceneLoad& load) {
  engine::Scene& scene = load.scene();
  ui::Canvas& canvas = ui::MakeCanvas(scene, "Loading Canvas");
  engine::Object& root = canvas.object();
  ui::Image& background = ui::MakeImage(root, "Background");
  ui::RectOf(background.object()).Stretch();

  ui::Text& tip = ui::MakeText(root, "Tip", "", 44, Palette::text);
  ui::RectOf(tip.object()).Place({0.5f, 0.22f}, {0, 0}, {1600, 80});

  ui::RectTransform& bar = ui::MakeElement(root, "Progress");
  bar.Place({0.5f, 0.12f}, {0, 0}, {1200, 120});
  ui::Slider& slider = ui::MakeSlider(
      bar.object(), "Bar",
      ui::Picture::Of(ui::Shape::Rounded(Palette::panel, 18).Outlined(Palette::panelBorder, 4)),
      ui::Picture::Of(ui::Shape::Rounded(Palette::coin, 18).Gradient(Palette::fireYellow)), ui::Picture{},
      {0, 0});
  // Fractions of the 120-high parent: the slider fills the lowest 0.34, about 41 units, and the
  // percentage starts at 0.4, so the two do not overlap.
  ui::RectOf(slider.object()).Stretch({0, 0}, {1, 0.34f});
  ui::Text& percent = ui::MakeText(bar.object(), "Percent", "0%", 48, Palette::text);
  ui::RectOf(percent.object()).Stretch({0, 0.4f}, {1, 1});
  bar.object().SetActive(false);

  engine::Object& director = scene.CreateObject("Loading");
  auto& loader = director.AddComponent<LevelLoader>();
  loader.loadingScreen = &bar.object();
  loader.slider = &slider;
  loader.textProgress = &percent;
  // LoadingManager::Start reads these fields, so they must be filled in before it runs.
  auto& manager = director.AddComponent<LoadingManager>();
  manager.background = &background;
  manager.tip = &tip;
  manager.arrSprite = Backdrops();
  manager.tips = Tips();
  manager.loader = &loader;
}

}  // namespace game
