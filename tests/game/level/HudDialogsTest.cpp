// The HUD's modal flows on a real level: the back key and the pause dialog,
// the revive dialog with its real-time count-down, the gem revive through the
// ready count-down, the limit of revive dialogs, the mini shop holding the
// count-down, ads by level, the cool-down labels and saving on leaving.
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/Store.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/home/LoadoutManager.h"
#include "game/level/HudTestBed.h"
#include "game/player/HealPlayerManager.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace {

using game::GameContext;
using testing_support::HudTestBed;

engine::ui::Button* ButtonIn(engine::Object* dialog, const char* name) {
  engine::Object* o = dialog ? dialog->FindDeep(name) : nullptr;
  return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

// A level with its HUD, and the moves of its flows.
struct HudLevel {
  /// The player's health reached 0 and the death animation ended.
  void Die() {
    hud().PlayerDie();
    bed.world().StepSeconds(0.5);
    hud().ShowDialogRevive();
    bed.world().StepSeconds(0.5);  // the dialog has opened
  }
  /// A hit takes all the player's health; the death runs its course until
  /// the revive dialog (or, past the limit, the defeat dialog) is open.
  void DieOfAHit() {
    bed.player().healManager->object().SendMessage("TakeDamage", 100000);
    ASSERT_TRUE(GameContext::playerDie);
    ASSERT_TRUE(bed.world().StepUntil([this] { return ReviveShown() || DefeatShown(); }, 60 * 10));
    bed.world().StepSeconds(0.5);  // the dialog has opened
  }
  /// After a revive: the ready count-down and the three untouchable seconds
  /// are over. `health` gets the health the player came back with.
  void BackInPlay(float* health = nullptr) {
    ASSERT_TRUE(bed.world().StepUntil([] { return !GameContext::playerDie; }, 60 * 10));
    if (health) *health = bed.player().healManager->healPlayer;
    bed.world().StepSeconds(3.5);
    ASSERT_FALSE(bed.player().isImmortal);
  }
  game::UIGameScreenManager& hud() { return *bed.hud; }
  std::string ReviveSeconds() { return HudTestBed::TextOf(hud().textCoundownDisplayDialogRevivePlayer); }
  bool PauseShown() { return HudTestBed::Shown(hud().dialogPause); }
  bool ReviveShown() { return HudTestBed::Shown(hud().dialogRevive); }
  bool DefeatShown() { return HudTestBed::Shown(hud().objDialogDefeat); }
  /// The HUD's controls and counters are fully in.
  bool HudShown() {
    engine::Object* safe = bed.scene().Find("Safe");
    auto* group = safe ? safe->GetComponent<engine::ui::Group>() : nullptr;
    return group && group->alpha == 1 && group->interactable;
  }

  HudTestBed bed{3, 1, 1000};
};

class HudDialogsTest : public ::testing::Test, protected HudLevel {};

TEST_F(HudDialogsTest, TheBackKeyPausesAndResumesTheLevel) {
  bed.session->AddBulletForGun(2, 40);
  bed.Back();
  EXPECT_TRUE(PauseShown());
  EXPECT_TRUE(GameContext::isPause);
  bed.world().StepSeconds(0.3);
  EXPECT_EQ(bed.world().time().timeScale(), 0) << "frozen once the dialog is fully open";
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::CurrentAmmorGunS), 40) << "pausing saves the rounds";
  double clock = bed.world().time().time();
  bed.world().StepSeconds(1);
  EXPECT_EQ(bed.world().time().time(), clock);

  bed.Back();
  EXPECT_EQ(bed.world().time().timeScale(), 1);
  bed.world().StepSeconds(0.3);
  EXPECT_FALSE(PauseShown());
  EXPECT_FALSE(GameContext::isPause);
}

