// Reading Tiled maps and setting component fields from their properties.
#include <gtest/gtest.h>

#include "game/base/LevelMap.h"
#include "game/base/MapFields.h"
#include "harness/TestWorld.h"

using game::FieldTable;
using game::LevelMap;
using game::MapError;

namespace {

// A 20x10-tile map of 32-px tiles (one tile per world unit): a rotated box, a
// triangle and a point.
const char* kMap = R"({
  "orientation": "orthogonal", "width": 20, "height": 10, "tilewidth": 32, "tileheight": 32,
  "properties": [{"name": "music", "type": "string", "value": "stage1"}],
  "layers": [
    {"type": "group", "name": "Section 1", "layers": [
      {"type": "objectgroup", "name": "Terrain", "objects": [
        {"id": 1, "type": "Terrain", "x": 0, "y": 288, "width": 64, "height": 32, "rotation": 0,
         "properties": [{"name": "tag", "type": "string", "value": "Ground"}]},
        {"id": 2, "class": "Terrain", "x": 320, "y": 320, "polygon": [{"x":0,"y":0},{"x":64,"y":0},{"x":64,"y":-32}]},
        {"id": 3, "type": "Spawn", "x": 96, "y": 256, "point": true}
      ]}
    ]}
  ]})";

// Tiled measures pixels down from the top left, while the world measures units up from the bottom
// left. The map is 10 x 32 = 320 px high, so a pixel height y becomes (320 - y) / 32.
TEST(LevelMapTest, ObjectsComeOutInWorldUnitsYUp) {
  MapError error;
  auto map = LevelMap::Parse("test", kMap, error);
  ASSERT_TRUE(map) << error.ToString();
  EXPECT_FLOAT_EQ(map->worldSize().x, 20);
  EXPECT_FLOAT_EQ(map->worldSize().y, 10);
  ASSERT_EQ(map->layers().size(), 1u);
  EXPECT_EQ(map->layers()[0].name, "Section 1/Terrain");

  const auto* box = map->FindObject(1);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->className, "Terrain");
  EXPECT_EQ(box->tag(), "Ground");
  // A 2x1 box whose top edge is 1 unit above the map bottom: its centre is (1, 0.5).
  EXPECT_FLOAT_EQ(box->position.x, 1);
  EXPECT_FLOAT_EQ(box->position.y, 0.5);
  EXPECT_FLOAT_EQ(box->size.x, 2);

  const auto* tri = map->FindObject(2);
  ASSERT_TRUE(tri);
  EXPECT_EQ(tri->className, "Terrain") << "\"class\" (Tiled 1.9) reads like \"type\"";
  ASSERT_EQ(tri->points.size(), 3u);
  // Points stay relative to the object's position. The third is (64, -32) px, so (2, 1) in units;
  // measured from the map's corner its x would be 10 + 2 = 12.
  EXPECT_FLOAT_EQ(tri->points[2].x, 2);
  EXPECT_FLOAT_EQ(tri->points[2].y, 1) << "screen-up is world-up";

  EXPECT_EQ(map->FindObject(3)->shape, game::MapObject::Shape::Point);
  EXPECT_EQ(map->properties().at("music").text, "stage1");
}

