// Each level of world 1 has a look of its own (a sky and a landmark no other
// stage shares), maps name looks by the names listed, Hell reddens every sky,
// and a name no look has is told apart from one that exists.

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

TEST(LevelLookTest, EveryStageOfWorldOneHasItsOwnSkyAndLandmark) {
  std::set<std::string> names;
  std::set<int> landmarks;
  std::set<std::uint32_t> skies;
  for (const char* stage : {"Stage 1-1", "Stage 1-2", "Stage 1-3", "Stage 1-4", "Stage 1-5"}) {
    const LevelLook look = LevelLook::OfLevel(stage, 1);
    names.insert(look.name);
    EXPECT_NE(look.landmark, LevelLook::Landmark::None) << stage;
    landmarks.insert(static_cast<int>(look.landmark));
    skies.insert(Rgb(look.skyBottom));
  }
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(landmarks.size(), 5u);
  EXPECT_EQ(skies.size(), 5u);
}

TEST(LevelLookTest, OtherLevelsTakeTheirWorldsLookAndEveryListedNameIsKnown) {
  struct Case {
    const char* scene;
    int world;
    const char* look;
  };
  for (const Case& c :
       {Case{"Stage 2-1", 2, "desert"}, Case{"Stage 3-5", 3, "cave"}, Case{"Stage 0", 1, "jungle-morning"},
        Case{"Try Room", 1, "jungle-morning"}, Case{"Stage 1-9", 1, "jungle-morning"}})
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
  }
}

}  // namespace