TEST_F(HudDialogsTest, ContinuingFromPauseCountsThreeTwoOneOnRealTime) {
  bed.Back();
  bed.world().StepSeconds(0.3);
  bed.Tap(ButtonIn(hud().dialogPause, "Continue"));
  bed.world().StepSeconds(0.25);
  EXPECT_FALSE(PauseShown());
  std::vector<std::string> shown;
  while (HudTestBed::Shown(&hud().textNumberReady->object())) {
    std::string n = HudTestBed::TextOf(hud().textNumberReady);
    if (shown.empty() || shown.back() != n) shown.push_back(n);
    EXPECT_TRUE(GameContext::isPause);
    bed.world().Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(GameContext::isPause);
  EXPECT_EQ(bed.world().time().timeScale(), 1);
  EXPECT_FALSE(HudTestBed::Shown(hud().fade));
}

// The back key belongs to the dialog in front: the revive, defeat and victory
// dialogs are answered with their own buttons.
TEST(HudBackKeyTest, TheBackKeyDoesNothingDuringReviveDefeatOrVictory) {
  struct Case {
    const char* name;
    void (*open)(HudLevel&);
    engine::Object* (*dialog)(game::UIGameScreenManager&);
  };
  const Case cases[] = {
      {"revive", [](HudLevel& l) { l.Die(); }, [](game::UIGameScreenManager& h) { return h.dialogRevive; }},
      {"defeat",
       [](HudLevel& l) {
         l.Die();
         l.hud().NoThank();
       },
       [](game::UIGameScreenManager& h) { return h.objDialogDefeat; }},
      {"victory",
       [](HudLevel& l) {
         l.bed.player().MissionComplete();
         l.hud().ShowDialogWin();
       },
       [](game::UIGameScreenManager& h) { return h.objDialogVivctory; }},
  };
  for (const Case& c : cases) {
    HudLevel level;
    c.open(level);
    level.bed.world().StepSeconds(1);
    ASSERT_TRUE(HudTestBed::Shown(c.dialog(level.hud()))) << c.name;
    for (int i = 0; i < 3; ++i) level.bed.Back();
    level.bed.world().StepSeconds(0.5);
    EXPECT_FALSE(level.PauseShown()) << c.name;
    EXPECT_TRUE(HudTestBed::Shown(c.dialog(level.hud()))) << c.name;
    EXPECT_TRUE(GameContext::isPause) << c.name;
  }
}

TEST_F(HudDialogsTest, TheReviveCountdownRunsOnRealTimeAndEndsInTheDefeat) {
  Die();
  EXPECT_EQ(bed.world().time().timeScale(), 0);
  EXPECT_EQ(HudTestBed::TextOf(hud().textNumberCoinRevive), "10");
  EXPECT_EQ(ReviveSeconds(), "10");
  bed.world().StepSeconds(3);
  EXPECT_EQ(ReviveSeconds(), "7");
  bed.world().StepSeconds(7);
  bed.world().StepSeconds(0.5);
  EXPECT_FALSE(ReviveShown());
  EXPECT_TRUE(DefeatShown());
  EXPECT_EQ(bed.world().time().timeScale(), 1);
  EXPECT_EQ(ReviveSeconds(), "10") << "the count-down label is ready for the next death";
}

// A lost level through its whole road: coins picked up, killed, the revive
// declined by its count-down, the defeat's count-up: the wallet holds the
// coins picked up once, and the visit counts them once.
TEST_F(HudDialogsTest, ALostLevelKeepsItsPickedUpCoinsOnceAndPaysNoBonus) {
  const int wallet = bed.store().GetInt(game::ProgressKeys::TotalCoin);
  bed.session->AddCoin(25);  // as the coin pickups credit them
  bed.session->AddCoin(12);
  DieOfAHit();
  ASSERT_TRUE(ReviveShown());
  ASSERT_TRUE(bed.world().StepUntil([this] { return hud().isResultFinished(); }, 60 * 20));
  EXPECT_TRUE(DefeatShown());
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::TotalCoin), wallet + 37);
  EXPECT_EQ(bed.session->coinEarned, 37);
}