// A class value nested `depth` times.
std::string Nested(int depth) {
  // Nested(2) gives {"a":{"a":1}}: the openings, the innermost 1, then as many closing braces. The
  // result is valid JSON, so a refusal has to come from the depth and not from the syntax.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

TEST(LevelMapTest, BrokenMapsAreRefusedWithMapAndObject) {
  // objectId is the object the error must point at, or 0 where the fault belongs to the map or a
  // layer, or where the object has no usable id.
  struct Case {
    std::string json;
    const char* fragment;
    int objectId;
  };
  // The later cases leave out orientation and tile size and still expect the message about their
  // own fault, so those omissions must not be reported first. The id 1e30 is far too large for an
  // int and counts as no id, which is why that case expects objectId 0.
  const Case cases[] = {
      {"{not json", "does not parse", 0},
      {R"({"orientation":"isometric","layers":[]})", "orthogonal", 0},
      {R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[{"type":"tilelayer","name":"bg"}]})",
       "use object layers", 0},
      {R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup","name":"a",
          "objects":[{"id":4,"x":0,"y":0},{"id":4,"x":0,"y":0}]}]})",
       "used twice", 4},
      {R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup","name":"a",
          "objects":[{"id":7,"x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":1,"y":0}]}]}]})",
       "at least 3 points", 7},
      // Fields of the wrong type are refused by name, never read as a default.
      {R"({"orientation":3,"layers":[]})", "\"orientation\" should be a text, not a number", 0},
      {R"({"width":"40","height":1,"layers":[]})", "\"width\" should be a number, not a text", 0},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":5}]})",
       "layer 1: \"name\" should be a text", 0},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","visible":"yes"}]})",
       "\"visible\" should be true or false, not a text", 0},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":7}]})",
       "\"objects\" should be a list", 0},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":2,"name":1}]}]})",
       "\"name\" should be a text, not a number", 2},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":2,"type":1}]}]})",
       "\"type\" should be a text, not a number", 2},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":2,"visible":0}]}]})",
       "\"visible\" should be true or false, not a number", 2},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":2,"x":"3"}]}]})",
       "\"x\" should be a number, not a text", 2},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":1e30}]}]})",
       "has no id", 0},
      {R"({"width":1,"height":1,"layers":[{"type":"objectgroup","name":"a","objects":[{"id":2,
          "properties":[{"name":"hp","type":"int","value":"ten"}]}]}]})",
       "property hp should be a whole number, not a text", 2},
      {R"({"width":1,"height":1,"layers":[],"properties":[{"name":"p","type":"class","value":)" + Nested(40) +
           "}]}",
       "nest deeper", 0},
  };
  for (const auto& c : cases) {
    MapError error;
    EXPECT_FALSE(LevelMap::Parse("stage-x", c.json, error)) << c.json;
    EXPECT_NE(error.ToString().find(c.fragment), std::string::npos) << error.ToString();
    EXPECT_NE(error.ToString().find("level map stage-x"), std::string::npos);
    EXPECT_EQ(error.objectId, c.objectId) << error.ToString();
  }
}

// A spawner-like record with nested lists and an object reference.
enum class Kind { Spider = 0, Shooter = 1 };
struct Group {
  Kind selectEnemy = Kind::Spider;
  int number = 1;
  float timeSpaw = 0;
};
// delay starts as true so that a false from the map can be told from a member left out.
struct Wave {
  float timeStartTurn = 0;
  bool delay = true;
  std::vector<Group> Enemy;
};
class Spawner : public engine::Component {
 public:
  bool isLeft = false;
  std::vector<Wave> Turns;
  // The map stores an object id for this field, so it can be set only once ResolveReferences
  // supplies the objects behind the ids.
  Spawner* partner = nullptr;
};

}  // namespace

// The unnamed namespace is closed here because a specialization must stand in a namespace that
// encloses its template. It must also be declared before the first use that would instantiate the
// general template.
template <>
struct game::MapEnum<Kind> {
  // The names in the map differ from the enumerators, so they are matched by hand. An unknown name
  // returns false and leaves k as it was, which surfaces as the error "is not a known value".
  static bool FromName(const std::string& n, Kind& k) {
    if (n == "EnemySpider")
      k = Kind::Spider;
    else if (n == "EnemyShooter1")
      k = Kind::Shooter;
    else
      return false;
    return true;
  }
};
template <>
struct game::MapRecord<Group> {
  // The table is built on the first call and then shared, so the returned reference stays valid
  // for the rest of the run.
  static const FieldTable<Group>& Fields() {
    static const auto t = FieldTable<Group>()
                              .Add("selectEnemy", &Group::selectEnemy)
                              .Add("number", &Group::number)
                              .Add("timeSpaw", &Group::timeSpaw);
    return t;
  }
};
template <>
struct game::MapRecord<Wave> {
  static const FieldTable<Wave>& Fields() {
    static const auto t = FieldTable<Wave>()
                              .Add("timeStartTurn", &Wave::timeStartTurn)
                              .Add("delay", &Wave::delay)
                              .Add("Enemy", &Wave::Enemy);
    return t;
  }
};

