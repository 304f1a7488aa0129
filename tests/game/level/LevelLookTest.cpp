// Each level of each world has a look of its own (a sky, a light on the
// ground and a landmark no other stage of its world shares), maps name looks
// by the names listed, Hell reddens every sky, and a name no look has is told
// apart from one that exists.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "game/stage/LevelLook.h"

namespace {

using game::LevelLook;

std::uint32_t Rgb(engine::Color c) {
  return static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
         static_cast<std::uint32_t>(c.b * 255);
}

TEST(LevelLookTest, EveryStageOfEveryWorldHasItsOwnSkyLightAndLandmark) {
  for (int world = 1; world <= 3; ++world) {
    std::set<std::string> names;
    std::set<int> landmarks;
    std::set<std::uint32_t> skies, lights;
    for (int stage = 1; stage <= 5; ++stage) {
      const std::string scene = "Stage " + std::to_string(world) + "-" + std::to_string(stage);
      const LevelLook look = LevelLook::OfLevel(scene, world);
      EXPECT_EQ(look.world, world) << scene;
      names.insert(look.name);
      EXPECT_NE(look.landmark, LevelLook::Landmark::None) << scene;
      landmarks.insert(static_cast<int>(look.landmark));
      skies.insert(Rgb(look.skyBottom));
      lights.insert(Rgb(look.light));
    }
    EXPECT_EQ(names.size(), 5u) << "world " << world;
    EXPECT_EQ(landmarks.size(), 5u) << "world " << world;
    EXPECT_EQ(skies.size(), 5u) << "world " << world;
    EXPECT_GE(lights.size(), 4u) << "world " << world << ": the ground changes with the time of day";
  }
}

TEST(LevelLookTest, OtherLevelsTakeTheirWorldsLookAndEveryListedNameIsKnown) {
  struct Case {
    const char* scene;
    int world;
    const char* look;
  };
  for (const Case& c :
       {Case{"Stage 2-1", 2, "desert-morning"}, Case{"Stage 3-5", 3, "cave-hall"},
        Case{"Stage 0", 1, "jungle-morning"}, Case{"Try Room", 1, "jungle-morning"},
        Case{"Stage 1-9", 1, "jungle-morning"}, Case{"Stage 2-5", 3, "cave"}, Case{"Stage 2-9", 2, "desert"}})
    EXPECT_EQ(LevelLook::OfLevel(c.scene, c.world).name, c.look) << c.scene;
  for (const std::string& name : LevelLook::Names()) {
    LevelLook look;
    ASSERT_TRUE(LevelLook::Named(name, look)) << name;
    EXPECT_EQ(look.name, name);
  }
  LevelLook untouched = LevelLook::OfWorld(2);
  EXPECT_FALSE(LevelLook::Named("jungle-midnight", untouched));
  EXPECT_EQ(untouched.name, "desert") << "a refused name leaves the look as it was";
}

TEST(LevelLookTest, HellTurnsEveryOpenSkyRedAndKeepsTheLandmark) {
  for (const std::string& name : LevelLook::Names()) {
    LevelLook look;
    ASSERT_TRUE(LevelLook::Named(name, look));
    const LevelLook hell = look.Hell();
    EXPECT_EQ(hell.landmark, look.landmark);
    if (look.world == 3) continue;  // no sky in a cave
    EXPECT_GT(hell.skyBottom.r, hell.skyBottom.g + 0.3f) << name;
    EXPECT_GT(hell.skyBottom.r, hell.skyBottom.b + 0.3f) << name;
    EXPECT_FALSE(hell.stars) << name;
    EXPECT_GT(hell.light.r, hell.light.b + 0.1f) << name << ": the ground lies under the red sky too";
  }
}

}  // namespace
