// The gallery's skeleton cards: the tour plays every animation of the sample
// soldier with its events, the dressing card swaps guns, skins and facing
// while its marker rides the muzzle, and without skeletons the cards say so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/gallery/GalleryAnimationSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

using engine::SkeletonAnimation;

// Loads the gallery scene on a test world, with or without a skeleton cache, then steps it tick by
// tick and gathers what the cards show into sets. Each test calls Open first, because the scene
// and the soldier lookups need an active scene. The sets drop repeats, so comparing them whole at
// the end fails on a missing name as well as on an unexpected one.
class GalleryAnimationSamplesTest : public ::testing::Test {
 protected:
  // The cache and the samples go in before LoadScene, so they are in place when the cards are
  // built. With false no cache service is set at all, which is the case the last test reads back
  // from the log.
  void Open(bool withSkeletons) {
    engine::Runtime& rt = world.runtime();
    if (withSkeletons)
      rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE), rt.log()));
    game::GalleryAnimationSamples::Register(game::GallerySamples::Of(rt));
    game::GalleryScene::Register(rt);
    rt.scenes().LoadScene(game::GalleryScene::kName);
    world.Step(2);
  }
  engine::Scene& scene() { return *world.runtime().scenes().active(); }
  // The soldiers in card order: the tour's, then the dressing card's.
  std::vector<SkeletonAnimation*> Soldiers() { return scene().FindObjectsOfType<SkeletonAnimation>(); }
  // Gives the first match in scene order, or null when no object has the name, so callers assert
  // before using it. The scene keeps ownership of the object.
  engine::Object* Named(const char* name) {
    for (const auto& o : scene().objects())
      if (o->name() == name) return o.get();
    return nullptr;
  }

  testing_support::TestWorld world;
};

TEST_F(GalleryAnimationSamplesTest, TheTourPlaysEveryAnimationOnItsTracksWithTheirEvents) {
  Open(true);
  ASSERT_EQ(Soldiers().size(), 2u);
  SkeletonAnimation& soldier = *Soldiers()[0];
  std::set<std::string> base, action, events;
  // The handler holds the local set by reference, so the world must not be stepped once the test
  // body has returned.
  soldier.state()->OnEvent(
      [&](const engine::TrackEntry&, const engine::EventKey& e) { events.insert(e.name()); });
  for (int tick = 0; tick < 60 * 14; ++tick) {
    world.Step();
    // An empty track gives null, so a tick with nothing playing on it adds nothing.
    if (auto* e = soldier.state()->GetCurrent(0)) base.insert(e->animationName());
    if (auto* e = soldier.state()->GetCurrent(1)) action.insert(e->animationName());
  }
  EXPECT_EQ(base, (std::set<std::string>{"idle", "run", "jump", "die"}));
  EXPECT_EQ(action, (std::set<std::string>{"shoot", "throw", "hurt"}));
  EXPECT_EQ(events, (std::set<std::string>{"shoot", "footstep", "bomb", "endbomb", "enddie"}));
}

TEST_F(GalleryAnimationSamplesTest, TheDressingCardSwapsGunsSkinsAndFacingWithTheMarkerOnTheMuzzle) {
  Open(true);
  SkeletonAnimation& soldier = *Soldiers()[1];
  engine::Object* marker = Named("Muzzle");
  ASSERT_TRUE(marker);
  std::set<std::string> guns, skins;
  std::set<bool> facings;
  for (int tick = 0; tick < 60 * 8; ++tick) {
    world.Step();
    // The slot may show no attachment on a tick, and such ticks are skipped.
    const engine::Attachment* gun = soldier.skeleton()->FindSlot("gun")->Shown();
    if (gun) guns.insert(gun->name);
    skins.insert(soldier.skeleton()->skin().name);
    facings.insert(soldier.flipX());
    engine::Vec2 muzzle = soldier.BoneWorldPosition("muzzle");
    // Compared after every step, so a marker trailing the moving muzzle by one tick would fail
    // here; the tick number is printed with the failure.
    ASSERT_NEAR(marker->transform().position().x, muzzle.x, 1e-4f) << tick;
    ASSERT_NEAR(marker->transform().position().y, muzzle.y, 1e-4f) << tick;
  }
  EXPECT_EQ(guns, (std::set<std::string>{"rifle", "shotgun", "launcher", "pistol"}));
  EXPECT_EQ(skins, (std::set<std::string>{"default", "enemy", "blue"}));
  EXPECT_EQ(facings, (std::set<bool>{false, true}));
  // None of the swaps may have left the soldier in another animation.
  EXPECT_EQ(soldier.AnimationName(), "run");
}

TEST_F(GalleryAnimationSamplesTest, WithoutSkeletonsTheCardsSaySoAndStayEmpty) {
  Open(false);
  world.Step(30);
  EXPECT_TRUE(Soldiers().empty());
  EXPECT_TRUE(world.log().Contains("Gallery: no skeleton cache, the animation samples stay empty"));
}

}  // namespace
