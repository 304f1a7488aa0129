// Building scene objects from a map: classes by registry, refusal of broken maps.
#include <gtest/gtest.h>

#include "game/scenes/MapBuilder.h"
#include "harness/TestWorld.h"

namespace {

// The smallest component that shows what the builder does: one plain field, one link to another
// object and a count of Awake calls. The count is static because the tests must see a wake even
// when the object is already gone, so it carries over between tests until SetUp resets it.
class Spawner : public engine::Component {
 public:
  void Awake() override { ++awakened; }
  bool isLeft = false;
  engine::Object* next = nullptr;
  static inline int awakened = 0;
};

// Pairs the property names of a map with the members they fill. For `next` the map gives an object
// id, and the member ends up with the pointer to that object.
game::FieldTable<Spawner> Fields() {
  return game::FieldTable<Spawner>().Add("isLeft", &Spawner::isLeft).Add("next", &Spawner::next);
}

// The map is 10 by 5 tiles of 32 pixels, so 160 pixels high, which is the height the y positions
// are turned over with.
std::string MapWith(const std::string& objects) {
  return R"({"width":10,"height":5,"tilewidth":32,"tileheight":32,"layers":[
      {"type":"objectgroup","name":"Markers","objects":[)" +
         objects + "]}]}";
}

class MapBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Spawner::awakened = 0;
    builder.Register("SpawEnemy",
                     [](game::MapBuild& b) { b.Apply(b.target.AddComponent<Spawner>(), Fields()); });
    // Adds nothing, so the place and tag a Marker ends up with are the builder's own work.
    builder.Register("Marker", [](game::MapBuild&) {});
  }
  // Null means either that the text did not parse or that the builder refused the map; `error`
  // tells which.
  engine::Object* Build(const std::string& objects, game::MapError& error) {
    auto map = game::LevelMap::Parse("stage-t", MapWith(objects), error);
    if (!map) return nullptr;
    return builder.Build(world.scene(), *map, error);
  }
  testing_support::TestWorld world;
  game::MapBuilder builder;
};

TEST_F(MapBuilderTest, ObjectsAreBuiltPlacedTaggedAndLinked) {
  game::MapError error;
  engine::Object* root = Build(R"(
      {"id":1,"type":"SpawEnemy","name":"left spawner","x":32,"y":64,"point":true,
       "properties":[{"name":"isLeft","type":"bool","value":true},{"name":"next","type":"object","value":2}]},
      {"id":2,"type":"Marker","x":64,"y":0,"width":32,"height":160,
       "properties":[{"name":"tag","type":"string","value":"CheckSpawEnemy"}]})",
                               error);
  ASSERT_NE(root, nullptr) << error.ToString();
  engine::Object* spawnerObject = builder.Built(1);
  ASSERT_NE(spawnerObject, nullptr);
  EXPECT_EQ(spawnerObject->name(), "left spawner");
  EXPECT_EQ(spawnerObject->parent()->name(), "Markers");
  EXPECT_FLOAT_EQ(spawnerObject->transform().position().x, 1);
  // Map y runs down from the top and scene y runs up: (160 - 64) / 32 = 3.
  EXPECT_FLOAT_EQ(spawnerObject->transform().position().y, 3);
  auto* spawner = spawnerObject->GetComponent<Spawner>();
  EXPECT_TRUE(spawner->isLeft);
  // Object 2 comes after the one that refers to it, so links must also work forwards.
  EXPECT_EQ(spawner->next, builder.Built(2));
  EXPECT_EQ(builder.Built(2)->tag(), "CheckSpawEnemy");
  // No step has run yet, so Awake is called before Build returns.
  EXPECT_EQ(Spawner::awakened, 1);
}

TEST_F(MapBuilderTest, BrokenMapIsRefusedAndNothingOfItWakes) {
  struct Case {
    const char* objects;
    const char* fragment;
  };
  const Case cases[] = {
      {R"({"id":1,"type":"SpawEnemy","x":0,"y":0},{"id":5,"type":"Dragon","x":0,"y":0})",
       "level map stage-t, object 5: unknown class \"Dragon\""},
      {R"({"id":1,"type":"SpawEnemy","x":0,"y":0},{"id":3,"x":0,"y":0})",
       "object 3: the object has no class"},
      {R"({"id":1,"type":"SpawEnemy","x":0,"y":0,"properties":[{"name":"next","type":"object","value":8}]})",
       "object 1: next refers to object 8, which does not exist"},
  };
  for (const auto& c : cases) {
    game::MapError error;
    EXPECT_EQ(Build(c.objects, error), nullptr);
    EXPECT_NE(error.ToString().find(c.fragment), std::string::npos) << error.ToString();
    // A tick gives anything left behind the chance to wake before the checks.
    world.Step();
    EXPECT_EQ(world.scene().Find("stage-t"), nullptr) << "the half-built map is gone";
  }
  // Covers all three cases together, each of which has a spawner as its first object.
  EXPECT_EQ(Spawner::awakened, 0);
}

TEST_F(MapBuilderTest, AClassRegisteredTwiceIsRefusedAndEveryBuildNamesIt) {
  EXPECT_FALSE(builder.Register("Marker", [](game::MapBuild& b) { b.target.SetName("impostor"); }));
  game::MapError error;
  // The map has no Marker in it and is refused all the same: a double registration spoils the
  // builder, not just the class.
  EXPECT_EQ(Build(R"({"id":1,"type":"SpawEnemy","x":0,"y":0,"point":true})", error), nullptr);
  EXPECT_NE(error.ToString().find("class Marker is registered twice"), std::string::npos) << error.ToString();
}

}  // namespace
