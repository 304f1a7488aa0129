// The gallery's ground-boss cards play the whole fight: the spider through
// every animation of its cycle, its beam warming up before it burns.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/laser/Laser.h"
#include "game/gallery/GalleryGroundBossSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

// Loads the gallery with the ground-boss cards and a skeleton cache, then lets each boss play on
// its own clock while start events fill a set of animation names. The bosses are told apart by
// their skeleton data's name, since the scene holds several skeleton animations. The name sets
// prove that each animation was started, not in which order; only the beam's states are checked
// for order.
class GalleryGroundBossSamplesTest : public testing::Test {
 protected:
  GalleryGroundBossSamplesTest() {
    engine::Runtime& rt = world.runtime();
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE), rt.log()));
    game::GalleryGroundBossSamples::Register(game::GallerySamples::Of(rt));
    game::GalleryScene::Register(rt);
    rt.scenes().LoadScene(game::GalleryScene::kName);
    world.Step(2);
  }
  engine::Scene& scene() { return *world.runtime().scenes().active(); }
  testing_support::TestWorld world;
};

TEST_F(GalleryGroundBossSamplesTest, TheSpiderPlaysItsWholeFightAndItsBeamWarnsFirst) {
  engine::SkeletonAnimation* spider = nullptr;
  // The skeleton is tested for null before its data is read. There is no break, so the last match
  // would win if several names contained the word.
  for (auto* s : scene().FindObjectsOfType<engine::SkeletonAnimation>())
    if (s->skeleton() && s->skeleton()->data().name.find("spider") != std::string::npos) spider = s;
  ASSERT_TRUE(spider);
  auto lasers = engine::Laser::AllIn(scene());
  ASSERT_EQ(lasers.size(), 1u);
  std::set<std::string> played;
  std::vector<engine::Laser::State> beam;
  spider->state()->OnStart([&](const engine::TrackEntry& e) { played.insert(e.animationName()); });
  for (int tick = 0; tick < 60 * 40; ++tick) {
    world.Step();
    const engine::Laser::State s = lasers[0]->state();
    // Keeps changes only: Off, Off, WarmingUp, Firing, Firing, Off becomes Off, WarmingUp, Firing,
    // Off. Without this, a second Firing tick would follow Firing and fail the check below.
    if (beam.empty() || beam.back() != s) beam.push_back(s);
  }
  for (const char* a : {"intro", "walk", "startJump", "jump", "endJump", "attackLaseDown", "attackLaseUp",
                        "idleUp", "shotLaseUp", "spawEnemy", "die"})
    EXPECT_TRUE(played.count(a)) << a;
  // Makes sure the beam really changed state, as the loop below would pass on an empty list.
  ASSERT_GE(beam.size(), 4u);
  // Starts at 1 because each entry is compared with the one before it.
  for (std::size_t i = 1; i < beam.size(); ++i) {
    if (beam[i] != engine::Laser::State::Firing) continue;
    EXPECT_EQ(beam[i - 1], engine::Laser::State::WarmingUp) << "a beam never burns without its sight first";
  }
  EXPECT_FALSE(world.log().Contains("error"));
}

TEST_F(GalleryGroundBossSamplesTest, TheCaveKingRisesAndGoesThroughEveryAttack) {
  engine::SkeletonAnimation* king = nullptr;
  for (auto* s : scene().FindObjectsOfType<engine::SkeletonAnimation>())
    if (s->skeleton() && s->skeleton()->data().name.find("kingcave") != std::string::npos) king = s;
  ASSERT_TRUE(king);
  std::set<std::string> played;
  king->state()->OnStart([&](const engine::TrackEntry& e) { played.insert(e.animationName()); });
  // Long enough for the death to be among the animations started, as the list below expects it.
  world.StepSeconds(25);
  for (const char* a : {"idle", "normalAttack", "smash", "longAttack", "rageAttack", "die"})
    EXPECT_TRUE(played.count(a)) << a;
  EXPECT_FALSE(world.log().Contains("error"));
}

}  // namespace
