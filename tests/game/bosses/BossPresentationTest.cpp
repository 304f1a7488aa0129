// A boss's presentation over a small level: the damage states at two thirds
// and one third of health (and never healing back), the banner and zoom-out
// of the entrance giving the view back exactly, and the death's chained
// explosions and flash, all from pools and emitters made once.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/bosses/BossPresentation.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/stage/CameraManager.h"

namespace {

using game::BossPresentation;
using testing_support::EnemyTestWorld;

class BossPresentationTest : public ::testing::Test {
 protected:
  BossPresentationTest() {
    w.camera->AddComponent<game::CameraManager>();
    engine::Object& o = w.scene.CreateObject("Boss");
    o.transform().SetPosition({3, 1});
    show = &BossPresentation::Watch(o, health, healthStart, dead, "测试", "TEST", {0, 1}, {2, 1});
    boss = &o;
    w.Step();
  }
  engine::ParticleEmitter* Emitter(const char* name) {
    for (engine::Object* child : boss->children())
      if (child->name() == name) return child->GetComponent<engine::ParticleEmitter>();
    return nullptr;
  }
  int LiveBlasts() { return w.Handed("ObjectPool", "Explosion1") + w.Handed("ObjectPool", "Explosion3"); }

  EnemyTestWorld w;
  float health = 300, healthStart = 300;
  bool dead = false;
  engine::Object* boss = nullptr;
  BossPresentation* show = nullptr;
};

TEST_F(BossPresentationTest, SmokeAtTwoThirdsSparksAtOneThirdAndDamageNeverHealsBack) {
  struct Step {
    float share;
    int state;
  };
  // Just above and at each threshold, then a heal that changes nothing.
  for (const Step& s : {Step{1.0f, 0}, Step{0.67f, 0}, Step{2.0f / 3.0f, 1}, Step{0.34f, 1},
                        Step{1.0f / 3.0f, 2}, Step{0.05f, 2}, Step{1.0f, 2}}) {
    health = healthStart * s.share;
    w.StepSeconds(0.2);
    EXPECT_EQ(show->damageState(), s.state) << "at " << s.share;
  }
}

TEST_F(BossPresentationTest, TheSmokeAndSparksBurnOnlyOnceTheirStateIsReached) {
  engine::ParticleEmitter* smoke = Emitter("DamageSmoke");
  engine::ParticleEmitter* sparks = Emitter("DamageSparks");
  ASSERT_TRUE(smoke && sparks);
  w.StepSeconds(0.5);
  EXPECT_EQ(smoke->particleCount() + sparks->particleCount(), 0) << "unharmed: nothing burns";
  health = 180;
  w.StepSeconds(0.5);
  EXPECT_GT(smoke->particleCount(), 0);
  EXPECT_EQ(sparks->particleCount(), 0);
  health = 90;
  w.StepSeconds(0.5);
  EXPECT_GT(sparks->particleCount(), 0);
}

TEST_F(BossPresentationTest, TheEntranceZoomsOutUnderTheBannerAndGivesTheViewBackExactly) {
  engine::Camera* camera = w.camera->GetComponent<engine::Camera>();
  const float before = camera->fieldOfView;
  show->Introduce();
  w.StepSeconds(1.0);
  EXPECT_TRUE(show->bannerShown());
  EXPECT_NEAR(show->bannerSlide(), 0.0f, 1e-4f) << "in place after its slide";
  EXPECT_GT(camera->fieldOfView, before + 3) << "the view widens";
  w.StepSeconds(BossPresentation::kBannerSeconds);
  EXPECT_FALSE(show->bannerShown());
  EXPECT_EQ(camera->fieldOfView, before);
  show->Introduce();  // a second call (a revive, a replayed trigger) does not show it again
  w.Step();
  EXPECT_FALSE(show->bannerShown());
}

// A boss that is watched wider (the high-flying gunship) keeps the wider
// view through its fight; its death gives the level's view back.
TEST_F(BossPresentationTest, AFightWatchedWiderKeepsItsViewUntilTheDeathGivesTheLevelsBack) {
  engine::Camera* camera = w.camera->GetComponent<engine::Camera>();
  const float before = camera->fieldOfView;
  show->fightFieldOfView = before + 5;
  show->Introduce();
  w.StepSeconds(BossPresentation::kBannerSeconds + 0.1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, before + 5) << "the fight's view after the banner";
  w.StepSeconds(5);
  EXPECT_FLOAT_EQ(camera->fieldOfView, before + 5) << "and through the fight";
  dead = true;
  w.StepSeconds(BossPresentation::kDeathSeconds * 0.5);
  EXPECT_LT(camera->fieldOfView, before + 5);
  EXPECT_GT(camera->fieldOfView, before);
  w.StepSeconds(BossPresentation::kDeathSeconds * 0.5 + 0.1);
  EXPECT_NEAR(camera->fieldOfView, before, 1e-3f) << "the level's view is back";
}

TEST_F(BossPresentationTest, DeathChainsPooledBlastsOverTwoSecondsThenFlashesOnce) {
  dead = true;
  health = 0;
  int most = 0;
  bool flashed = false;
  for (int tick = 0; tick < 60 * BossPresentation::kDeathSeconds; ++tick) {
    w.Step();
    most = std::max(most, LiveBlasts());
    flashed = flashed || show->flashAlpha() > 0.5f;
  }
  EXPECT_GE(show->chainCount(), 10) << "blasts follow each other over two seconds";
  EXPECT_GE(most, 6) << "several burn at once";
  EXPECT_TRUE(flashed);
  w.StepSeconds(0.5);
  EXPECT_EQ(show->flashAlpha(), 0.0f) << "the flash is a moment";
  const int chain = show->chainCount();
  w.StepSeconds(2);
  EXPECT_EQ(show->chainCount(), chain) << "the chain ends";
  ASSERT_TRUE(w.StepUntil([&] { return LiveBlasts() == 0; }, 60 * 5)) << "every blast goes back to its pool";
}

}  // namespace
