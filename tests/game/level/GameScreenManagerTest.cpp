// The level session manager on a small level with a real character: the
// character chosen from the store, the guns in hand and the switch rules,
// potions and grenades kept in the store, revive prices, the coin bonus, the
// gun unlocks and the move stick's angles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/level/GameScreenManager.h"
#include "game/player/PlayerTestBed.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/ShopManager.h"

using game::GameContext;
using game::GameScreenManager;
using game::ProgressKeys;
using Guns = GameScreenManager::Guns;
namespace ui = engine::ui;

namespace {

// A single opaque grey box. Its fill serves as an identity, so a test can tell which picture a
// widget shows by comparing the first shape's fill.
ui::Picture Tagged(float shade) { return ui::Picture::Of(ui::Shape::Box({shade, shade, shade, 1})); }

// Returns the image because that is what the manager's fields hold; the tests get back to the
// Button through the image's object.
ui::Image* ButtonImage(engine::Object& parent, const char* name) {
  return ui::MakeButton(parent, name, Tagged(0.9f)).object().GetComponent<ui::Image>();
}

// Runs the session manager with a hand-wired HUD and a real character, so its rules can be checked
// by calling its methods directly. The constructor only fills the store; a test then adjusts the
// store or GameContext and calls Open, which builds the scene, runs the start and waits for the
// landing. Settings that shape the start, such as the equipped gun or carried rounds, must
// therefore be in place before Open. Entry and Available read through the manager pointer and need
// Open to have run.
class GameScreenManagerTest : public ::testing::Test {
 protected:
  GameScreenManagerTest() {
    store().SetInt(ProgressKeys::TotalCoin, 500);
    store().SetInt(ProgressKeys::TotalGem, 100);
    store().SetInt(ProgressKeys::TotalHP, 2);
    store().SetInt(ProgressKeys::TotalGrenade, 3);
    store().SetInt(ProgressKeys::GunEquip, 1);
    store().SetInt(ProgressKeys::CurrentCharacterEquip, 1);
  }

  /// Builds the manager (which creates the character) and runs its start.
  GameScreenManager& Open() {
    ui::Canvas& canvas = ui::MakeCanvas(bed.scene(), "HUD");
    engine::Object& hud = canvas.object();
    // The lists and widgets are filled inside the build callback, so they are in place before the
    // Step below runs the manager's start.
    bed.scene().Build("GameScreenManager", nullptr, [&](engine::Object& o) {
      o.AddComponent<game::ShopManager>();
      auto& g = o.AddComponent<GameScreenManager>();
      // The first entry is written as a std::pair so that the list's element type can be deduced
      // from it; the plain braces after it convert to that type.
      for (auto [id, name] : {std::pair{GameScreenManager::CharacterID::Meii, "Meii"},
                              {GameScreenManager::CharacterID::Gordon, "Gordon"},
                              {GameScreenManager::CharacterID::Sia, "Sia"}})
        g.characters.push_back({id, name, {}, {}, {}});
      float shade = 0.1f;
      // This order matters: the tests for the primary gun, the hand-over and the switch button all
      // expect guns in the order of this list.
      for (Guns id : {Guns::Gun_M, Guns::Gun_S, Guns::Gun_F, Guns::Gun_C, Guns::Gun_L, Guns::Gun_H}) {
        g.ListGuns.push_back(
            {id, 0, "gun" + std::to_string(static_cast<int>(id)), Tagged(shade), Tagged(shade + 0.05f)});
        // The step of 0.1 is wider than the 0.05 between a gun's two pictures, so no two shades
        // meet: M gets 0.1 and 0.15, S gets 0.2 and 0.25, and so on up to H with 0.6 and 0.65.
        shade += 0.1f;
      }
      g.imgButtonSwitchGun = &ui::MakeImage(hud, "SwitchGun");
      g.textNumberBullet = &ui::MakeText(hud, "Rounds", "", 30);
      g.textCoin = &ui::MakeText(hud, "Coins", "", 30);
      g.textCoinCollected = &ui::MakeText(hud, "Collected", "", 30);
      g.textNumberBomb = &ui::MakeText(hud, "Grenades", "", 30);
      g.iconInfinity = &bed.scene().CreateObject("Infinity", &hud);
      g.imgBtnChangeGun = ButtonImage(hud, "BtnChangeGun");
      g.imgBtnBomb = ButtonImage(hud, "BtnBomb");
      g.panelUnlockGun = &bed.scene().CreateObject("PanelUnlockGun", &hud);
      // Starts hidden, so finding it active later proves that an unlock opened it.
      g.panelUnlockGun->SetActive(false);
      manager = &g;
    });
    bed.world().Step();
    bed.player = manager->playerTransform;
    bed.world().StepUntil([this] { return bed.grounded(); }, 120);
    return *manager;
  }
  engine::Store& store() { return bed.store(); }
  // Gives a reference into ListGuns, which holds all six guns whether carried or not. An id
  // missing from the list throws, so the test stops there with an error.
  GameScreenManager::Gun& Entry(Guns id) {
    for (auto& g : manager->ListGuns)
      if (g.gunID == id) return g;
    throw std::logic_error("no such gun");
  }
  // Copies the ids out of arrGuns, the guns the player can switch between at this moment, so a
  // test can compare both the set and its order.
  std::vector<Guns> Available() {
    std::vector<Guns> out;
    for (auto* g : manager->arrGuns) out.push_back(g->gunID);
    return out;
  }