TEST_F(HudDialogsTest, AGemReviveRunsTheReadyCountdownAndBringsThePlayerBack) {
  Die();
  bed.Tap(ButtonIn(hud().dialogRevive, "ReviveGems"));
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::TotalGem), 990);
  bed.world().StepSeconds(0.3);
  EXPECT_FALSE(ReviveShown());
  EXPECT_TRUE(HudTestBed::Shown(&hud().textNumberReady->object()));
  EXPECT_TRUE(GameContext::playerDie) << "not before the count-down ends";
  bed.world().StepSeconds(3.1);
  EXPECT_FALSE(GameContext::playerDie);
  EXPECT_FALSE(GameContext::isPause);
  EXPECT_EQ(bed.world().time().timeScale(), 1);
  EXPECT_EQ(GameContext::GEM_REVIVE, 20);
  EXPECT_TRUE(bed.player().isImmortal);
  bed.world().StepSeconds(0.6);
  EXPECT_TRUE(HudShown()) << "the HUD comes back with the player";
}

TEST_F(HudDialogsTest, WithoutEnoughGemsTheReviveDialogStaysAndKeepsCounting) {
  bed.store().SetInt(game::ProgressKeys::TotalGem, 9);
  Die();
  bed.Tap(ButtonIn(hud().dialogRevive, "ReviveGems"));
  EXPECT_EQ(game::Notification::Instance(&bed.scene())->text(), "你没有足够的钻石");
  bed.world().StepSeconds(2);
  EXPECT_TRUE(ReviveShown());
  EXPECT_EQ(ReviveSeconds(), "8");
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::TotalGem), 9);
}

TEST_F(HudDialogsTest, AWatchedReviveVideoClosesTheDialogIntoTheRevive) {
  Die();
  bed.Tap(ButtonIn(hud().dialogRevive, "ReviveVideo"));
  bed.world().StepSeconds(2);  // the video reports back on real time
  EXPECT_FALSE(ReviveShown());
  bed.world().StepSeconds(3.5);
  EXPECT_FALSE(GameContext::playerDie);
  EXPECT_EQ(GameContext::GEM_REVIVE, 10) << "a video revive does not raise the price";
}

TEST_F(HudDialogsTest, TheTwelfthDeathGoesStraightToTheDefeat) {
  for (int death = 1; death <= 11; ++death) {
    Die();
    ASSERT_TRUE(ReviveShown()) << "death " << death;
    bed.Tap(ButtonIn(hud().dialogRevive, "ReviveVideo"));
    bed.world().StepSeconds(5.5);
    ASSERT_FALSE(GameContext::playerDie) << "death " << death;
  }
  Die();
  EXPECT_FALSE(ReviveShown());
  EXPECT_TRUE(DefeatShown());
  EXPECT_EQ(hud().coutNumberShowDialogRevive, 11);
}

TEST_F(HudDialogsTest, DyingOfHitsTheTwelfthDeathGoesStraightToTheDefeat) {
  for (int death = 1; death <= 11; ++death) {
    SCOPED_TRACE(testing::Message() << "death " << death);
    DieOfAHit();
    ASSERT_TRUE(ReviveShown());
    bed.Tap(ButtonIn(hud().dialogRevive, "ReviveVideo"));
    BackInPlay();
  }
  DieOfAHit();
  EXPECT_FALSE(ReviveShown());
  EXPECT_TRUE(DefeatShown());
}

TEST_F(HudDialogsTest, GemRevivesAfterRealDeathsCostTenThenTwentyAndHealHalfTheHealth) {
  const float full = bed.session->totalHPPlayer;
  for (int price : {10, 20}) {
    SCOPED_TRACE(testing::Message() << "price " << price);
    DieOfAHit();
    ASSERT_TRUE(ReviveShown());
    EXPECT_EQ(HudTestBed::TextOf(hud().textNumberCoinRevive), std::to_string(price));
    const int gems = bed.store().GetInt(game::ProgressKeys::TotalGem);
    bed.Tap(ButtonIn(hud().dialogRevive, "ReviveGems"));
    EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::TotalGem), gems - price);
    float health = 0;
    BackInPlay(&health);
    EXPECT_EQ(health, static_cast<int>(full * 0.5f));
  }
  EXPECT_EQ(GameContext::GEM_REVIVE, 40);
}

