// The player's health: the immunity window, the intro level's floor, the
// clamp at 0, healing caps, the segmented health bar's colours and fills,
// laser hits and the stun messages; the character's values from its record.
#include <gtest/gtest.h>

#include "PlayerTestBed.h"
#include "engine/laser/Laser.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/data/SaveDataPlayer.h"
#include "game/level/Bar.h"
#include "game/level/HealthBarManager.h"
#include "game/player/Player.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

using game::GameContext;
using game::HealPlayerManager;
using testing_support::PlayerTestBed;

namespace {

// Changes a spawned character's health by messages and compares the number, the flags and a
// segmented bar on a HUD. Damage goes in through the damage box and healing through the player
// object, while the bar is also driven directly where only its drawing matters. A hit that lands
// opens a half-second blink that swallows further hits, so tests that need a second hit to count
// step 0.6 s in between. Some results are static and are read from the class or from GameContext
// instead of the character.
class PlayerHealthTest : public ::testing::Test {
 protected:
  PlayerHealthTest() {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(bed.scene(), "HUD");
    auto& holder = engine::ui::MakeElement(canvas.object(), "HealthBar");
    holder.Place({0, 1}, {300, -40}, {500, 40});
    // Made before the character, whose spawn then sets how many of the 16 segments are in use.
    bar = &game::HealthBarManager::Make(holder.object(), 16);
    bed.Spawn();
  }
  HealPlayerManager& hp() { return bed.health(); }
  void Hit(int damage) { bed.damageBox().SendMessage("TakeDamage", damage); }
  // Writes the health directly, with no hit and so no blink, and hands the bar the same number so
  // that the two agree.
  void SetHealth(float h) {
    hp().healPlayer = h;
    bar->TakeHealthBar(h);
  }
  // Segments count from 1 here and from 0 in the bar, so Fill(4) reads bars[3]. The index must be
  // at least 1, because 0 would wrap to a huge subscript.
  float Fill(int index) { return bar->bars[static_cast<std::size_t>(index - 1)]->fill(); }
  const engine::ui::Picture& Colour(int index) {
    return bar->bars[static_cast<std::size_t>(index - 1)]->imgChild->picture;
  }