  testing_support::PlayerTestBed bed;
  // Null until Open has run.
  GameScreenManager* manager = nullptr;
};

// ---- the character ----

TEST_F(GameScreenManagerTest, TheEquippedCharacterIsMadeAndItsFullHealthReported) {
  store().SetInt(ProgressKeys::CurrentCharacterEquip, 2);
  GameScreenManager& g = Open();
  ASSERT_TRUE(g.playerTransform);
  EXPECT_EQ(g.character, "Gordon");
  EXPECT_EQ(g.totalHPPlayer, 140) << "Gordon's record and his bonus of 20";
  EXPECT_EQ(g.playerMovement, &bed.movement());
}

TEST_F(GameScreenManagerTest, TheTryRoomMakesTheCharacterOnTrial) {
  // The store still names character 1 as equipped, so getting Sia shows that the trial id takes
  // precedence over the equipped one.
  GameContext::isTryRoom = true;
  GameContext::currentPlayerIDToTry = 3;
  EXPECT_EQ(Open().character, "Sia");
}

// ---- guns ----

TEST_F(GameScreenManagerTest, HPlusEquippedMakesHThePrimaryWithItsPlusPicture) {
  store().SetInt(ProgressKeys::GunEquip, 10);
  GameContext::isUnlockGunHPlus = true;
  GameScreenManager& g = Open();
  EXPECT_EQ(Entry(Guns::Gun_H).numberBullet, GameScreenManager::kUnlimitedRounds);
  EXPECT_EQ(Entry(Guns::Gun_M).numberBullet, 0) << "guns before the primary in the list are not carried";
  EXPECT_EQ(Available(), std::vector<Guns>{Guns::Gun_H});
  EXPECT_EQ(g.currentGun, Guns::Gun_H);
  EXPECT_EQ(g.imgButtonSwitchGun->picture.shapes.front().fill,
            Entry(Guns::Gun_H).spriteGunPLus.shapes.front().fill);
  EXPECT_EQ(GameContext::currentGun, 10) << "the weapon switch takes the plus variant";
  EXPECT_TRUE(g.iconInfinity->activeSelf());
  EXPECT_FALSE(g.imgBtnChangeGun->object().GetComponent<ui::Button>()->interactable)
      << "one gun: nothing to switch";
}

TEST_F(GameScreenManagerTest, ASpecialGunWithoutRoundsIsLeftOutUntilItsAmmunitionIsPickedUp) {
  GameScreenManager& g = Open();
  EXPECT_EQ(Available(), std::vector<Guns>{Guns::Gun_M});
  // The first argument is the gun's number, and 2 stands for S. The pickup both adds S to the
  // carried guns and puts it in hand.
  g.AddBulletForGun(2, 30);
  EXPECT_EQ(g.currentGun, Guns::Gun_S);
  EXPECT_EQ(g.currentNumberBullet, 30);
  EXPECT_EQ(Available(), (std::vector<Guns>{Guns::Gun_M, Guns::Gun_S}));
  EXPECT_TRUE(g.imgBtnChangeGun->object().GetComponent<ui::Button>()->interactable);
  EXPECT_EQ(g.textNumberBullet->text, "30");
  EXPECT_FALSE(g.iconInfinity->activeSelf());
}

TEST_F(GameScreenManagerTest, TheLastRoundOfOneSpecialGunHandsOverToTheNextSpecialThenToThePrimary) {
  // Rounds carried into the level come from GameContext and are read at the start, so they are set
  // before Open.
  GameContext::currentBulletGunF = 1;
  GameContext::currentBulletGunC = 5;
  GameScreenManager& g = Open();
  EXPECT_EQ(g.currentGun, Guns::Gun_F) << "two or more guns: the first special one in hand";
  g.MinusBullet(1);
  EXPECT_EQ(g.currentGun, Guns::Gun_C);
  EXPECT_EQ(Available(), (std::vector<Guns>{Guns::Gun_M, Guns::Gun_C}));
  // Seven is more than the five rounds C has left. The two in excess are not taken from M: after
  // one more shot M stands at exactly one below kUnlimitedRounds.
  g.MinusBullet(7);
  EXPECT_EQ(g.currentGun, Guns::Gun_M);
  EXPECT_EQ(Available(), std::vector<Guns>{Guns::Gun_M});
  g.MinusBullet(1);
  EXPECT_EQ(g.currentNumberBullet, GameScreenManager::kUnlimitedRounds - 1)
      << "the primary's count is never shown and never runs out in play";
}

TEST_F(GameScreenManagerTest, TheSwitchButtonCyclesTheGunsInListOrderAndKeepsTheRoundsOfEach) {
  GameContext::currentBulletGunS = 10;
  GameContext::currentBulletGunC = 4;
  GameScreenManager& g = Open();
  ASSERT_EQ(g.currentGun, Guns::Gun_S);
  g.MinusBullet(3);
  // With S and C loaded the cycle is S, C, M and back to S; F and L have no rounds and are passed
  // over. S returns with 10 - 3 = 7 rounds.
  g.SwicthGun2();
  EXPECT_EQ(g.currentGun, Guns::Gun_C);
  g.SwicthGun2();
  EXPECT_EQ(g.currentGun, Guns::Gun_M);
  g.SwicthGun2();
  EXPECT_EQ(g.currentGun, Guns::Gun_S);
  EXPECT_EQ(g.currentNumberBullet, 7);

  // Writes the rounds of the guns to the store, including C, which is not in hand at this point.
  g.SaveBullet();
  EXPECT_EQ(store().GetInt(ProgressKeys::CurrentAmmorGunS), 7);
  EXPECT_EQ(store().GetInt(ProgressKeys::CurrentAmmorGunC), 4);
  EXPECT_EQ(GameContext::currentBulletGunF, 0);
}

// ---- potions and grenades ----

TEST_F(GameScreenManagerTest, APotionHealsHalfTheFullHealthAndTheStoreKeepsTheCount) {
  GameScreenManager& g = Open();
  // Of 100 health 30 remain. The first potion adds 50 and gives 80; the second would reach 130 but
  // stops at the full 100, and is still used up.
  bed.damageBox().SendMessage("TakeDamage", 70);
  g.AddHealth();
  EXPECT_EQ(bed.health().healPlayer, 80);
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalHP), 1);
  g.AddHealth();
  EXPECT_EQ(bed.health().healPlayer, 100);
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalHP), 0);
  g.AddHealth();
  EXPECT_EQ(g.numberHP, 0) << "none left: nothing";

  // The pause blocks drinking but not receiving: the two potions are added and both are still
  // there after the attempt.
  GameContext::isPause = true;
  g.AddHealthPotion(2);
  g.AddHealth();
  EXPECT_EQ(g.numberHP, 2) << "paused: the button does nothing";
}

