// The emitter in a running scene: volleys on game time, the warm-up telegraph,
// bullets flying in world space, and the pool handing the same bullets out again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/render/DrawList.h"
#include "harness/TestWorld.h"

using engine::BulletEmitter;
using engine::Object;
using engine::PatternBullet;
using engine::PatternShape;
using engine::Vec2;

namespace {

/// Counts how often its bullet was (re)enabled: pooled bullets must re-arm.
struct Rearm : engine::Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class BulletEmitterTest : public testing::Test {
 protected:
  // Registered before emitters name it. The template adds just Rearm, so the PatternBullet that
  // the tests find on a bullet does not come from here.
  BulletEmitterTest() {
    world.runtime().templates().Register("Pellet", [](Object& o) { o.AddComponent<Rearm>(); });
  }
  BulletEmitter& MakeEmitter(Vec2 at, Vec2 scale = {1, 1}, float rotation = 0) {
    Object& o = world.scene().Build("Turret", nullptr, [&](Object& obj) {
      obj.transform().SetPosition(at);
      obj.transform().SetLocalScale(scale);
      obj.transform().SetLocalRotation(rotation);
      obj.AddComponent<BulletEmitter>().bulletTemplate = "Pellet";
    });
    return *o.GetComponent<BulletEmitter>();
  }
  // The bullets in flight, in instance order. instances() also lists those waiting in the pool,
  // which are inactive, and a reference may be empty if its object is gone, so both are filtered
  // out.
  static std::vector<Object*> Out(const BulletEmitter& e) {
    std::vector<Object*> out;
    for (const auto& r : e.instances())
      if (Object* o = r.get(); o && o->activeSelf()) out.push_back(o);
    return out;
  }
  testing_support::TestWorld world;
};

TEST_F(BulletEmitterTest, ARingFliesOutEvenlyFromTheEmitterAtItsSpeed) {
  BulletEmitter& e = MakeEmitter({2, 1});
  e.pattern.shape = PatternShape::Ring;
  e.pattern.count = 8;
  e.pattern.speed = 3;
  e.StartShot();
  world.StepSeconds(1.0);
  auto out = Out(e);
  ASSERT_EQ(out.size(), 8u);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Eight bullets stand 360 / 8 = 45 degrees apart and fly 3 units in the second. Bullet 2, for
    // example, heads at 90 degrees from (2, 1) and ends at (2, 4).
    Vec2 expected = Vec2{2, 1} + Vec2::FromAngle(45.0f * static_cast<float>(i)) * 3.0f;
    EXPECT_NEAR(Vec2::Distance(out[i]->transform().position(), expected), 0.0f, 1e-3f) << i;
    // DeltaAngle takes the shortest way round, so 315 and -45 degrees count as equal. The bullet's
    // own rotation must match its flight direction.
    EXPECT_NEAR(engine::DeltaAngle(out[i]->transform().rotation(), 45.0f * static_cast<float>(i)), 0.0f,
                1e-3f);
  }
  EXPECT_FALSE(e.isShooting());
}

TEST_F(BulletEmitterTest, DirectionsAndCurvesFollowTheEmittersRotationAndMirroring) {
  // Mirrored: a fan aimed along +x fires along -x, and its curve turns the other way.
  BulletEmitter& mirrored = MakeEmitter({0, 0}, {-1, 1});
  mirrored.pattern.shape = PatternShape::Fan;
  mirrored.pattern.count = 1;
  mirrored.pattern.angularSpeed = 90;
  // Without speed the bullet stays in place, which leaves its heading as the thing to measure.
  mirrored.pattern.speed = 0;
  BulletEmitter& turned = MakeEmitter({0, 0}, {1, 1}, 90);
  turned.pattern.count = 1;
  turned.pattern.speed = 2;
  turned.pattern.spawnRadius = 0.5f;
  mirrored.StartShot();
  turned.StartShot();
  world.StepSeconds(1.0);
  PatternBullet* m = Out(mirrored).front()->GetComponent<PatternBullet>();
  // The tolerance of 2 degrees is about 0.02 s of turning at 90 degrees a second, so the exact
  // moment of release does not matter.
  EXPECT_NEAR(engine::DeltaAngle(m->heading(), 180.0f - 90.0f), 0.0f, 2.0f);  // 180 turned by -90 over 1 s
  Vec2 up = Out(turned).front()->transform().position();
  EXPECT_NEAR(up.x, 0.0f, 1e-3f);
  // The bullet starts 0.5 out from the emitter along the turned direction, then flies 2 units in
  // the second: 2.5 up and nothing sideways.
  EXPECT_NEAR(up.y, 0.5f + 2.0f, 1e-3f);
}

