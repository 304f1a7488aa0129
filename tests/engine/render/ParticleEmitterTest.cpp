// Particle emitters: rate and bursts per cycle, lifetimes, looping on and
// off, game time versus real time, and colour and size over life.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "harness/TestWorld.h"

namespace {

using engine::EmitterDef;
using engine::ParticleEmitter;

struct EmitterFixture : ::testing::Test {
  testing_support::TestWorld world;
  ParticleEmitter& Make(EmitterDef def) {
    auto& o = world.scene().CreateObject("Effect");
    return o.AddComponent<ParticleEmitter>(std::move(def));
  }
};

TEST_F(EmitterFixture, RateAndBurstsFillTheCycleAndLifetimeEmptiesIt) {
  EmitterDef def;
  def.rate = 30;
  def.duration = 1;
  def.looping = false;
  def.lifetimeMin = def.lifetimeMax = 0.5f;
  def.bursts = {{0.0f, 5}, {0.5f, 7}};
  def.maxParticles = 500;
  auto& e = Make(def);
  world.Step(15);  // 0.25 s: the first burst plus 7 or 8 from the rate
  EXPECT_NEAR(e.particleCount(), 5 + 7, 1);
  world.Step(45);  // the cycle is over and emission stopped
  EXPECT_FALSE(e.isPlaying());
  EXPECT_TRUE(e.IsAlive());
  world.Step(31);  // past the last particle's life
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsAlive());
}

TEST_F(EmitterFixture, LoopingRepeatsTheBurstsAndTheBufferBoundsTheCount) {
  EmitterDef def;
  def.rate = 0;
  def.duration = 0.5f;
  def.lifetimeMin = def.lifetimeMax = 10;
  def.bursts = {{0.0f, 4}};
  def.maxParticles = 10;
  auto& e = Make(def);
  world.Step(1);
  EXPECT_EQ(e.particleCount(), 4);
  world.Step(30);  // one more cycle began
  EXPECT_EQ(e.particleCount(), 8);
  world.Step(60);  // more cycles, but the buffer holds 10
  EXPECT_EQ(e.particleCount(), 10);
  EXPECT_TRUE(e.isPlaying());
  e.Stop(true);
  EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(EmitterFixture, GameTimeEmittersFreezeWhilePausedRealTimeOnesRunOn) {
  EmitterDef def;
  def.rate = 60;
  def.lifetimeMin = def.lifetimeMax = 5;
  def.maxParticles = 1000;
  auto& game = Make(def);
  def.useRealTime = true;
  auto& real = Make(def);
  world.Step(10);
  int gameBefore = game.particleCount(), realBefore = real.particleCount();
  world.time().SetTimeScale(0);
  world.Step(30);
  EXPECT_EQ(game.particleCount(), gameBefore);
  EXPECT_EQ(real.particleCount(), realBefore + 30);
}

TEST_F(EmitterFixture, ParticlesFlyWithGravityAndBlendColourAndSizeOverLife) {
  EmitterDef def;
  def.rate = 0;
  def.bursts = {{0.0f, 1}};
  def.looping = false;
  def.speedMin = def.speedMax = 3;
  def.direction = 0;
  def.spread = 0;
  def.gravity = {0, -10};
  def.lifetimeMin = def.lifetimeMax = 1;
  def.colorStart = {1, 0, 0, 1};
  def.colorEnd = {0, 0, 1, 1};
  def.sizeStart = 1;
  def.sizeEnd = 0.5f;
  def.shape = engine::ParticleShape::Square;
  auto& e = Make(def);
  e.transform().SetPosition({2, 1});
  world.Step(1);  // born
  world.Step(30);
  engine::Bounds b = e.WorldBounds();
  engine::Vec2 centre = (b.min + b.max) * 0.5f;
  EXPECT_NEAR(centre.x, 2 + 3 * 0.5f, 0.1f);
  EXPECT_LT(centre.y, 1 - 1.0f);  // about 1 - 5 * 0.25 after half a second of falling
  engine::DrawList list;
  e.Draw(list);
  ASSERT_EQ(list.vertices().size(), 6u);
  engine::Color c = list.vertices()[0].color;
  EXPECT_NEAR(c.r, 0.5f, 0.05f);
  EXPECT_NEAR(c.b, 0.5f, 0.05f);
  // Half-way through its life the square is 0.75 across.
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& v : list.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_GE(maxX - minX, 0.75f - 1e-3f);
  EXPECT_LE(maxX - minX, 0.75f * 1.4143f + 1e-3f);  // turned at most 45 degrees
}

// The box the visibility pass reads is kept up as the particles move, expire
// (each replaced by the last of the list) and come: after every step it is the
// box of the particles drawn, padded by their size.
TEST_F(EmitterFixture, TheBoundsFollowTheParticlesAsTheyMoveExpireAndCome) {
  EmitterDef def;
  def.rate = 40;
  def.spread = 360;
  def.speedMin = 1;
  def.speedMax = 6;
  def.gravity = {0, -4};
  def.lifetimeMin = 0.1f;
  def.lifetimeMax = 0.8f;
  def.sizeStart = def.sizeEnd = 0.2f;
  def.shape = engine::ParticleShape::Square;
  def.worldSpace = true;
  auto& e = Make(def);
  int checked = 0;
  for (int step = 0; step < 90; ++step) {
    e.transform().SetPosition({step * 0.05f, 1.0f});  // the emitter moves on
    world.Step(1);
    engine::DrawList list;
    e.Draw(list);
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 6u * static_cast<std::size_t>(e.particleCount()));  // two triangles a square
    if (v.empty()) continue;
    engine::Bounds drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (std::size_t i = 0; i < v.size(); i += 6) {
      engine::Vec2 centre{};
      for (std::size_t k = i; k < i + 6; ++k) centre += v[k].position * (1.0f / 6.0f);
      drawn.min = {std::min(drawn.min.x, centre.x), std::min(drawn.min.y, centre.y)};
      drawn.max = {std::max(drawn.max.x, centre.x), std::max(drawn.max.y, centre.y)};
    }
    const engine::Bounds b = e.WorldBounds();
    EXPECT_NEAR(b.min.x, drawn.min.x - 0.2f, 1e-3f) << "step " << step;
    EXPECT_NEAR(b.min.y, drawn.min.y - 0.2f, 1e-3f) << "step " << step;
    EXPECT_NEAR(b.max.x, drawn.max.x + 0.2f, 1e-3f) << "step " << step;
    EXPECT_NEAR(b.max.y, drawn.max.y + 0.2f, 1e-3f) << "step " << step;
    ++checked;
  }
  EXPECT_GT(checked, 60);
}

TEST_F(EmitterFixture, MirroredEmittersThrowTheOtherWay) {
  EmitterDef def;
  def.rate = 0;
  def.bursts = {{0.0f, 3}};
  def.direction = 0;
  def.spread = 10;
  def.speedMin = def.speedMax = 4;
  auto& e = Make(def);
  e.transform().SetLocalScale({-1, 1});
  world.Step(20);
  EXPECT_LT(e.WorldBounds().max.x, 0.0f);
}

}  // namespace
