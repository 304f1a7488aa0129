#include "game/scenes/LevelScene.h"

#include <memory>
#include <optional>

#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Darkness.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/level/EnemyManager.h"
#include "game/level/LevelHud.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"
#include "game/scenes/BrokenLevel.h"
#include "game/scenes/LevelClasses.h"
#include "game/scenes/SceneList.h"
#include "game/stage/CameraManager.h"
#include "game/stage/ForegroundDust.h"
#include "game/stage/ForegroundLeaves.h"
#include "game/stage/ForegroundRocks.h"
#include "game/stage/LevelBackdrop.h"
#include "game/stage/LevelLook.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"
#include "game/stage/Terrain.h"
#include "game/templates/TemplateCatalog.h"

namespace game {

namespace ui = engine::ui;

std::vector<LevelScene::Level> LevelScene::Levels() {
  std::vector<Level> levels;
  for (int n = 0; n <= SceneNames::kLevels; ++n)
    levels.push_back(
        {SceneNames::LevelPosition(n), SceneNames::LevelName(n), SceneNames::LevelMapFile(n), n});
  levels.push_back({SceneNames::kTryRoom, SceneNames::kTryRoomName, "try-room.tmj", -1});
  return levels;
}

std::string LevelScene::MapPath(const Level& level) { return "levels/" + level.mapFile; }

std::optional<LevelMap> LevelScene::ReadMap(engine::Runtime& runtime, const Level& level, MapError& error) {
  error = MapError{level.mapFile, 0, {}};
  const auto* resources = runtime.Service<engine::Resources>();
  engine::AssetBytes file = resources ? resources->assets().Read(MapPath(level)) : engine::AssetBytes{};
  if (!resources) {
    error.message = "no asset tree";
    return std::nullopt;
  }
  if (!file.ok()) {
    error.message = file.Line();
    return std::nullopt;
  }
  return LevelMap::Parse(level.mapFile, file.bytes, error);
}

void LevelScene::Register(engine::Runtime& runtime) {
  auto& scenes = runtime.scenes();
  const auto* resources = runtime.Service<engine::Resources>();
  if (!resources) return;
  // The tree's index says which maps exist: nothing lists the folder at run time.
  for (const Level& level : Levels()) {
    if (scenes.Has(level.name) || !resources->assets().Has(MapPath(level))) continue;
    scenes.Add(level.position, level.name, [level](engine::SceneLoad& load) { Build(load, level); });
  }
}

namespace {

// What the steps of one build share.
struct LevelBuild {
  LevelScene::Level level;
  std::optional<LevelMap> map;
  MapBuilder builder;
  LevelLayout layout;
  bool failed = false;
  std::string error;   // why the map could not be built
  float darkness = 0;  // the map's darkness, 0 for a lit level
};

void ShowRefusal(engine::Scene& scene, const std::string& message) {
  ui::Canvas& canvas = ui::MakeCanvas(scene, LevelScene::kBrokenMapNotice, 20);
  ui::Image& panel =
      ui::MakeImage(canvas.object(), "Panel", ui::Picture::Of(ui::Shape::Rounded(Palette::panel, 24)));
  ui::RectOf(panel.object()).Place({0.5f, 0.5f}, {0, 0}, {1500, 420});
  ui::Text& title = ui::MakeText(panel.object(), "Title", "关卡数据损坏", 64, Palette::danger);
  ui::RectOf(title.object()).Stretch({0, 0.62f}, {1, 0.95f});
  ui::Text& detail = ui::MakeText(panel.object(), "Detail", message, 34, Palette::text);
  ui::RectOf(detail.object()).Stretch({0.04f, 0.05f}, {0.96f, 0.6f});
}

// The level's camera: follow, limits, cinematics, shakes, screen transitions.
engine::Object& BuildCamera(engine::Scene& scene, const LevelLayout& layout, const LevelLook& look) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  engine::Vec2 start = layout.playerSpawn ? layout.playerSpawn->transform().position() : engine::Vec2{0, 5};
  camera.transform().SetPosition(start + engine::Vec2{0, 2});
  camera.AddComponent<engine::Camera>();
  // The view leads the runner by a sixth of its half-width, so more of the
  // way ahead shows. A third showed more, but woke the enemies ahead early:
  // over world 1 in Normal (five levels, three seeds) the pilot lost half as
  // much health again with a third as with a sixth or with no lead at all.
  camera.AddComponent<engine::CameraRig>().lookAheadShare = 1.0f / 6.0f;
  auto& bounds = camera.AddComponent<engine::CameraBoundaries>();
  if (layout.hasBoundaries) {
    bounds.limits.useLeft = bounds.limits.useRight = true;
    // The view reaches a little past the walls at the level's ends, so a
    // player stopped there is not pressed against the screen's edge.
    bounds.limits.left = layout.boundaryLeft - CameraManager::kEdgeRoomLeft;
    bounds.limits.right = layout.boundaryRight + CameraManager::kEdgeRoomRight;
  }
  // The ground's thickness stays in view below the player.
  bounds.limits.useBottom = true;
  bounds.limits.bottom = -2;
  camera.AddComponent<engine::CameraCinematics>();
  camera.AddComponent<engine::CameraShake>();
  camera.AddComponent<engine::ScreenTransition>();
  camera.AddComponent<CameraManager>();
  // Publishes the view's half-width: soldiers take their stance, power-ups
  // drop in and tanks park by the view's edges.
  camera.AddComponent<SetPositionObjectFollowSizeCamera>();
  // The time of day lies on the ground too, not only in the sky.
  for (Terrain* ground : scene.FindObjectsOfType<Terrain>(true)) ground->light = look.light;
  auto& backdrop = scene.CreateObject("Backdrop").AddComponent<LevelBackdrop>();
  backdrop.look = look;
  backdrop.sortingLayer = DrawLayers::Sky;
  if (look.leaves) {
    auto& leaves = scene.CreateObject("ForegroundLeaves").AddComponent<ForegroundLeaves>();
    leaves.color = look.leaf;
    leaves.sortingLayer = DrawLayers::Foreground;
  }
  if (look.dust > 0) {
    auto& dust = scene.CreateObject("ForegroundDust").AddComponent<ForegroundDust>();
    dust.density = look.dust;
    dust.color = engine::Color::Lerp(look.skyBottom, engine::Color::Hex(0xffffff), 0.5f);
    dust.sortingLayer = DrawLayers::Foreground;
  }
  if (look.stalactites) {
    // Near-black silhouettes: a cave's dark stays dark in front of the lens too.
    auto& rocks = scene.CreateObject("ForegroundRocks").AddComponent<ForegroundRocks>();
    rocks.color = engine::Color::Lerp(look.land, Palette::caveShade, 0.85f);
    rocks.sortingLayer = DrawLayers::Foreground;
  }
  return camera;
}

// The map property `darkness` (0..1, absent: none) lays a dark over the level
// that only lights shine through; a value that does not fit refuses the map.
bool ReadDarkness(LevelBuild& b) {
  auto it = b.map->properties().find("darkness");
  if (it == b.map->properties().end()) return true;
  const MapProperty& p = it->second;
  const bool number = p.type == MapProperty::Type::Float || p.type == MapProperty::Type::Int;
  if (!number || p.number < 0 || p.number > 1) {
    b.error = MapError{b.level.mapFile, 0, "map property darkness must be a number within 0..1"}.ToString();
    b.failed = true;
    return false;
  }
  b.darkness = static_cast<float>(p.number);
  return true;
}

// The dark over a cave level, over the figures and under the shots and flashes.
void BuildDarkness(engine::Scene& scene, float darkness) {
  if (darkness <= 0) return;
  auto& dark = scene.CreateObject("Darkness").AddComponent<engine::Darkness>();
  dark.shade = Palette::caveShade.WithAlpha(darkness);
  dark.sortingLayer = DrawLayers::Darkness;
}

// The map's look by name, else the look of the level's name; under Hell's red sky in that mode.
LevelLook LookOf(const LevelBuild& b) {
  LevelLook look;
  if (b.layout.look.empty() || !LevelLook::Named(b.layout.look, look))
    look = LevelLook::OfLevel(b.level.name, b.layout.world);
  return GameContext::numHard == 3 ? look.Hell() : look;
}

// The map property `look` names the level's backdrop; a name no look has refuses the map.
bool ReadLook(LevelBuild& b) {
  auto look = b.map->properties().find("look");
  if (look == b.map->properties().end()) return true;
  LevelLook known;
  if (look->second.type == MapProperty::Type::String && LevelLook::Named(look->second.text, known)) {
    b.layout.look = look->second.text;
    return true;
  }
  std::string names;
  for (const std::string& n : LevelLook::Names()) names += (names.empty() ? "" : ", ") + n;
  b.error =
      MapError{b.level.mapFile, 0, "property look: no look \"" + look->second.text + "\" (" + names + ")"}
          .ToString();
  b.failed = true;
  return false;
}

bool ReadLevelMap(LevelBuild& b, engine::Runtime& runtime) {
  MapError error;
  b.map = LevelScene::ReadMap(runtime, b.level, error);
  if (b.map) {
    auto world = b.map->properties().find("world");
    b.layout.world = world != b.map->properties().end() ? static_cast<int>(world->second.number) : 1;
    return ReadLook(b) && ReadDarkness(b);
  }
  b.error = error.ToString();
  b.failed = true;
  return false;
}

}  // namespace

