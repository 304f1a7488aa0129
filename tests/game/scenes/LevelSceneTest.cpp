// Level scenes from their maps: a good map becomes terrain, spawners, sections
// and a HUD; a broken one is refused on screen and in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TestAssetTree.h"
#include "engine/store/TempDir.h"
#include "game/GameEntry.h"
#include "game/base/GameLayers.h"
#include "game/level/SpawEnemy.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"
#include "game/scenes/BrokenLevel.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneList.h"
#include "game/stage/LevelBackdrop.h"
#include "game/stage/PitDepth.h"
#include "game/stage/Terrain.h"
#include "game/templates/TemplateCatalog.h"

namespace {

// Ground, a platform, a pit, two sections with a spawner each, the exit.
const char* kGoodMap = R"({
  "orientation": "orthogonal", "width": 60, "height": 12, "tilewidth": 32, "tileheight": 32,
  "properties": [{"name": "world", "type": "int", "value": 1}],
  "layers": [
    {"type": "objectgroup", "name": "Terrain", "objects": [
      {"id": 1, "type": "Terrain", "x": 0, "y": 320, "width": 960, "height": 64,
       "properties": [{"name": "tag", "type": "string", "value": "Ground"}]},
      {"id": 2, "type": "Terrain", "x": 1088, "y": 320, "width": 832, "height": 64},
      {"id": 3, "type": "Terrain", "x": 960, "y": 368, "width": 128, "height": 16,
       "properties": [{"name": "tag", "type": "string", "value": "Abyss"}]},
      {"id": 4, "type": "Terrain", "x": 400, "y": 224, "width": 192, "height": 16,
       "properties": [{"name": "tag", "type": "string", "value": "CanJump"}]}
    ]},
    {"type": "objectgroup", "name": "Flow", "objects": [
      {"id": 10, "type": "SpawEnemy", "x": 900, "y": 300, "point": true,
       "properties": [{"name": "Turns[0]", "type": "class", "propertytype": "Turn",
                       "value": {"isEndTurn": true, "Enemy[0]": {"selectEnemy": "EnemySpider", "number": 2}}}]},
      {"id": 11, "type": "SpawEnemy", "x": 1800, "y": 300, "point": true,
       "properties": [{"name": "isLeft", "type": "bool", "value": true}]},
      {"id": 12, "type": "Marker", "x": 320, "y": 0, "width": 32, "height": 320,
       "properties": [{"name": "tag", "type": "string", "value": "CheckSpawEnemy"}]},
      {"id": 13, "type": "RebornPoint", "x": 900, "y": 300, "point": true},
      {"id": 14, "type": "StateControl", "x": 0, "y": 0, "point": true, "properties": [
        {"name": "ways[0]", "type": "class", "propertytype": "Way", "value": {"ArrFirstEnemy[0]": 10}},
        {"name": "ways[1]", "type": "class", "propertytype": "Way", "value": {"ArrFirstEnemy[0]": 11, "LastWay": true}},
        {"name": "arrPositionPlayerCanReborn[0]", "type": "object", "value": 13}]},
      {"id": 15, "type": "ExitDoor", "x": 1800, "y": 224, "width": 64, "height": 96},
      {"id": 16, "type": "PlayerSpawn", "x": 64, "y": 300, "point": true},
      {"id": 18, "type": "Boundary", "x": 0, "y": 320, "point": true},
      {"id": 19, "type": "Boundary", "x": 1888, "y": 320, "point": true},
      {"id": 17, "type": "Decor", "x": 200, "y": 320, "point": true,
       "properties": [{"name": "kind", "type": "string", "value": "palm"}]}
    ]}
  ]})";