  PlayerTestBed bed;
  game::HealthBarManager* bar = nullptr;
};

TEST_F(PlayerHealthTest, MeiiTakesHerRecordAndTheBarShowsTenSegments) {
  EXPECT_EQ(hp().totalHeal, 100);
  EXPECT_EQ(hp().healPlayer, 100);
  EXPECT_EQ(bed.player->name(), "Meii");
  EXPECT_EQ(bed.movement().saveRunSpeed, 4.0f);
  EXPECT_EQ(GameContext::Cooldown_Skill_Player, 12);
  EXPECT_EQ(GameContext::DamageSkill, 8);
  // A full health of 100 takes ten segments of ten, which makes bars[9] the last one shown and
  // bars[10] the first one hidden.
  EXPECT_EQ(bar->maxIndex, 10);
  EXPECT_TRUE(bar->bars[9]->imgParent->enabled());
  EXPECT_FALSE(bar->bars[10]->imgParent->enabled()) << "segments past the full health are hidden";
}

TEST_F(PlayerHealthTest, ARecordsListWithoutTheCharacterKeepsTheTemplatesValuesAndAnEmptyOneNone) {
  auto& player = *bed.player->GetComponent<game::Player>();
  // The list holds no record with this number, so the 77 set below stays and becomes the full
  // health.
  player.playerID = 99;
  player.health = 77;
  player.LoadData();
  EXPECT_EQ(hp().totalHeal, 77);
  EXPECT_EQ(bed.player->name(), "Meii");

  // Both the list in memory and its saved copy are emptied, leaving LoadData no records at all.
  game::SaveDataPlayer::playerContainer = {};
  bed.store().DeleteKey(game::SaveDataPlayer::cacheKey);
  player.LoadData();
  EXPECT_EQ(player.playerID, 0);
  EXPECT_EQ(bed.player->name(), "NoName");
  EXPECT_EQ(hp().totalHeal, 0);
}

TEST_F(PlayerHealthTest, AHitBuzzesTheDeviceUnlessVibrationIsOff) {
  engine::Haptics& haptics = bed.world().runtime().device().haptics();
  Hit(10);
  EXPECT_EQ(haptics.pulseCount(), 1);
  // Steps past the blink, so that the second hit lands and only the missing pulse tells the two
  // apart.
  bed.world().StepSeconds(0.6);
  bed.store().SetInt(game::ProgressKeys::StateVibration, 2);
  Hit(10);
  EXPECT_EQ(hp().healPlayer, 80) << "the hit lands";
  EXPECT_EQ(haptics.pulseCount(), 1) << "but vibration is off";
}

TEST_F(PlayerHealthTest, OneHitPerHalfSecondAtMost) {
  Hit(10);
  bed.world().StepSeconds(0.3);
  Hit(10);
  EXPECT_EQ(hp().healPlayer, 90) << "the second hit falls into the blink";
  EXPECT_TRUE(bed.anim().isHurt);
  // Now 0.6 s after the first hit and 0.3 s after the swallowed one. The third hit lands, so the
  // window runs from the hit that counted and a swallowed hit does not restart it.
  bed.world().StepSeconds(0.3);
  Hit(10);
  EXPECT_EQ(hp().healPlayer, 80);
}

TEST_F(PlayerHealthTest, TheBlinkTogglesHalfAlphaAndEndsOpaque) {
  Hit(5);
  bed.world().Step();
  EXPECT_FLOAT_EQ(bed.skeleton().color().a, 0.5f);
  bed.world().StepSeconds(0.05);
  EXPECT_FLOAT_EQ(bed.skeleton().color().a, 1.0f);
  // The blink is over by now, and it must leave the alpha at 1 whichever half of the toggle came
  // last.
  bed.world().StepSeconds(0.5);
  EXPECT_FALSE(bed.anim().isHurt);
  EXPECT_FLOAT_EQ(bed.skeleton().color().a, 1.0f);
}

TEST_F(PlayerHealthTest, TheIntroLevelCannotBeLost) {
  GameContext::isSceneIntro = true;
  SetHealth(25);
  Hit(10);
  EXPECT_EQ(hp().healPlayer, 15) << "above the floor a hit still counts";
  bed.world().StepSeconds(0.6);
  // This hit would leave 5. It is refused whole and not cut down to a floor, and the 0.6 s before
  // it rule out the blink as the reason.
  Hit(10);
  EXPECT_EQ(hp().healPlayer, 15);
}

TEST_F(PlayerHealthTest, OnceTheExitIsReachedNoHitCountsSoAWonLevelCannotBeLost) {
  // A shot still in flight, or a trap, reaching the player during the win
  // animation or under the victory dialog: the level is won already.
  SetHealth(5);
  GameContext::isMissionComplete = true;
  Hit(8);
  EXPECT_EQ(hp().healPlayer, 5);
  // A refused hit starts no blink, which is also why the next hit can land without any waiting.
  EXPECT_FALSE(bed.anim().isHurt);
  GameContext::isMissionComplete = false;
  Hit(8);
  EXPECT_EQ(hp().healPlayer, 0) << "in play the same hit counts";
}

TEST_F(PlayerHealthTest, DamagePastZeroStopsAtZeroAndLaterHitsChangeNothing) {
  SetHealth(5);
  Hit(8);
  EXPECT_EQ(hp().healPlayer, 0);
  EXPECT_EQ(HealPlayerManager::percentHealthLost, 100);
  EXPECT_EQ(Fill(1), 0);
  bed.world().StepSeconds(0.6);
  Hit(8);
  EXPECT_EQ(hp().healPlayer, 0);
  // A hit on an empty health takes nothing, so the amount lost is 0 and not the 8 that was sent.
  EXPECT_EQ(hp().healthLost, 0);
}

TEST_F(PlayerHealthTest, HealingStopsAtTheFullHealthAndNeverLowersTheShareLost) {
  Hit(10);
  EXPECT_EQ(HealPlayerManager::percentHealthLost, 10);
  // 90 + 30 would be 120, but the health stops at the full 100. The share lost stays at 10 even
  // so, because healing does not lower it.
  bed.player->SendMessage("AddHealth", 30);
  EXPECT_EQ(hp().healPlayer, 100);
  EXPECT_EQ(HealPlayerManager::percentHealthLost, 10);
  EXPECT_EQ(Fill(10), 1);
  bed.player->SendMessage("AddHealth", 30);
  EXPECT_EQ(hp().healPlayer, 100);
  EXPECT_EQ(hp().totalHeal, 100);
}

TEST_F(PlayerHealthTest, TheBarsShareTheColourOfTheWholeHealth) {
  struct Case {
    float health;
    const engine::ui::Picture* colour;
  };
  // A limit belongs to the colour below it: 61 is blue but 60 already yellow, 31 is yellow but 30
  // already red.
  const Case cases[] = {{61, &bar->sprBlue},   {60, &bar->sprYellow}, {55, &bar->sprYellow},
                        {31, &bar->sprYellow}, {30, &bar->sprRed},    {4, &bar->sprRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    SetHealth(c.health);
    // The colour follows the whole health and not the segment, so at 4 health even the empty
    // segments turn red.
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(Colour(i).shapes.front().fill, c.colour->shapes.front().fill) << i;
  }
}

TEST_F(PlayerHealthTest, LosingHealthEmptiesTheSegmentsAboveAndHalvesTheOneItStandsIn) {
  // Segments 1 to 3 end at 30 and stay full; 35 stands in the fourth, from 30 to 40.
  SetHealth(35);
  EXPECT_EQ(Fill(1), 1);
  EXPECT_EQ(Fill(3), 1);
  EXPECT_FLOAT_EQ(Fill(4), 0.5f);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(Fill(i), 0) << i;
}

TEST_F(PlayerHealthTest, HealingFillsTheFirstTwoSegmentsOverTwentyAndTheRestOverTen) {
  SetHealth(5);
  bar->HealBar(15);  // segment 2 (full at 20) spans 0..20 when healing
  // 15 / 20 = 0.75, and segment 1 is filled up on the way.
  EXPECT_FLOAT_EQ(Fill(2), 0.75f);
  EXPECT_EQ(Fill(1), 1);
  SetHealth(21);
  bar->HealBar(25);  // segment 3 (full at 30) spans 20..30
  EXPECT_FLOAT_EQ(Fill(3), 0.5f);
}

TEST_F(PlayerHealthTest, ALaserTouchingTheDamageBoxCostsTenAndOtherMessagesOnlyLog) {
  auto& emitter = bed.scene().CreateObject("Laser");
  // Three units to the left of the player at x 0, so a beam 6 long reaches past it, at a height
  // that meets the damage box.
  emitter.transform().SetPosition({-3, 0.7f});
  engine::LaserDef def;
  def.hitMask = engine::LayerBit(game::GameLayers::Player);
  def.length = 6;
  emitter.AddComponent<engine::Laser>(def);
  // The health subscribes to the lasers present when it starts: a new player.
  bed.Spawn("Sia", 0);
  bed.world().Step(2);
  EXPECT_LT(hp().healPlayer, hp().totalHeal);
  EXPECT_EQ(hp().totalHeal - hp().healPlayer, 10) << "one hit: the blink covers the rest";
  EXPECT_TRUE(bed.world().log().Contains("^^"));
  // The health had subscribed to this laser, so its end must also end the beam's calls to it; the
  // second that follows would show a call to a player already gone.
  bed.scene().Destroy(*bed.player);
  bed.world().StepSeconds(1);  // the beam goes on over a player that is gone

  bed.Spawn("Gordon", 5);
  bed.damageBox().SendMessage("TakeSlow", 2.0f);
  bed.damageBox().SendMessage("TakeImmobile", 2.0f);
  EXPECT_TRUE(bed.world().log().Contains("slow now"));
  EXPECT_TRUE(bed.world().log().Contains("immobile now"));
}

}  // namespace
