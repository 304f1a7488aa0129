// The character in a level with its real HUD: driven by the keys bound to
// the controls (running and stopping in both move schemes, one jump per press
// of Space, which both the jump button and the body hear, the fire stick, the
// grenade and the potion; a jump key the player remapped), its death reported once and ending in the revive
// dialog, its win ending in the victory dialog; a pad hiding the touch controls.
#include <gtest/gtest.h>

#include <algorithm>

#include "HudTestBed.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/ui/ControlBindings.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/Remapping.h"
#include "game/level/PadControls.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/PlayerMovement.h"

using game::GameContext;

namespace {

class LevelControlsTest : public ::testing::Test {
 protected:
  // The character needs time to land, and needUpdate has to clear before input is tried. The wait
  // ends as soon as both hold, or after 240 steps at the latest.
  LevelControlsTest() {
    bed.world().StepUntil([this] { return Grounded() && !movement().needUpdate; }, 240);
  }
  game::GameScreenManager& session() { return *bed.session; }
  game::PlayerMovement& movement() { return *session().playerMovement; }
  engine::Object& player() { return *session().playerTransform; }
  bool Grounded() { return player().GetComponent<engine::CharacterMotor>()->isGrounded(); }
  game::HealPlayerManager& health() {
    return *player().GetComponentInChildren<game::HealPlayerManager>(true);
  }
  // The key stays down for one full step and up for another, so the controls get to see both the
  // press and the release before the caller checks anything.
  void Press(engine::Key key) {
    bed.world().input().KeyDown(key);
    bed.world().Step();
    bed.world().input().KeyUp(key);
    bed.world().Step();
  }