TEST_F(GameScreenManagerTest, AThrownGrenadeLeavesTheStockAndTheLastOneDisablesTheButton) {
  store().SetInt(ProgressKeys::TotalGrenade, 1);
  GameScreenManager& g = Open();
  // The throw is made in mid-air, where the grenade is expected out as soon as the button call
  // returns, with no further tick.
  bed.movement().JumpNow();
  bed.world().Step(3);
  g.OnDownButtonBomb();
  EXPECT_EQ(bed.grenadesOut(), 1);
  EXPECT_EQ(g.numberBomb, 0);
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalGrenade), 0);
  EXPECT_FALSE(g.imgBtnBomb->object().GetComponent<ui::Button>()->interactable);
  g.OnDownButtonBomb();
  EXPECT_EQ(bed.grenadesOut(), 1) << "no grenade left";
  // New stock must enable the button again as well as raise the stored count, or the player could
  // not use the grenades.
  g.AddBomb(2);
  EXPECT_TRUE(g.imgBtnBomb->object().GetComponent<ui::Button>()->interactable);
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalGrenade), 2);
}

// ---- revive ----

TEST_F(GameScreenManagerTest, GemRevivesCostTenThenTwentyThenFortyAndTheLoadingSceneStartsAgainAtTen) {
  GameScreenManager& g = Open();
  // The prices add up to 70, which the 100 gems in the store cover, so no round is refused for
  // lack of gems.
  for (int price : {10, 20, 40}) {
    SCOPED_TRACE(price);
    int gems = store().GetInt(ProgressKeys::TotalGem);
    GameContext::playerDie = true;
    // A revive has two steps: this call takes the gems and marks the revive as paid with them, and
    // ReiveNow then brings the player back. The price doubles from one round to the next.
    g.RevivePlayer();
    EXPECT_TRUE(g.isReviveGem);
    EXPECT_EQ(store().GetInt(ProgressKeys::TotalGem), gems - price);
    g.ReiveNow();
    EXPECT_FALSE(GameContext::playerDie);
    EXPECT_TRUE(bed.controller().isImmortal);
  }
  EXPECT_EQ(GameContext::GEM_REVIVE, 80);
  GameContext::Reset();
  EXPECT_EQ(GameContext::GEM_REVIVE, 10);
}