void LevelScene::Build(engine::SceneLoad& load, const Level& level) {
  engine::Scene& scene = load.scene();
  engine::Runtime& runtime = scene.runtime();
  auto b = std::make_shared<LevelBuild>();
  b->level = level;
  LevelClasses::Register(b->builder, b->layout);

  load.Step("map", [b, &runtime] { ReadLevelMap(*b, runtime); });
  load.Step("terrain", [b, &scene] {
    if (b->failed) return;
    MapError error;
    if (!b->builder.Build(scene, *b->map, error)) {
      b->error = error.ToString();
      b->failed = true;
      return;
    }
    b->layout.MakeBoundaryWalls();
  });
  load.Step("pools", [b, &scene, &runtime] {
    if (b->failed) return;
    if (const auto* catalog = runtime.Service<TemplateCatalog>()) catalog->PrewarmPools(scene);
  });
  load.Step("hud", [b, &scene, &runtime] {
    if (b->failed) {
      ShowRefusal(scene, "地图 " + b->level.mapFile + " 无法载入，请查看日志。");
      BrokenLevel::Report(scene, b->level.name, b->error);
      return;
    }
    BrokenLevel::Built(runtime);
    // The camera and the level flow first: the level session hands the character to both.
    engine::Object& camera = BuildCamera(scene, b->layout, LookOf(*b));
    BuildDarkness(scene, b->darkness);
    if (!b->layout.stateControl) scene.CreateObject("StateControl").AddComponent<StateControl>();
    scene.CreateObject("OnGameStarted").AddComponent<OnGameStarted>();
    LevelHud::Build(scene, b->layout, &camera);
  });
}

}  // namespace game