TEST_F(BulletEmitterTest, TheWarmUpTelegraphsBeforeTheFirstVolley) {
  BulletEmitter& e = MakeEmitter({0, 0});
  e.pattern.count = 6;
  e.pattern.warmUp = 0.5f;
  e.StartShot();
  engine::DrawList list;
  world.StepSeconds(0.45);
  EXPECT_TRUE(e.isWarmingUp());
  EXPECT_TRUE(Out(e).empty());
  e.Draw(list);
  EXPECT_FALSE(list.vertices().empty()) << "the warm-up draws its sight lines";
  world.StepSeconds(0.1);
  EXPECT_FALSE(e.isWarmingUp());
  EXPECT_EQ(Out(e).size(), 6u);
  // The list still holds the sight lines drawn above; without clearing it, the check below would
  // see those.
  list.Clear();
  e.Draw(list);
  EXPECT_TRUE(list.vertices().empty()) << "no telegraph once it fires";
}

TEST_F(BulletEmitterTest, SpiralBulletsLeaveOneAfterAnotherAndVolleysRepeat) {
  BulletEmitter& e = MakeEmitter({0, 0});
  e.pattern.shape = PatternShape::Spiral;
  e.pattern.count = 10;
  e.pattern.spiralInterval = 0.1f;
  e.pattern.volleys = 2;
  e.pattern.volleyInterval = 1.5f;
  // A lifetime of zero means that bullets do not expire, so the counts below can only grow.
  e.pattern.lifetime = 0;
  e.StartShot();
  world.StepSeconds(0.45);
  EXPECT_EQ(Out(e).size(), 5u);  // released at 0, 0.1, 0.2, 0.3, 0.4
  world.StepSeconds(1.1);
  // The interval runs from the start of one volley to the start of the next. By 1.55 s the first
  // has released its ten, at 0 to 0.9 s, and the second its first, at 1.5 s.
  EXPECT_EQ(Out(e).size(), 11u);
  // A volley counts once its last bullet has left, so the second, just begun, is not yet included.
  EXPECT_EQ(e.volleysFired(), 1);
  world.StepSeconds(1.0);
  EXPECT_EQ(Out(e).size(), 20u);
  EXPECT_EQ(e.volleysFired(), 2);
  EXPECT_FALSE(e.isShooting());
}

TEST_F(BulletEmitterTest, ReturnedBulletsAreHandedOutAgainAndRearmed) {
  BulletEmitter& e = MakeEmitter({0, 0});
  e.pattern.count = 5;
  e.pattern.volleys = 3;
  e.pattern.volleyInterval = 1.0f;
  e.pattern.lifetime = 0.6f;  // each volley is back in the pool before the next
  e.prewarm = 5;
  // The pool is expected to be filled by this step, before a shot begins, so the five objects can
  // be remembered and recognised later.
  world.Step();
  ASSERT_EQ(e.instances().size(), 5u);
  std::set<Object*> first;
  for (const auto& r : e.instances()) first.insert(r.get());
  e.StartShot();
  world.StepSeconds(0.7);
  EXPECT_TRUE(Out(e).empty()) << "lifetime over: back in the pool";
  // Volleys leave at 0, 1 and 2 s and each lasts 0.6 s. By 3.2 s the last is back too, so one set
  // of five was enough.
  world.StepSeconds(2.5);
  EXPECT_EQ(e.instances().size(), 5u) << "three volleys from five bullets";
  for (const auto& r : e.instances()) {
    EXPECT_TRUE(first.count(r.get()));
    // Exactly three also means that prewarming does not enable the bullets; otherwise each would
    // have one more.
    EXPECT_EQ(r->GetComponent<Rearm>()->enables, 3) << "enabled again for every volley";
  }
}