// The mini shop's coin and gem panel opens over the revive dialog and closes again.
TEST_F(HudDialogsTest, TheMiniShopHoldsTheReviveCountdownAndResumesItFromTheSameSecond) {
  Die();
  bed.world().StepSeconds(3);
  ASSERT_EQ(ReviveSeconds(), "7");
  hud().CheckIsShowingDialogRevive();
  bed.world().StepSeconds(20);
  EXPECT_EQ(ReviveSeconds(), "7");
  EXPECT_TRUE(ReviveShown());
  hud().StartCounter();
  EXPECT_TRUE(bed.world().log().Contains("time display 7"));
  bed.world().StepSeconds(1.1);
  EXPECT_EQ(ReviveSeconds(), "6");
}

// Level 1 keeps ads out of its pause and defeat dialogs; other levels ask for them.
TEST(HudAdsTest, LevelOneNeverAsksForAdsInItsPauseOrDefeatDialogs) {
  for (int level : {1, 2}) {
    for (bool defeat : {false, true}) {
      HudTestBed bed(level);
      if (defeat) {
        GameContext::playerDie = true;
        bed.hud->ShowDialogDefeat();
      } else {
        bed.Back();
      }
      bed.world().StepSeconds(1);
      const auto& ad = game::Corehub::GameEntry::Ad();
      EXPECT_EQ(ad.nativeAdShown(), level != 1) << "level " << level << (defeat ? " defeat" : " pause");
      if (!defeat) {
        EXPECT_EQ(ad.bannerShown(), level != 1) << "level " << level;
      }
    }
  }
}

TEST_F(HudDialogsTest, ASkillCooldownOfTenSecondsCountsTenToOneThenHides) {
  GameContext::Cooldown_Skill_Player = 10;
  hud().SetCooldown(2);
  engine::Object& overlay = hud().imgCooldownSkill2->object();
  std::vector<std::string> labels;
  int ticks = 0;
  while (HudTestBed::Shown(&overlay) && ticks < 1200) {
    std::string label = HudTestBed::TextOf(hud().textTimeCooldownSkill2);
    if (labels.empty() || labels.back() != label) labels.push_back(label);
    EXPECT_TRUE(GameContext::isCooldownSkill2);
    if (ticks == 300) {
      EXPECT_NEAR(hud().imgCooldownSkill2->fillAmount, 0.5f, 0.01f);
    }
    bed.world().Step();
    ++ticks;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_NEAR(ticks, 600, 1) << "hidden after ten seconds";
  EXPECT_FALSE(GameContext::isCooldownSkill2);
}

TEST_F(HudDialogsTest, ACooldownHoldsWhileTheGameIsFrozen) {
  hud().SetCooldown(1);
  bed.world().time().SetTimeScale(0);
  bed.world().StepSeconds(1);
  EXPECT_TRUE(GameContext::isCooldownBomb);
  bed.world().time().SetTimeScale(1);
  bed.world().StepSeconds(0.25);
  EXPECT_FALSE(GameContext::isCooldownBomb);
  EXPECT_FALSE(HudTestBed::Shown(&hud().imgCooldownBomb->object()));
}

TEST_F(HudDialogsTest, LeavingTheApplicationKeepsTheTimeOfLeavingAndTheRounds) {
  bed.session->AddBulletForGun(4, 25);
  bed.device().Notify(engine::AppEvent::Pause);
  EXPECT_TRUE(bed.store().HasKey(game::ProgressKeys::SaveTime));
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::CurrentAmmorGunF), 25);
}

