// The hazard classes a level designer places: each map object becomes its
// trap or crate with the map's values, and a wrong value refuses the map,
// naming the object and the property.
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/HealthBoxTrap.h"
#include "game/pickups/BoxWood.h"
#include "game/pickups/SetActiveLazeTrap.h"
#include "game/pickups/TrapDamage.h"
#include "game/pickups/TrapExp.h"
#include "game/pickups/TrapExpTime.h"
#include "game/pickups/TrapSlow.h"
#include "game/player/PlayerTestBed.h"
#include "game/scenes/LevelClasses.h"
#include "game/scenes/MapBuilder.h"

namespace {

// Wraps map objects written as JSON in a minimal 40 by 10 map, parses it and has a MapBuilder turn
// it into scene objects. The first test looks up each built object by its map id and reads the
// component's fields; the second feeds one faulty object at a time and checks the refusal text.
// LevelClasses::Register must run before a build, which the fixture's SetUp takes care of.
std::string MapWith(const std::string& objects) {
  return R"({"width":40,"height":10,"tilewidth":32,"tileheight":32,"layers":[
      {"type":"objectgroup","name":"Hazards","objects":[)" +
         objects + "]}]}";
}

// Each test gets its own bed, builder and layout, so objects built in one test cannot be found in
// another. Registration receives both the builder and the layout, and Build() then reports failure
// in one form for both stages: a null result with the reason in error, whether parsing the map or
// building from it went wrong.
struct HazardClasses : ::testing::Test {
  testing_support::PlayerTestBed bed;
  game::MapBuilder builder;
  game::LevelLayout layout;

  void SetUp() override { game::LevelClasses::Register(builder, layout); }
  engine::Object* Build(const std::string& objects, game::MapError& error) {
    auto map = game::LevelMap::Parse("hazards", MapWith(objects), error);
    // A map that fails to parse never reaches the builder; error already holds the parser's
    // reason.
    if (!map) return nullptr;
    return builder.Build(bed.scene(), *map, error);
  }
};

TEST_F(HazardClasses, EachClassBecomesItsTrapWithTheMapsValues) {
  game::MapError error;
  // Asserted rather than expected, because the lookups below dereference what was built. The ids 1
  // to 7 in this text are the keys later passed to Built(), so the two must be changed together.
  ASSERT_NE(Build(R"(
      {"id":1,"type":"TrapDamage","x":64,"y":288,"point":true,
       "properties":[{"name":"timeoff","type":"float","value":3},{"name":"health","type":"int","value":15}]},
      {"id":2,"type":"TrapExp","x":128,"y":288,"point":true,
       "properties":[{"name":"healthTrap","type":"int","value":30}]},
      {"id":3,"type":"TrapExpTime","x":192,"y":288,"point":true},
      {"id":4,"type":"TrapSlow","x":256,"y":288,"point":true,
       "properties":[{"name":"time","type":"int","value":4},{"name":"stunType","type":"string","value":"Slow"}]},
      {"id":5,"type":"HealthBoxTrap","x":320,"y":280,"width":96,"height":16,
       "properties":[{"name":"damageStart","type":"int","value":7}]},
      {"id":6,"type":"LaserTrap","x":480,"y":200,"point":true,
       "properties":[{"name":"timeActiveLaze","type":"float","value":1.5},{"name":"angle","type":"float","value":-90}]},
      {"id":7,"type":"BoxWood","x":560,"y":288,"point":true,
       "properties":[{"name":"numberCoin","type":"int","value":3},{"name":"listItem[0]","type":"string","value":"ItemBulletH"}]})",
                  error),
            nullptr)
      << error.ToString();
  auto* spikes = builder.Built(1)->GetComponent<game::TrapDamage>();
  // Stops the test here if the component is missing, before its fields are read.
  ASSERT_NE(spikes, nullptr);
  EXPECT_FLOAT_EQ(spikes->timeoff, 3);
  EXPECT_EQ(spikes->health, 15);
  EXPECT_EQ(builder.Built(2)->GetComponent<game::TrapExp>()->healthTrap, 30);
  // Object 3 has no properties at all, so this also shows that the class can be built on its
  // defaults.
  EXPECT_NE(builder.Built(3)->GetComponent<game::TrapExpTime>(), nullptr);
  auto* clamp = builder.Built(4)->GetComponent<game::TrapSlow>();
  EXPECT_EQ(clamp->time, 4);
  // The map holds the word "Slow", and the build turns it into the enum value.
  EXPECT_EQ(clamp->stunType, game::Stun::Slow);
  // This is the one class here placed as a rectangle with a width and height; the others are
  // points.
  EXPECT_EQ(builder.Built(5)->GetComponent<game::HealthBoxTrap>()->damageStart, 7);
  auto* laser = builder.Built(6)->GetComponent<game::SetActiveLazeTrap>();
  EXPECT_FLOAT_EQ(laser->timeActiveLaze, 1.5f);
  // The right vector has length one, so turned by -90 degrees its y is sin(-90°) = -1. The
  // tolerance absorbs rounding in the rotation.
  EXPECT_NEAR(laser->laze->transform().right().y, -1, 1e-4) << "an angle of -90 points down";
  auto* crate = builder.Built(7)->GetComponent<game::BoxWood>();
  EXPECT_EQ(crate->numberCoin, 3);
  // The size is asserted first so that reading element 0 cannot run past the end. The map's
  // property name "listItem[0]" supplies the index.
  ASSERT_EQ(crate->listItem.size(), 1u);
  EXPECT_EQ(crate->listItem[0], "ItemBulletH");
}

TEST_F(HazardClasses, AWrongValueRefusesTheMapNamingTheProperty) {
  struct Case {
    const char* object;
    const char* fragment;
  };
  // Every object has id 3 although it is the only one in its map, so "object 3" shows that
  // messages use the map's id and not the position in the layer. The numeric cases sit on or just
  // past a limit: 0 where a value must be above 0, -1 where it must not be negative, 101 where the
  // range ends at 100. An unknown stunType word and an out-of-range stunType number give different
  // messages.
  const Case cases[] = {
      {R"({"id":3,"type":"TrapDamage","x":0,"y":0,"point":true,"properties":[{"name":"timeoff","type":"float","value":0}]})",
       "object 3: property timeoff must be above 0"},
      {R"({"id":3,"type":"TrapExp","x":0,"y":0,"point":true,"properties":[{"name":"health","type":"string","value":"lots"}]})",
       "object 3: property health needs a whole number"},
      {R"({"id":3,"type":"TrapSlow","x":0,"y":0,"point":true,"properties":[{"name":"stunType","type":"string","value":"Stun"}]})",
       "object 3: property stunType is not a known value"},
      {R"({"id":3,"type":"TrapSlow","x":0,"y":0,"point":true,"properties":[{"name":"stunType","type":"int","value":7}]})",
       "object 3: property stunType must be Slow, Damage or Immobile"},
      {R"({"id":3,"type":"TrapExpTime","x":0,"y":0,"point":true,"properties":[{"name":"time","type":"int","value":-1}]})",
       "object 3: property time must not be negative"},
      {R"({"id":3,"type":"TrapExp","x":0,"y":0,"width":32,"height":32})",
       "object 3: a TrapExp must be a point"},
      {R"({"id":3,"type":"HealthBoxTrap","x":0,"y":0,"point":true})",
       "object 3: a HealthBoxTrap must be a rectangle"},
      {R"({"id":3,"type":"HealthBoxTrap","x":0,"y":0,"width":32,"height":32,"properties":[{"name":"timeBox","type":"float","value":0}]})",
       "object 3: property timeBox must be above 0"},
      {R"({"id":3,"type":"LaserTrap","x":0,"y":0,"point":true,"properties":[{"name":"length","type":"float","value":4}]})",
       "object 3: unknown property length"},
      {R"({"id":3,"type":"LaserTrap","x":0,"y":0,"point":true,"properties":[{"name":"angle","type":"string","value":"down"}]})",
       "object 3: property angle needs a number"},
      {R"({"id":3,"type":"BoxWood","x":0,"y":0,"point":true,"properties":[{"name":"nbPercent","type":"int","value":101}]})",
       "object 3: property nbPercent must lie in 0..100"},
      {R"({"id":3,"type":"BoxWood","x":0,"y":0,"point":true,"properties":[{"name":"healthBox","type":"int","value":0}]})",
       "object 3: property healthBox must be above 0"},
      {R"({"id":3,"type":"BoxWood","x":0,"y":0,"point":true,"properties":[{"name":"listItem[0]","type":"string","value":"Gold"}]})",
       "object 3: property listItem[0] names no template: \"Gold\""},
      {R"({"id":3,"type":"TestEnemy","x":0,"y":0,"point":true,"properties":[{"name":"timeRate","type":"float","value":0}]})",
       "object 3: property timeRate must be above 0"},
  };
  for (const Case& c : cases) {
    // Adds the object's JSON to a failure message, which tells the cases apart.
    SCOPED_TRACE(c.object);
    // Fresh for each case, so a message from the case before cannot satisfy the search below.
    game::MapError error;
    EXPECT_EQ(Build(c.object, error), nullptr);
    // Searches for a fragment rather than comparing the whole text, so the message may carry more
    // around it.
    EXPECT_NE(error.ToString().find(c.fragment), std::string::npos) << error.ToString();
  }
}

}  // namespace