namespace {

// Ties the property names of the map to the fields of Spawner. A list is added under its bare name
// and the map addresses its entries as Turns[0], Turns[1]; a property with just the bare name is
// an error.
FieldTable<Spawner> SpawnerFields() {
  return FieldTable<Spawner>()
      .Add("isLeft", &Spawner::isLeft)
      .Add("Turns", &Spawner::Turns)
      .Add("partner", &Spawner::partner);
}

// Wraps the properties in a minimal map with one object and runs the real parser, so the field
// tests see properties as a level would deliver them. The object's id is 9, which the expected
// error texts rely on.
game::MapObject WithProperties(const std::string& propertiesJson) {
  std::string json = R"({"width":1,"height":1,"tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup",
      "name":"a","objects":[{"id":9,"x":0,"y":0,"properties":)" +
                     propertiesJson + "}]}]}";
  MapError error;
  auto map = LevelMap::Parse("m", json, error);
  EXPECT_TRUE(map) << error.ToString();
  // Returns a copy, because the parsed map dies with this function. If parsing failed, the empty
  // object lets the caller go on after the failure recorded above.
  return map ? *map->FindObject(9) : game::MapObject{};
}

TEST(MapFieldsTest, NestedListsEnumsAndReferencesAreSet) {
  testing_support::TestWorld world;
  auto& a = world.scene().CreateObject("a").AddComponent<Spawner>();
  auto& b = world.scene().CreateObject("b").AddComponent<Spawner>();
  // Turns[1] comes before Turns[0] here, and both must still land at their own index: the order of
  // the properties is not the order of the entries.
  game::MapObject obj = WithProperties(R"([
      {"name":"isLeft","type":"bool","value":true},
      {"name":"partner","type":"object","value":12},
      {"name":"Turns[1]","type":"class","propertytype":"Turn","value":{"timeStartTurn":2.5,
          "Enemy[0]":{"selectEnemy":"EnemyShooter1","number":3}}},
      {"name":"Turns[0]","type":"class","propertytype":"Turn","value":{"delay":false}}])");
  game::MapBindContext ctx("m");
  ASSERT_TRUE(SpawnerFields().Apply(a, obj.properties, ctx, obj.id)) << ctx.error().ToString();
  // Object 12 is not in the parsed map; its id is looked up in the table passed here. The table
  // holds objects, and partner receives the Spawner component of the one found.
  ctx.ResolveReferences({{12, &b.object()}});
  ASSERT_FALSE(ctx.failed()) << ctx.error().ToString();
  EXPECT_TRUE(a.isLeft);
  ASSERT_EQ(a.Turns.size(), 2u);
  EXPECT_FALSE(a.Turns[0].delay);
  EXPECT_TRUE(a.Turns[1].delay) << "members left out keep their defaults";
  EXPECT_FLOAT_EQ(a.Turns[1].timeStartTurn, 2.5f);
  ASSERT_EQ(a.Turns[1].Enemy.size(), 1u);
  EXPECT_EQ(a.Turns[1].Enemy[0].selectEnemy, Kind::Shooter);
  EXPECT_EQ(a.Turns[1].Enemy[0].number, 3);
  EXPECT_EQ(a.partner, &b);
}

TEST(MapFieldsTest, BadPropertiesAreNamedInTheError) {
  struct Case {
    const char* properties;
    const char* fragment;
  };
  const Case cases[] = {
      {R"([{"name":"speed","type":"float","value":1}])", "unknown property speed"},
      {R"([{"name":"Turns[1]","type":"class","value":{}}])", "skips an index"},
      {R"([{"name":"Turns","type":"class","value":{}}])", "is a list"},
      {R"([{"name":"isLeft","type":"string","value":"maybe"}])", "isLeft needs true or false"},
      {R"([{"name":"Turns[0]","type":"class","value":{"Enemy[0]":{"selectEnemy":"Dragon"}}}])",
       "Turns[0].Enemy[0].selectEnemy is not a known value"},
      {R"([{"name":"Turns[0]","type":"class","value":{"Enemy[0]":{"number":1.5}}}])", "needs a whole number"},
      {R"([{"name":"partner","type":"object","value":99}])", "refers to object 99, which does not exist"},
  };
  testing_support::TestWorld world;
  for (const auto& c : cases) {
    // A new component per case starts with an empty Turns, so entries from an earlier case cannot
    // hide a skipped index.
    auto& s = world.scene().CreateObject("s").AddComponent<Spawner>();
    game::MapObject obj = WithProperties(c.properties);
    game::MapBindContext ctx("stage-1-1");
    // References are resolved only if the fields were applied. The empty table knows no ids, so
    // even a well-formed reference fails here, which is what the object 99 case needs.
    if (SpawnerFields().Apply(s, obj.properties, ctx, obj.id)) ctx.ResolveReferences({});
    ASSERT_TRUE(ctx.failed()) << c.properties;
    EXPECT_NE(ctx.error().ToString().find(c.fragment), std::string::npos) << ctx.error().ToString();
    EXPECT_NE(ctx.error().ToString().find("level map stage-1-1, object 9"), std::string::npos);
  }
}

}  // namespace
