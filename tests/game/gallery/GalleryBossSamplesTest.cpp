// The gallery's laser, pattern and gunship cards: the laser warms up, hits
// the target behind the cover and stops on what blocks it; the emitter goes
// through its three shapes; the gunship plays its skills.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/laser/Laser.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "game/gallery/GalleryBossSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

// Loads the gallery with the boss cards and a skeleton cache in the constructor, so each test
// starts on a scene that has already run two ticks. The tests then find the card's component by
// type, let its own clock run for a fixed time and collect states, shapes or animation names.
// Nothing here triggers an attack by hand.
class GalleryBossSamplesTest : public testing::Test {
 protected:
  GalleryBossSamplesTest() {
    engine::Runtime& rt = world.runtime();
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE), rt.log()));
    game::GalleryBossSamples::Register(game::GallerySamples::Of(rt));
    game::GalleryScene::Register(rt);
    rt.scenes().LoadScene(game::GalleryScene::kName);
    world.Step(2);
  }
  engine::Scene& scene() { return *world.runtime().scenes().active(); }
  testing_support::TestWorld world;
};

TEST_F(GalleryBossSamplesTest, TheLaserWarmsUpThenHitsTheTargetAndNeverLeavesItsCard) {
  auto lasers = engine::Laser::AllIn(scene());
  ASSERT_EQ(lasers.size(), 1u);
  engine::Laser& laser = *lasers[0];
  std::set<engine::Laser::State> states;
  std::set<std::string> hit;
  // Only names are kept, so many hits on one collider count once.
  laser.OnHit([&](const engine::LaserHit& h) { hit.insert(h.collider->object().name()); });
  for (int tick = 0; tick < 60 * 10; ++tick) {
    world.Step();
    states.insert(laser.state());
    // An Off laser is not asked for a blocker; while warming up and firing it must have one on
    // every tick.
    if (laser.state() != engine::Laser::State::Off) {
      ASSERT_NE(laser.blocker(), nullptr)
          << "the beam ends on the cover, the floor or the edge, tick " << tick;
    }
  }
  EXPECT_EQ(states,
            (std::set<engine::Laser::State>{engine::Laser::State::Off, engine::Laser::State::WarmingUp,
                                            engine::Laser::State::Firing}));
  // An exact match: a hit reported on the cover or on anything else would add a second name and
  // fail.
  EXPECT_EQ(hit, (std::set<std::string>{"Target"}));
}

TEST_F(GalleryBossSamplesTest, TheEmitterGoesThroughRingsFansAndSpirals) {
  auto* emitter = scene().FindObjectOfType<engine::BulletEmitter>();
  ASSERT_TRUE(emitter);
  std::set<engine::PatternShape> shapes;
  for (int tick = 0; tick < 60 * 12; ++tick) {
    world.Step();
    // The shape is read only on ticks when the emitter is shooting, so a pattern that is set but
    // never fired does not count.
    if (emitter->isShooting()) shapes.insert(emitter->pattern.shape);
  }
  EXPECT_EQ(shapes.size(), 3u);
  // Bounds the instances left after 720 ticks; if each shot added new ones without reuse, the
  // number would keep growing with the shots.
  EXPECT_LE(emitter->instances().size(), 42u) << "the bullets of one shot are reused by the next";
}

TEST_F(GalleryBossSamplesTest, TheGunshipPlaysItsSkills) {
  auto* ship = scene().FindObjectOfType<engine::SkeletonAnimation>();
  ASSERT_TRUE(ship);
  std::set<std::string> played;
  // Hears only animations that start from here on, not one already begun during the two ticks of
  // the constructor.
  ship->state()->OnStart([&](const engine::TrackEntry& e) { played.insert(e.animationName()); });
  world.StepSeconds(16);
  for (const char* a : {"openSkill1", "shotSpine1", "closeSkill1", "openSkill2", "shotSpine2", "openSkill3",
                        "openSkill4", "shotSpine4", "skill5"})
    EXPECT_TRUE(played.count(a)) << a;
  EXPECT_FALSE(world.log().Contains("error"));
}

}  // namespace