TEST_F(GameScreenManagerTest, TooFewGemsRefuseWithANoticeAndAVideoReviveKeepsThePrice) {
  // The refusal is shown through the notification, and the test reads its text from there, so one
  // has to exist first.
  game::Notification::Ensure(bed.world().runtime());
  store().SetInt(ProgressKeys::TotalGem, 5);
  GameScreenManager& g = Open();
  g.RevivePlayer();
  EXPECT_FALSE(g.isReviveGem);
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalGem), 5);
  EXPECT_EQ(game::Notification::Instance()->text(), "你没有足够的钻石");

  g.ReivePlayerVideoAds();
  // The world is not stepped here, so the ad service is advanced by hand to let the video finish
  // before the revive.
  game::Corehub::GameEntry::Ad().Tick(5);
  g.ReiveNow();
  EXPECT_EQ(GameContext::GEM_REVIVE, 10);
}

TEST_F(GameScreenManagerTest, AReviveHealsHalfTheFullHealthAndMakesThePlayerUntouchableForThreeSeconds) {
  GameScreenManager& g = Open();
  // Takes exactly the full health, so the 50 after the revive comes from the revive alone.
  bed.damageBox().SendMessage("TakeDamage", 100);
  ASSERT_EQ(bed.health().healPlayer, 0);
  GameContext::playerDie = true;
  g.ReiveNow();
  EXPECT_EQ(bed.health().healPlayer, 50);
  // The two waits bracket the limit: still untouchable after 2.9 seconds, vulnerable after 3.1.
  bed.world().StepSeconds(2.9);
  EXPECT_TRUE(bed.controller().isImmortal);
  bed.world().StepSeconds(0.2);
  EXPECT_FALSE(bed.controller().isImmortal);
}

// ---- results ----

TEST_F(GameScreenManagerTest, AVictoryPaysRankAndModeOnTheCoinsOfTheVisit) {
  GameScreenManager& g = Open();
  g.coinEarned = 100;
  // The rank factor turns 100 coins into 140, and the mode set by numHard = 2 brings the total to
  // 160. The bonus is the 60 on top of what was earned.
  g.percentBonusCoinRank = 1.4f;
  GameContext::numHard = 2;
  g.SetPercentBonusCoinModeGame();
  GameContext::isMissionComplete = true;
  g.SetCoinBonus();
  EXPECT_EQ(g.coinEarnedAffterBonus, 160);
  EXPECT_EQ(g.totalCoinBonus, 60);
  // Read just before the count-up so that the difference is what Increment_Points pays: the bonus
  // of 60, without the 100 coins already earned.
  const int before = store().GetInt(ProgressKeys::TotalCoin);
  g.Increment_Points();
  // Looks at the label in the middle of the count-up, where it must lie strictly between the start
  // and the end. After 0.65 seconds in all it has reached 160.
  bed.world().StepSeconds(0.25);
  int shown = std::stoi(g.textCoinCollected->text);
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 160);
  bed.world().StepSeconds(0.4);
  EXPECT_EQ(g.textCoinCollected->text, "160");
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalCoin), before + 60);
}

// The coins picked up in a lost level were credited as they came: the defeat
// shows them and pays nothing more (it used to pay them a second time, so that
// losing paid more than most victories).
TEST_F(GameScreenManagerTest, ADefeatShowsTheCoinsOfTheVisitAndPaysNothingMoreAndAnEmptyVictoryNothing) {
  GameScreenManager& g = Open();
  g.coinEarned = 37;
  // isMissionComplete has not been set, which makes this a defeat: the total equals the coins
  // earned and the bonus is 0.
  g.SetCoinBonus();
  EXPECT_EQ(g.coinEarnedAffterBonus, 37);
  EXPECT_EQ(g.totalCoinBonus, 0);
  const int before = store().GetInt(ProgressKeys::TotalCoin);
  g.Increment_Points();
  bed.world().StepSeconds(0.6);
  EXPECT_EQ(g.textCoinCollected->text, "37");
  EXPECT_EQ(store().GetInt(ProgressKeys::TotalCoin), before);

  g.coinEarned = 0;
  GameContext::isMissionComplete = true;
  // A factor of 2 would double whatever was earned, but twice nothing is still nothing.
  g.percentBonusCoinRank = 2;
  g.SetCoinBonus();
  EXPECT_EQ(g.coinEarnedAffterBonus, 0);
  EXPECT_EQ(g.totalCoinBonus, 0);
}