// Writes a level map into a temporary asset tree, opens it as the scene "Stage 1-1" and looks at
// what came of it. A test edits the text of kGoodMap where it needs to, hands it to WriteMap and
// then calls Open; the order matters, because WriteMap registers the level scenes. Results are
// read from the active scene, the static `current` pointers of the level's controllers, the log
// and the run's failure line. The last test does without the fixture and launches the whole game
// on the source assets.
class LevelSceneTest : public ::testing::Test {
 protected:
  // The bed takes the path of the asset tree, so `assets` must stay declared before `bed`: members
  // are built in the order of their declaration. `world` comes last, as it refers into the bed.
  LevelSceneTest() : bed(assets.path()) {}
  void WriteMap(const std::string& text) {
    std::filesystem::create_directories(assets.path() + "/levels");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the index is made. Opening it truncates the file, which lets one test write several
    // maps in turn.
    std::ofstream(assets.path() + "/levels/stage-1-1.tmj") << text;
    // The tree as the build makes it: with its index, read afresh.
    testing_support::WriteAssetIndex(assets.path());
    // The new service takes the place of the one before. Registration follows it, because which
    // levels are listed depends on which maps the tree holds.
    world.runtime().SetService(std::make_unique<engine::Resources>(assets.path()));
    game::LevelScene::Register(world.runtime());
  }
  // Works for a refused map too: the scene still becomes active under its name and holds the
  // notice instead of the level. A failed ASSERT in here leaves only this helper, and the test
  // body goes on.
  void Open() {
    world.runtime().scenes().LoadScene("Stage 1-1");
    world.Step(2);
    ASSERT_EQ(world.runtime().scenes().active()->name(), "Stage 1-1");
  }
  engine::Scene& scene() { return *world.runtime().scenes().active(); }

  testing_support::TempDir assets;
  testing_support::ProgressTestBed bed;
  testing_support::TestWorld& world = bed.world;
};

TEST_F(LevelSceneTest, AGoodMapBecomesTheLevel) {
  WriteMap(kGoodMap);
  ASSERT_EQ(world.runtime().scenes().IndexOf("Stage 1-1"), 5) << "only levels with a map are in the list";
  EXPECT_EQ(world.runtime().scenes().IndexOf("Stage 1-2"), -1);
  Open();
  // The map has four Terrain objects; the one tagged "Abyss" does not become a Terrain component,
  // which leaves objects 1, 2 and 4.
  EXPECT_EQ(scene().FindObjectsOfType<game::Terrain>().size(), 3u) << "the pit is not drawn";
  engine::Object* pit = nullptr;
  for (const auto& o : scene().objects())
    if (o->tag() == "Abyss") pit = o.get();
  ASSERT_NE(pit, nullptr);
  EXPECT_TRUE(pit->GetComponent<engine::Collider>()->isTrigger());
  // The pit is drawn as its darkness, up to the rim: the ground's top beside it.
  auto* dark = pit->GetComponent<game::PitDepth>();
  ASSERT_NE(dark, nullptr);
  // Compares with the first piece found, which has to be ground and not the platform. Both ground
  // pieces start at y 320 and the pit at 368, so the darkness must reach 48 pixels, or 1.5 units,
  // above the pit's own rectangle.
  const float groundTop = scene().FindObjectsOfType<game::Terrain>()[0]->WorldBounds().max.y;
  EXPECT_NEAR(dark->WorldBounds().max.y, groundTop, 0.02f);

  auto* state = game::StateControl::current;
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->ways.size(), 2u);
  // The way names its spawner by object id: 10 here and 11 in the second way. These checks show
  // that the ids became pointers to the right spawners, since only 10 has a turn and only 11 has
  // isLeft.
  ASSERT_EQ(state->ways[0].ArrFirstEnemy.size(), 1u);
  EXPECT_EQ(state->ways[0].ArrFirstEnemy[0]->Turns.size(), 1u);
  EXPECT_TRUE(state->ways[1].ArrFirstEnemy[0]->isLeft);
  EXPECT_TRUE(state->ways[1].LastWay);
  ASSERT_EQ(state->arrPositionPlayerCanReborn.size(), 1u);
  // Map pixels become units at 32 to one: 900 / 32 = 28.125.
  EXPECT_NEAR(state->arrPositionPlayerCanReborn[0]->transform().position().x, 900.0f / 32, 1e-4);

  // The outermost boundaries are the walls the player's probe stops at.
  engine::Object* right = scene().Find("BoundaryRight");
  ASSERT_NE(right, nullptr);
  // 1888 / 32 = 59, one tile short of the map's width of 60.
  EXPECT_NEAR(right->transform().position().x, 1888.0f / 32, 1e-4);
  EXPECT_TRUE(right->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_NE(scene().Find("BoundaryLeft"), nullptr);

  ASSERT_NE(game::UIGameScreenManager::current, nullptr);
  game::UIGameScreenManager::current->ActiveDoorMissionComplete();
  // Starts false, so a level without an object tagged "MissionComplete" fails as well as one whose
  // door stays hidden.
  bool doorShown = false;
  for (const auto& o : scene().objects())
    if (o->tag() == "MissionComplete") doorShown = o->activeSelf();
  EXPECT_TRUE(doorShown);
}