  testing_support::HudTestBed bed;
};

TEST_F(LevelControlsTest, TheMoveKeysRunAndLettingGoStopsInBothSchemes) {
  // The start is read after the fixture's landing, so the distance below comes from the run alone.
  const float x = player().transform().position().x;
  bed.world().input().KeyDown(engine::Key::D);
  bed.world().Step(30);
  EXPECT_GT(player().transform().position().x, x + 0.8f);
  EXPECT_TRUE(session().imgRight->activeSelf());
  bed.world().input().KeyUp(engine::Key::D);
  // Speed and the highlighted arrow are both checked after the release, since a control that lets
  // go of only one of them would leave the character running or the arrow lit.
  bed.world().Step(2);
  EXPECT_EQ(movement().normalizedHorizontalSpeed, 0.0f);
  EXPECT_FALSE(session().imgRight->activeSelf());

  // The same fixture now switches to the button scheme. A is used this time, so the sign of the
  // speed shows that the direction is read afresh and not left over from the run to the right.
  session().ActiveButtonMove();
  bed.world().input().KeyDown(engine::Key::A);
  bed.world().Step(2);
  EXPECT_EQ(movement().normalizedHorizontalSpeed, -1.0f) << "the button scheme answers the same keys";
  bed.world().input().KeyUp(engine::Key::A);
  bed.world().Step(2);
  EXPECT_EQ(movement().normalizedHorizontalSpeed, 0.0f);
}

TEST_F(LevelControlsTest, SpaceJumpsOnceThoughBothTheJumpButtonAndTheBodyHearIt) {
  const float start = player().transform().position().y;
  float top = start;
  // Space stays down for all 90 steps. Were a held key taken as a new press, or the button and the
  // body each to start a jump, the peak would rise beyond that of a single jump.
  bed.world().input().KeyDown(engine::Key::Space);
  for (int i = 0; i < 90; ++i) {
    bed.world().Step();
    // The peak has to be tracked on each step, because the height after the last step says nothing
    // about how high the body went. The result must lie between 2.85 and 3.15 units.
    top = std::max(top, player().transform().position().y);
  }
  bed.world().input().KeyUp(engine::Key::Space);
  EXPECT_NEAR(top - start, 3.0f, 0.15f) << "one jump, no air jump from the same press";
}

TEST_F(LevelControlsTest, ARemappedJumpKeyJumpsAndTheOldOneNoLonger) {
  std::string why;
  auto& bindings = engine::ui::ControlBindings::Of(bed.world().runtime());
  // Jump moves to F first, so Space is no longer the jump key when Fire takes it. Both calls are
  // asserted, as the heights measured below would mean nothing if either assignment were refused.
  ASSERT_TRUE(game::Remapping::AssignKey(bindings, engine::ui::Action::Jump, engine::Key::F, why));
  ASSERT_TRUE(game::Remapping::AssignKey(bindings, engine::ui::Action::Fire, engine::Key::Space, why));
  // Returns how far the body rises while the key is held for 90 steps. It then releases the key
  // and waits up to 120 steps for the landing, because the next call takes its start height from
  // wherever the body is.
  auto highest = [this](engine::Key key) {
    const float start = player().transform().position().y;
    float top = start;
    bed.world().input().KeyDown(key);
    for (int i = 0; i < 90; ++i) {
      bed.world().Step();
      top = std::max(top, player().transform().position().y);
    }
    bed.world().input().KeyUp(key);
    bed.world().StepUntil([this] { return Grounded(); }, 120);
    return top - start;
  };
  // Space goes first, and a rise under 0.05 still counts as no jump, which leaves room for small
  // movements of a standing body.
  EXPECT_LT(highest(engine::Key::Space), 0.05f) << "Space fires now";
  EXPECT_NEAR(highest(engine::Key::F), 3.0f, 0.15f);
}

TEST_F(LevelControlsTest, TheFireKeyHoldsTheFireStickAndTheGrenadeKeyThrows) {
  bed.world().input().KeyDown(engine::Key::J);
  bed.world().Step(3);
  // Two places must agree while J is held: the shared isShooting flag and the player's own
  // isAutoFire. One step after the release the shared flag has to be down again.
  EXPECT_TRUE(GameContext::isShooting);
  EXPECT_TRUE(bed.player().isAutoFire);
  bed.world().input().KeyUp(engine::Key::J);
  bed.world().Step();
  EXPECT_FALSE(GameContext::isShooting);
  bed.world().StepSeconds(0.6);

  session().AddBomb(2);
  // The stock is read after AddBomb, so the check needs no knowledge of how many grenades the
  // level starts with.
  const int grenades = session().numberBomb;
  Press(engine::Key::G);
  bed.world().StepSeconds(0.5);
  // The pool count shows that a grenade really left the hand, and the stock below shows that it
  // was paid for. Half a second after the press it must still be out of the pool.
  EXPECT_EQ(bed.scene().pools().CountSpawned("ObjectPool", "Grenade"), 1);
  EXPECT_EQ(session().numberBomb, grenades - 1);
}

TEST_F(LevelControlsTest, TheHealKeyUsesAPotion) {
  session().AddHealthPotion(1);
  const int potions = session().numberHP;
  // The damage is sent by method name to the health object, and it comes before the key so that
  // the potion has something to restore. One potion then brings health to exactly 90.
  health().object().SendMessage("TakeDamage", 60);
  Press(engine::Key::H);
  EXPECT_EQ(health().healPlayer, 90);
  EXPECT_EQ(session().numberHP, potions - 1);
}

TEST_F(LevelControlsTest, HealthPastZeroReportsTheDeathOnceAndTheFallEndsInTheReviveDialog) {
  // A hit of 500 is more than the health there is, so this also checks that health stops at 0 and
  // does not go negative.
  health().object().SendMessage("TakeDamage", 500);
  EXPECT_EQ(health().healPlayer, 0);
  EXPECT_TRUE(GameContext::playerDie);
  EXPECT_TRUE(GameContext::isPlayAnimDie) << "the death sequence started";
  // The second hit lands on a character already dead. It must neither push the lost share above
  // 100 percent nor report another death, which the dialog count at the end would reveal.
  health().object().SendMessage("TakeDamage", 500);
  EXPECT_EQ(game::HealPlayerManager::percentHealthLost, 100);
  // The dialog opens only after the fall, so the test waits for its flag, for 600 steps at most.
  // The assertion ends the test if it never comes, since the count would then prove nothing.
  ASSERT_TRUE(bed.world().StepUntil([this] { return bed.hud->isShowDialogRevive; }, 600));
  EXPECT_EQ(bed.hud->coutNumberShowDialogRevive, 1) << "one report, one dialog";
}

TEST_F(LevelControlsTest, StandingInTheExitWinsAndTheWinsEndOpensTheVictoryDialog) {
  engine::Object& door = bed.scene().CreateObject("Door");
  door.SetTag("MissionComplete");
  door.SetLayer(game::GameLayers::Marker);
  // The 2 by 3 box is centred one unit above the player's position, so the player is inside it
  // without having to move. It is a trigger, so it reports the contact without pushing the body
  // out.
  door.transform().SetPosition(player().transform().position() + engine::Vec2{0, 1});
  door.AddComponent<engine::BoxCollider>(engine::Vec2{2, 3}).SetTrigger(true);
  bed.world().Step(2);
  EXPECT_TRUE(GameContext::isMissionComplete);
  // The win is flagged within two steps of the contact, but the dialog comes later. The pause is
  // therefore checked only after a further 1.4 s.
  bed.world().StepSeconds(1.4);
  EXPECT_TRUE(GameContext::isPause) << "the victory dialog holds the level";
  EXPECT_TRUE(bed.hud->objDialogVivctory->activeSelf());
}

}  // namespace