TEST_F(BulletEmitterTest, ABulletEndedEarlyIsTheNextOneOutAndTheEmitterGrowsWhenEmpty) {
  BulletEmitter& e = MakeEmitter({0, 0});
  Object* a = e.Spawn({1, 1}, 0);
  Object* b = e.Spawn({1, 1}, 0);
  ASSERT_TRUE(a && b && a != b);
  b->GetComponent<PatternBullet>()->ReturnToPool();
  // A second return must not put the bullet into the pool twice, or two later spawns would share
  // one object. The check that c differs from b guards this.
  b->GetComponent<PatternBullet>()->ReturnToPool();  // twice is harmless
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(e.activeCount(), 1);
  EXPECT_EQ(e.Spawn({3, 3}, 90), b);
  EXPECT_EQ(b->transform().position(), (Vec2{3, 3}));
  // a and b are both out, so the pool is empty and a third bullet has to be made.
  Object* c = e.Spawn({0, 0}, 0);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(e.instances().size(), 3u);
}

TEST_F(BulletEmitterTest, HidingTheEmitterStopsItsShotButBulletsOutFlyOn) {
  BulletEmitter& e = MakeEmitter({0, 0});
  e.pattern.count = 1;
  e.pattern.volleys = 0;  // until stopped
  e.pattern.volleyInterval = 0.25f;
  e.pattern.speed = 4;
  e.pattern.lifetime = 0;
  e.StartShot();
  world.StepSeconds(0.6);
  // Volleys of one bullet leave at 0, 0.25 and 0.5 s, which makes three by 0.6 s.
  ASSERT_EQ(Out(e).size(), 3u);
  Object* bullet = Out(e).front();
  Vec2 before = bullet->transform().position();
  e.object().SetActive(false);
  world.StepSeconds(1.0);
  EXPECT_FALSE(e.isShooting());
  EXPECT_EQ(Out(e).size(), 3u);
  // The bullet covers its full 4 units in the second after hiding, so it neither depends on the
  // emitter being active nor pauses with it.
  EXPECT_NEAR(bullet->transform().position().x - before.x, 4.0f, 1e-3f);
  e.StartShot();  // an inactive emitter cannot shoot
  EXPECT_FALSE(e.isShooting());
}

TEST_F(BulletEmitterTest, ForeignObjectsAndUnknownTemplatesAreRefusedWithALogLine) {
  BulletEmitter& e = MakeEmitter({0, 0});
  BulletEmitter& other = MakeEmitter({5, 0});
  Object* theirs = other.Spawn({5, 0}, 0);
  // The emitter must know its own bullets: taking one from another emitter would leave both
  // handing out the same object. The call logs a line and leaves the bullet flying.
  e.Despawn(*theirs);
  EXPECT_TRUE(theirs->activeSelf());
  EXPECT_TRUE(world.log().Contains("is not one of its bullets"));
  // The template is looked up when a bullet has to be made. This emitter has made none, so no
  // pooled bullet can hide the unknown name.
  e.bulletTemplate = "NoSuchBullet";
  EXPECT_EQ(e.Spawn({0, 0}, 0), nullptr);
  EXPECT_TRUE(world.log().Contains("NoSuchBullet"));
}

TEST_F(BulletEmitterTest, DestroyingTheEmitterTakesItsBulletsWithIt) {
  BulletEmitter& e = MakeEmitter({0, 0});
  // Held as an ObjectRef because it turns false once its object is gone, whereas a plain pointer
  // would dangle and could not be tested.
  engine::ObjectRef bullet = e.Spawn({0, 0}, 0);
  world.scene().Destroy(e.object());
  // The check waits for a step, so it does not require Destroy to remove the objects at once.
  world.Step();
  EXPECT_FALSE(bullet);
}

}  // namespace