// A map names its enemies by the spawner's names: every melee and flying
// kind comes out of "EnemyPool" when its section starts.
TEST_F(LevelSceneTest, EveryMeleeAndFlyingKindIsSentByItsNameFromAMap) {
  const char* const names[] = {"BladeEnemy", "BladeEnemyHard", "Berseker", "FeralGirl",        "Death",
                               "FlyWorm",    "WormFlyFollow",  "DroneOne", "FlyShooterRocket", "FlyBomber"};
  std::string group;
  // Gives each kind its own index, as in "Enemy[0]", "Enemy[1]" and so on, all within the one
  // turn. The comma goes before every entry but the first, so the result fits between the braces
  // as valid JSON.
  for (std::size_t i = 0; i < std::size(names); ++i)
    group += (i ? ", " : "") + std::string("\"Enemy[") + std::to_string(i) + "]\": {\"selectEnemy\": \"" +
             names[i] + "\", \"number\": 1}";
  std::string map = kGoodMap;
  const std::string spiders = R"("Enemy[0]": {"selectEnemy": "EnemySpider", "number": 2})";
  // The text must match kGoodMap character for character. Without this check a changed map would
  // make replace throw on a position of npos.
  ASSERT_NE(map.find(spiders), std::string::npos);
  map.replace(map.find(spiders), spiders.size(), group);
  // The game's templates, drawn from the shipped skeletons.
  engine::Runtime& rt = world.runtime();
  game::GameLayers::Apply(rt);
  // The skeletons come from the source assets, because WriteMap puts nothing but a level map into
  // the temporary tree. The cache is in place before the templates are registered.
  rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(testing_support::SourceAssets()),
                                                        rt.log()));
  game::RegisterAllTemplates(rt, rt.SetService(std::make_unique<game::TemplateCatalog>()));
  WriteMap(map);
  Open();
  ASSERT_NE(game::StateControl::current, nullptr);
  // The argument counts from one while `ways` counts from zero: 1 starts ways[0], whose spawner 10
  // holds the edited turn.
  game::StateControl::current->ActiveWay(1);  // the first section begins
  world.StepSeconds(3);
  for (const char* name : names) EXPECT_EQ(scene().pools().CountSpawned("EnemyPool", name), 1) << name;
}

TEST_F(LevelSceneTest, ABrokenMapIsRefusedWithItsNameAndObject) {
  std::string broken = kGoodMap;
  // 15 is the length of "type": "Decor" with its quotes, so exactly that pair is swapped and
  // object 17 gets a class nobody registered.
  broken.replace(broken.find("\"type\": \"Decor\""), 15, "\"type\": \"Dragon\"");
  WriteMap(broken);
  Open();
  EXPECT_TRUE(world.log().Contains("level map stage-1-1.tmj, object 17: unknown class \"Dragon\""));
  EXPECT_NE(scene().Find(game::LevelScene::kBrokenMapNotice), nullptr);
  // Spawners 10 and 11 stand before object 17 in the map, so an empty result shows that a refusal
  // also covers the sound objects ahead of the fault.
  EXPECT_TRUE(scene().FindObjectsOfType<game::SpawEnemy>().empty()) << "nothing of the map is left";
}

// The map property "look" picks the backdrop by name over the level's own;
// a name no look has refuses the map, listing the names there are.
TEST_F(LevelSceneTest, TheMapsLookIsTheBackdropsAndAnUnknownLookRefusesTheMap) {
  struct Case {
    const char* look;
    const char* shown;  ///< null: refused
  };
  // The case without a look expects the level's own backdrop. All cases share one runtime, so each
  // opens the scene again over the result of the case before.
  for (const Case& c : {Case{nullptr, "jungle-morning"}, Case{"jungle-night", "jungle-night"},
                        Case{"desert-sandstorm", "desert-sandstorm"}, Case{"jungle-midnight", nullptr}}) {
    std::string map = kGoodMap;
    // Searching up to "world" pins the map's own property list, as objects have lists too. Only
    // the 15 characters through the opening bracket are replaced, so the new entry lands ahead of
    // "world" and needs its trailing comma.
    if (c.look)
      map.replace(map.find("\"properties\": [{\"name\": \"world\""), 15,
                  std::string("\"properties\": [{\"name\": \"look\", \"type\": \"string\", \"value\": \"") +
                      c.look + "\"}, ");
    WriteMap(map);
    Open();
    auto backdrops = scene().FindObjectsOfType<game::LevelBackdrop>();
    if (!c.shown) {
      EXPECT_TRUE(backdrops.empty()) << c.look;
      // The name is written out here, so a second refused case would need its own expected text.
      // The log is not cleared between cases.
      EXPECT_TRUE(
          world.log().Contains("property look: no look \"jungle-midnight\" (jungle-morning, jungle-noon"));
      continue;
    }
    ASSERT_EQ(backdrops.size(), 1u) << (c.look ? c.look : "none");
    EXPECT_EQ(backdrops[0]->look.name, c.shown);
    // The time of day lies on the ground as well as in the sky.
    const std::vector<game::Terrain*> ground = scene().FindObjectsOfType<game::Terrain>();
    // Without any terrain the loop below would pass having compared nothing.
    ASSERT_FALSE(ground.empty());
    for (const game::Terrain* piece : ground) EXPECT_EQ(piece->light, backdrops[0]->look.light) << c.shown;
  }
}

