// The HUD's small label and effect helpers: typed text (whole characters,
// on real time), fading text, and effects that keep moving while frozen.
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/UiFactory.h"
#include "game/level/AnimatedTextDisplay.h"
#include "game/level/FadeText.h"
#include "game/level/SimulateDeltatTime.h"
#include "harness/TestWorld.h"

namespace {

namespace ui = engine::ui;

// GoogleTest builds a new fixture for each test, so a time scale set to 0 in one test does not
// reach the next.
class HudLabelsTest : public ::testing::Test {
 protected:
  // Every call makes another canvas and label. The text starts as "old" so that a test can see it
  // being cleared.
  ui::Text& Label() {
    ui::Canvas& canvas = ui::MakeCanvas(world.scene(), "Canvas");
    return ui::MakeText(canvas.object(), "Label", "old", 40);
  }
  testing_support::TestWorld world;
};

TEST_F(HudLabelsTest, TypedTextShowsOneWholeCharacterAtATimeEvenWhileFrozen) {
  ui::Text& label = Label();
  auto& typing = label.object().AddComponent<game::AnimatedTextDisplay>();
  typing.speedDisplay = 0.1f;
  // With game time stopped, only real time can bring the next character.
  world.time().SetTimeScale(0);
  typing.DisplayText("任务A完成");
  EXPECT_EQ(label.text, "");
  world.StepSeconds(0.1);
  EXPECT_EQ(label.text, "任");
  // At 0.1 s a character, 0.3 s in total gives three. The Chinese ones take several bytes in
  // UTF-8, so counting bytes would cut one apart.
  world.StepSeconds(0.2);
  EXPECT_EQ(label.text, "任务A");
  EXPECT_TRUE(typing.isDisplaying());
  world.StepSeconds(0.3);
  EXPECT_EQ(label.text, "任务A完成");
  EXPECT_FALSE(typing.isDisplaying());

  typing.speedDisplay = 0.001f;  // faster than the frames: several characters a frame
  typing.DisplayText("胜利");
  world.Step();
  EXPECT_EQ(label.text, "胜利");
}

TEST_F(HudLabelsTest, FadingTextTurnsWhiteAndLosesAHundredthOfItsAlphaAFrame) {
  ui::Text& label = Label();
  label.color = {1, 0, 0, 1};
  label.object().AddComponent<game::FadeText>();
  // 50 frames at 0.01 each take alpha from 1 to 0.5; the tolerance absorbs float rounding.
  world.Step(50);
  EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);
  EXPECT_EQ(label.color.g, 1.0f);
  // 130 frames would reach -0.3 without a floor at zero.
  world.Step(80);
  EXPECT_EQ(label.color.a, 0.0f) << "and stays gone";
}

TEST_F(HudLabelsTest, ARealTimeEffectMovesAtFullSpeedWhatever_TheTimeScale) {
  engine::EmitterDef def;
  // No steady emission and one burst of ten at time 0, without looping: the count can then fall
  // only because particles die.
  def.rate = 0;
  def.bursts = {{0, 10}};
  def.lifetimeMin = def.lifetimeMax = 0.5f;
  def.looping = false;
  auto make = [&](bool realTime) {
    engine::Object& o = world.scene().CreateObject(realTime ? "Real" : "Game");
    auto& emitter = o.AddComponent<engine::ParticleEmitter>(def);
    if (realTime) o.AddComponent<game::SimulateDeltatTime>();
    return &emitter;
  };
  engine::ParticleEmitter* game = make(false);
  engine::ParticleEmitter* real = make(true);
  // Both bursts must be out before time is frozen.
  world.Step(2);
  ASSERT_EQ(game->particleCount(), 10);
  ASSERT_EQ(real->particleCount(), 10);
  world.time().SetTimeScale(0);
  world.StepSeconds(0.6);
  EXPECT_EQ(game->particleCount(), 10) << "game time stands still";
  EXPECT_EQ(real->particleCount(), 0) << "its particles lived out their half second";
}

}  // namespace
