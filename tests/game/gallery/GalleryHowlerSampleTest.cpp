// The gallery's hell howler card plays the beast's whole fight on its own
// clock: the run, the roar, each skill and the death, with a clean log.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "game/gallery/GalleryHowlerSample.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

TEST(GalleryHowlerSampleTest, TheBeastRunsRoarsStrikesWithEachSkillAndDies) {
  testing_support::TestWorld world;
  engine::Runtime& rt = world.runtime();
  rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE), rt.log()));
  game::GalleryHowlerSample::Register(game::GallerySamples::Of(rt));
  game::GalleryScene::Register(rt);
  rt.scenes().LoadScene(game::GalleryScene::kName);
  world.Step(2);
  auto* beast = rt.scenes().active()->FindObjectOfType<engine::SkeletonAnimation>();
  ASSERT_TRUE(beast);
  std::set<std::string> played;
  beast->state()->OnStart([&](const engine::TrackEntry& e) { played.insert(e.animationName()); });
  world.StepSeconds(20);
  for (const char* a : {"walk", "intro", "jumpAttack", "shotFive", "laser", "die"})
    EXPECT_TRUE(played.count(a)) << a;
  EXPECT_FALSE(world.log().Contains("error"));
}

}  // namespace