// Reached through the game's own flow, a level that cannot be built shows the
// notice and goes back home through the loading scene.
TEST_F(LevelSceneTest, ABrokenLevelInTheGamesFlowShowsTheNoticeAndGoesHome) {
  std::string broken = kGoodMap;
  broken.replace(broken.find("\"type\": \"Decor\""), 15, "\"type\": \"Dragon\"");
  WriteMap(broken);
  game::Notification::Ensure(world.runtime());
  game::SceneList::Register(world.runtime());
  // Home gets an empty loader, so arriving there needs nothing of the real home screen.
  world.runtime().scenes().Add(game::SceneList::kHome, "Home", [](engine::SceneLoad&) {});
  Open();
  ASSERT_NE(game::Notification::Instance(), nullptr);
  EXPECT_EQ(game::Notification::Instance()->text(), game::BrokenLevel::kNotice);
  EXPECT_EQ(game::RunFailure(world.runtime()), "") << "the flow goes on";
  // The limit is in steps, 60 to the second: the time the notice stays up plus ten seconds for the
  // loading scene.
  world.StepUntil([&] { return world.runtime().scenes().active()->name() == "Home"; },
                  static_cast<int>(60 * (game::BrokenLevel::kSecondsBeforeHome + 10)));
  // The wait ends at its limit even if Home never came, so the arrival is checked here.
  EXPECT_EQ(world.runtime().scenes().active()->name(), "Home");
}

// Opened on its own (salvo --scene), the same level ends the run with its line.
TEST_F(LevelSceneTest, ABrokenLevelOpenedOnItsOwnEndsTheRunWithItsLine) {
  std::string broken = kGoodMap;
  broken.replace(broken.find("\"type\": \"Decor\""), 15, "\"type\": \"Dragon\"");
  WriteMap(broken);
  // Has to come before Open: this marks the scene as the one the run was started on, which turns
  // the fault into a failure of the run instead of a trip home.
  game::BrokenLevel::StartOn(world.runtime(), "Stage 1-1");
  Open();
  EXPECT_EQ(game::RunFailure(world.runtime()),
            "level map stage-1-1.tmj, object 17: unknown class \"Dragon\"");
  EXPECT_FALSE(world.log().Contains("unknown class")) << "the application prints the one line";
}

// Every map the game ships builds without a fault, in a game launched as the
// executable launches it (store, data, skeletons, templates).
TEST(ShippedLevelsTest, EveryShippedMapBuilds) {
  // Statics outlive a single test, so values left by an earlier one are cleared before the game
  // starts, and again at the end once the scenes are shut down.
  testing_support::ResetGameStatics();
  testing_support::TempDir data;
  testing_support::TestWorld world;
  game::LaunchSettings settings;
  settings.headless = true;
  settings.dataDir = data.path();
  settings.assetsDir = testing_support::SourceAssets();
  ASSERT_EQ(game::Launch(world.runtime(), settings), "");
  int built = 0;
  for (const auto& level : game::LevelScene::Levels()) {
    // Levels without a map are not in the scene list and are passed over; the count at the end
    // keeps this from skipping too many.
    if (!world.runtime().scenes().Has(level.name)) continue;
    // Cleared for each level, so an error is reported against the map that caused it.
    world.log().ClearCaptured();
    world.runtime().scenes().LoadScene(level.name);
    world.Step(2);
    ASSERT_EQ(world.runtime().scenes().active()->name(), level.name);
    for (const auto& line : world.log().Lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << level.mapFile << ": " << line.text;
    EXPECT_NE(game::StateControl::current, nullptr) << level.mapFile;
    ++built;
  }
  EXPECT_GE(built, 7) << "assets/levels holds the game's maps";
  world.runtime().scenes().Shutdown();
  testing_support::ResetGameStatics();
}

}  // namespace