namespace {

// A pad button fades the touch controls out and the pad hints in; a touch
// brings the controls back, and the hints follow the bindings.
TEST_F(LevelControlsTest, APadHidesTheTouchControlsBehindItsHintsAndATouchBringsThemBack) {
  engine::Object* controls = bed.scene().Find("Controls");
  engine::Object* hints = bed.scene().Find("PadHints");
  ASSERT_NE(controls, nullptr);
  ASSERT_NE(hints, nullptr);
  // The two sets are swapped by the opacity of their Group, not by switching objects on and off,
  // so alpha is what tells which one shows. The objects are asserted non-null above because this
  // lambda reads through the pointer.
  auto alpha = [](engine::Object* o) { return o->GetComponent<engine::ui::Group>()->alpha; };
  EXPECT_FLOAT_EQ(alpha(controls), 1.0f);
  EXPECT_FLOAT_EQ(alpha(hints), 0.0f);

  bed.world().input().PadButtonDown(engine::PadButton::South);
  // One second is enough for the fade to finish, which is why the values below can be compared
  // with the exact ends 0 and 1.
  bed.world().StepSeconds(1);
  bed.world().input().PadButtonUp(engine::PadButton::South);
  EXPECT_FLOAT_EQ(alpha(controls), 0.0f);
  EXPECT_FLOAT_EQ(alpha(hints), 1.0f);
  const std::string text = hints->GetComponentInChildren<engine::ui::Text>()->text;
  // The hints are searched for as parts of the text, so their order and any other hints beside
  // them do not matter. South is written as A here, and the left stick as LS.
  EXPECT_NE(text.find("A 跳跃"), std::string::npos) << text;
  EXPECT_NE(text.find("LS 移动"), std::string::npos) << text;

  bed.world().Tap(3, {5, 5});
  bed.world().StepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(controls), 1.0f);
  EXPECT_FLOAT_EQ(alpha(hints), 0.0f);

  // This is a separate set of bindings, not the one the level runs on, so the level's controls
  // stay as they are. Jump is cleared first so that North, written as Y, is its only binding when
  // the hint is made.
  engine::ui::ControlBindings bindings;
  bindings.Clear(engine::ui::Action::Jump);
  bindings.BindPadButton(engine::ui::Action::Jump, engine::PadButton::North);
  EXPECT_NE(game::PadControls::HintText(bindings).find("Y 跳跃"), std::string::npos);
}

}  // namespace