// A trial's rounds, and the potions and grenades used in it, are the trial's:
// pausing, leaving the application and going home store none of them.
TEST(HudTrialTest, NothingOfATrialReachesTheStore) {
  HudTestBed trial{-1};
  trial.session->AddHealthPotion(2);  // bought: the store has them
  trial.session->AddBomb(3);
  trial.store().SetInt(game::ProgressKeys::CurrentAmmorGunS, 100);
  const int carriedS = GameContext::currentBulletGunS;
  trial.session->AddBulletForGun(2, 50);  // the trial's crates
  trial.session->AddBulletForGun(4, 96);
  trial.session->AddHealth();
  trial.session->MinusBomb();

  trial.device().Notify(engine::AppEvent::Pause);
  trial.world().Step();
  trial.Back();
  ASSERT_TRUE(HudTestBed::Shown(trial.hud->dialogPause));
  trial.Tap(ButtonIn(trial.hud->dialogPause, "Home"));
  trial.world().StepSeconds(2);

  EXPECT_EQ(trial.store().GetInt(game::ProgressKeys::CurrentAmmorGunS), 100);
  EXPECT_FALSE(trial.store().HasKey(game::ProgressKeys::CurrentAmmorGunF));
  EXPECT_FALSE(trial.store().HasKey(game::ProgressKeys::CurrentAmmorGunC));
  EXPECT_EQ(trial.store().GetInt(game::ProgressKeys::TotalHP), 2);
  EXPECT_EQ(trial.store().GetInt(game::ProgressKeys::TotalGrenade), 3);
  EXPECT_EQ(GameContext::currentBulletGunS, carriedS);
  EXPECT_TRUE(trial.store().HasKey(game::ProgressKeys::SaveTime)) << "the time of leaving is no trial's";
}

}  // namespace

namespace {

// The move scheme chosen in the pause dialog is kept for the next level.
TEST(HudMoveSchemeTest, TheSchemeChosenInThePauseDialogIsStoredAndUsedAtTheNextLevel) {
  {
    HudTestBed bed(3);
    EXPECT_TRUE(HudTestBed::Shown(&bed.session->joystickMove->object()));
    bed.Back();
    bed.world().StepSeconds(0.3);
    bed.Tap(ButtonIn(bed.hud->dialogPause, "SchemeButtons"));
    EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::MoveScheme), 1);
    EXPECT_TRUE(HudTestBed::Shown(bed.session->buttons));
  }
  HudTestBed bed(4, 1, 0, 0, [](engine::Store& s) { s.SetInt(game::ProgressKeys::MoveScheme, 1); });
  EXPECT_TRUE(HudTestBed::Shown(bed.session->buttons));
  EXPECT_FALSE(HudTestBed::Shown(&bed.session->joystickMove->object()));
}

}  // namespace

namespace {

// Playing again from the pause or the defeat dialog opens the level's loadout;
// nothing leaves until its play button is pressed.
TEST(HudReplayTest, ReplayingFromThePauseOrTheDefeatGoesThroughTheLoadout) {
  for (const char* from : {"DialogPause", "DialogDefeat"}) {
    HudTestBed bed(3);
    const bool pause = std::string(from) == "DialogPause";
    if (pause) {
      bed.Back();
    } else {
      GameContext::playerDie = true;
      bed.hud->ShowDialogDefeat();
    }
    bed.world().StepSeconds(4);
    engine::Object* dialog = pause ? bed.hud->dialogPause : bed.hud->objDialogDefeat;
    bed.Tap(ButtonIn(dialog, "Replay"));
    game::LoadoutManager* loadout = game::LoadoutManager::current;
    ASSERT_NE(loadout, nullptr);
    EXPECT_TRUE(loadout->isOpen()) << from;
    bed.world().StepSeconds(1);
    EXPECT_EQ(HudTestBed::TextOf(loadout->textLevel), "关卡 1-3") << from;
    EXPECT_EQ(bed.world().runtime().scenes().active()->name(), "Test") << from;
    // A replay after a defeat keeps counting the starts in a row (more power-ups next time).
    EXPECT_EQ(GameContext::countPlayLevel == 0, pause) << from;
  }
}

}  // namespace