TEST_F(GameScreenManagerTest, GunsUnlockAtTheirMilestonesOfTheStoredBestLevelsOnly) {
  GameScreenManager& g = Open();
  store().SetInt(ProgressKeys::NormalMaxLevel, 3);
  g.CheckUnlockGun();
  EXPECT_TRUE(game::CacheGame::GetStateUnlockGun(2)) << "S at Normal 3";
  EXPECT_TRUE(g.panelUnlockGun->activeSelf());
  EXPECT_FALSE(game::CacheGame::GetStateUnlockGun(9));

  // Normal moves past the milestone for S and stops one short of the one for H, while Hard 10 is
  // enough for L. The two modes are thus judged separately.
  store().SetInt(ProgressKeys::NormalMaxLevel, 4);
  store().SetInt(ProgressKeys::HardMaxLevel, 10);
  g.CheckUnlockGun();
  EXPECT_TRUE(game::CacheGame::GetStateUnlockGun(7)) << "L at Hard 10";
  EXPECT_FALSE(game::CacheGame::GetStateUnlockGun(9)) << "H needs Normal 5 exactly";

  // Selects the Normal record. CheckMaxLevel raises a record but does not lower it: level 4
  // replaces 3, and level 2 afterwards leaves 4 in place.
  GameContext::numHard = 1;
  store().SetInt(ProgressKeys::NormalMaxLevel, 3);
  g.CheckMaxLevel(4);
  EXPECT_EQ(store().GetInt(ProgressKeys::NormalMaxLevel), 4);
  g.CheckMaxLevel(2);
  EXPECT_EQ(store().GetInt(ProgressKeys::NormalMaxLevel), 4);
}

// ---- the move stick ----

TEST(GameScreenManagerAngles, TheStickAngleChoosesRightLeftOrCrouchWithStraightUpDoingNothing) {
  // An angle in degrees and the expected move: 1 is right, -1 left, 2 crouch and 0 nothing.
  struct Case {
    float angle;
    int move;
  };
  // The values sit on both sides of each border. Crouching includes both its ends, 220 and 300,
  // while exactly 90 belongs to neither side. Right takes two ranges, from 0 up to 90 and from
  // above 300 to the full circle.
  const Case cases[] = {{0, 1},   {89.9f, 1}, {90, 0},  {90.1f, -1}, {219.9f, -1},
                        {220, 2}, {270, 2},   {300, 2}, {300.5f, 1}, {359.9f, 1}};
  for (const Case& c : cases) EXPECT_EQ(GameScreenManager::MoveForAngle(c.angle), c.move) << c.angle;
  EXPECT_FLOAT_EQ(GameScreenManager::StickAngle({0, 1}), 90);
  // Straight down gives 270 and not -90, because MoveForAngle expects angles counted from 0
  // upwards.
  EXPECT_FLOAT_EQ(GameScreenManager::StickAngle({0, -1}), 270);
}

TEST_F(GameScreenManagerTest, TheMoveStickDrivesThePlayerAndIsIgnoredWhileKnockedBack) {
  GameScreenManager& g = Open();
  g.OnJoystickMove({0, 1});
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f) << "straight up: nothing";
  EXPECT_FALSE(bed.movement().isLay);
  g.OnJoystickMove({-1, -1});
  EXPECT_TRUE(bed.movement().isLay) << "225 degrees crouches";
  // This points about 27 degrees below the right, which is an angle near 333. That lies above 300,
  // so the player runs instead of crouching.
  g.OnJoystickMove({1, -0.5f});
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 1.0f);
  g.OnJoystickMoveEnd();
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f);
  // A zero vector has no direction, and an angle of 0 would mean right, so the centre has to be
  // handled apart from the angles.
  g.OnJoystickMove({0, 0});
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f) << "a centred stick is no push to the right";
  // The speed is already 0 here, so a push to the left that got through would show as -1.
  GameContext::playerKnockBack = true;
  g.OnJoystickMove({-1, 0});
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f);
}

}  // namespace
