// Coins, health packs, ammunition crates, the power-up drone and the support
// crate, handing their effects to the real level session manager.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/level/GameScreenManager.h"
#include "game/pickups/DromeItem.h"
#include "game/pickups/ItemBullet.h"
#include "game/pickups/ItemCoin.h"
#include "game/pickups/ItemHealth.h"
#include "game/pickups/ItemSupport.h"
#include "game/pickups/MoveToPos.h"
#include "game/pickups/RotateScript.h"
#include "game/pickups/SpawnItemPowerUp.h"
#include "game/progress/CacheGame.h"
#include "game/shop/ShopManager.h"

namespace {

using game::GameContext;
using game::GameScreenManager;
using Guns = GameScreenManager::Guns;
using testing_support::EnemyTestWorld;

struct Pickups : ::testing::Test {
  EnemyTestWorld w;
  GameScreenManager* session = nullptr;

  void SetUp() override {
    w.scene.Build("GameScreenManager", nullptr, [this](engine::Object& o) {
      o.AddComponent<game::ShopManager>();
      auto& s = o.AddComponent<GameScreenManager>();
      s.characters = {{GameScreenManager::CharacterID::Meii, "", {}, {}, {}}};
      for (Guns g : {Guns::Gun_M, Guns::Gun_S, Guns::Gun_F, Guns::Gun_C, Guns::Gun_L, Guns::Gun_H})
        s.ListGuns.push_back({g, 0, "", {}, {}});
      session = &s;
    });
    session->playerTransform = w.player;  // the stand-in plays the character
    w.Step();
  }
  // Drops `templateName` onto the player's hurt box.
  engine::Object& OnPlayer(const char* templateName) {
    engine::Object* o =
        w.scene.Instantiate(templateName, w.player->transform().position() + engine::Vec2{0, 0.3f});
    EXPECT_NE(o, nullptr);
    return *o;
  }
  engine::Object& Away(const char* templateName, engine::Vec2 at = {6, 0}) {
    return *w.scene.Instantiate(templateName, at);
  }
};

TEST_F(Pickups, ACoinTouchedByThePlayerAddsItsValueJumpsAndGoesBackToThePool) {
  // The coin total is kept outside the session, so the test compares with this starting value
  // instead of assuming zero.
  int wallet = game::CacheGame::GetTotalCoins();
  engine::Object& coin =
      *w.scene.pools().Spawn("Coin", "Coin", w.player->transform().position() + engine::Vec2{0, 0.5f});
  const int value = coin.GetComponent<game::ItemCoin>()->coinNumber;
  ASSERT_GT(value, 0);
  w.Step(2);
  EXPECT_EQ(session->coinEarned, value);
  EXPECT_EQ(game::CacheGame::GetTotalCoins(), wallet + value);
  EXPECT_GT(coin.GetComponent<engine::Rigidbody>()->velocity().y, 0);  // it jumps up
  ASSERT_TRUE(w.StepUntil([&] { return !coin.activeSelf(); }, 120));
  // An inactive coin alone would not prove it went back; the pool's own count of coins handed out
  // must also fall to zero.
  EXPECT_EQ(w.Handed("Coin", "Coin"), 0);
  EXPECT_EQ(session->coinEarned, value);  // however often it fell back onto the player
}

TEST_F(Pickups, InATrialRoomCoinsAreCollectedButAddNothing) {
  // The trial flag is on before the coin is spawned. The later check of collected() matters,
  // because without it an unchanged wallet could simply mean the coin was never touched.
  GameContext::isTryRoom = true;
  int wallet = game::CacheGame::GetTotalCoins();
  engine::Object& coin =
      *w.scene.pools().Spawn("Coin", "Coin", w.player->transform().position() + engine::Vec2{0, 0.5f});
  w.Step(2);
  EXPECT_TRUE(coin.GetComponent<game::ItemCoin>()->collected());
  ASSERT_TRUE(w.StepUntil([&] { return !coin.activeSelf(); }, 120));
  EXPECT_EQ(session->coinEarned, 0);
  EXPECT_EQ(game::CacheGame::GetTotalCoins(), wallet);
}

TEST_F(Pickups, ACoinPopsOutOnceWhenItComesIntoViewAndAgainInItsNextLife) {
  engine::Object& coin = *w.scene.pools().Spawn("Coin", "Coin", {4, 3});
  w.Step(2);  // seen at the end of the first tick, thrown in the next
  auto* item = coin.GetComponent<game::ItemCoin>();
  EXPECT_TRUE(item->flag);
  EXPECT_GT(coin.GetComponent<engine::Rigidbody>()->velocity().y, 3);
  w.Step(20);
  // Despawning must clear the flag. If it stayed set, a reused coin would count as already thrown
  // and would not pop out in its next life.
  w.scene.pools().Despawn("Coin", coin);
  EXPECT_FALSE(item->flag);
  w.Step();
  engine::Object& again = *w.scene.pools().Spawn("Coin", "Coin", {4, 3});
  // The second half tests the reset only if the pool returns the very same coin; a fresh one would
  // start with a clear flag anyway, so a different instance stops the test.
  ASSERT_EQ(&again, &coin);
  w.Step(2);
  EXPECT_TRUE(item->flag);
  EXPECT_GT(coin.GetComponent<engine::Rigidbody>()->velocity().y, 3);
}

TEST_F(Pickups, AHealthPackHealsThePlayerThroughTheSessionAndIsGone) {
  // An ObjectRef is held because the pack is destroyed by the pickup; the reference then tests
  // false, where a plain pointer would dangle.
  engine::ObjectRef pack = &OnPlayer("ItemHealth");
  w.Step(2);
  // The heal travels as an AddHealth message with an int argument, so it is read from the player's
  // notes and not from a health value.
  ASSERT_EQ(w.playerNotes->Of("AddHealth").size(), 1u);
  EXPECT_EQ(engine::MessageArgAs<int>(w.playerNotes->Of("AddHealth")[0].arg), 10);
  EXPECT_FALSE(pack);
}

TEST_F(Pickups, AHealthPackFallsAndStaysWhereItLands) {
  engine::Object& pack = Away("ItemHealth", {6, 3});
  w.StepSeconds(1.5);
  EXPECT_NEAR(pack.transform().position().y, 0, 0.05f);
  // A gravity scale of zero shows that landing switched the fall off, so the pack is at rest and
  // not merely passing the floor height when it was sampled.
  EXPECT_FLOAT_EQ(pack.GetComponent<engine::Rigidbody>()->gravityScale(), 0);
}

TEST_F(Pickups, AnFCrateSwitchesToFAndAddsItsRounds) {
  ASSERT_EQ(session->currentGun, Guns::Gun_M);
  OnPlayer("ItemBulletF");
  w.Step(2);
  EXPECT_EQ(session->currentGun, Guns::Gun_F);
  EXPECT_EQ(session->currentNumberBullet, 100);
  EXPECT_EQ(session->arrGuns.size(), 2u);  // M and now F
}

TEST_F(Pickups, AShotDroneDropsTheCrateOfItsLetter) {
  struct Case {
    const char* letter;
    int gunID;
    bool plusOwned;
  };
  // H appears with and without the plus gun owned: both rows expect gun 9, so ownership changes
  // only the crate's unlock flag and not which crate drops. S expects gun 2 with nothing unlocked,
  // and C expects gun 6.
  const Case cases[] = {{"H", 9, true}, {"H", 9, false}, {"S", 2, false}, {"C", 6, true}};
  for (const Case& c : cases) {
    // Both flags are written for each row, so the true left by the first H row cannot leak into
    // the second.
    GameContext::isUnlockGunHPlus = GameContext::isUnlockGunCPlus = c.plusOwned;
    engine::Object& drone = Away("DroneItem", {2, 5});
    auto* d = drone.GetComponent<game::DromeItem>();
    d->itemBullet = c.letter;
    w.Step();
    // One hit of 2 is enough, and the checks below run without a step in between: the drone is
    // hidden and its crate made inside the message call itself.
    drone.SendMessage("TakeDamage", 2);
    EXPECT_TRUE(d->isDestroy);
    EXPECT_FALSE(drone.activeSelf());
    ASSERT_NE(d->obj, nullptr) << c.letter;
    auto* crate = d->obj->GetComponent<game::ItemBullet>();
    EXPECT_EQ(crate->bulletID, c.gunID);
    w.Step();  // the crate's start shows its flag
    EXPECT_EQ(crate->unlock, c.plusOwned) << c.letter;
    w.scene.Destroy(*d->obj);
  }
  engine::Object& empty = Away("DroneItem", {2, 5});
  // M gets no crate, so the drone's obj stays null after the shot.
  empty.GetComponent<game::DromeItem>()->itemBullet = "M";
  w.Step();
  empty.SendMessage("TakeDamage", 2);
  EXPECT_EQ(empty.GetComponent<game::DromeItem>()->obj, nullptr);
}

TEST_F(Pickups, AMarkersPowerUpDroneCrossesTheViewAndCarriesItsCrate) {
  engine::Object& marker = w.scene.CreateObject("SpawnItemPower");
  auto& spawner = marker.AddComponent<game::SpawnItemPowerUp>();
  spawner.posCamera = w.camera;
  spawner.bullets = game::SpawnItemPowerUp::Bullets::F;
  w.Step();
  // Set after the first step, so this is the value in force when SpawnItemPower is called and the
  // spawn does not depend on chance.
  spawner.percent = 100;  // always
  spawner.SpawnItemPower();
  ASSERT_NE(spawner.obj, nullptr);
  engine::Object& drone = *spawner.obj;
  EXPECT_EQ(drone.GetComponent<game::DromeItem>()->itemBullet, "F");
  // sizeBoundCam is half the view's width, so the drone starts beyond the left edge and has to fly
  // in before isVisible turns true.
  EXPECT_LT(drone.transform().position().x, w.camera->transform().position().x - GameContext::sizeBoundCam);
  ASSERT_TRUE(w.StepUntil([&] { return drone.GetComponent<game::DromeItem>()->isVisible; }, 240));
  drone.SendMessage("TakeDamage", 2);
  engine::Object* crate = drone.GetComponent<game::DromeItem>()->obj;
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetComponent<game::ItemBullet>()->bulletID, 4);
  float fallenFrom = crate->transform().position().y;
  w.StepSeconds(1.5);
  EXPECT_LT(crate->transform().position().y, fallenFrom - 1);  // it drops to the ground
}

TEST_F(Pickups, ASecondPowerUpReusesThePooledDroneAndCrateAsIfNew) {
  engine::Object& marker = w.scene.CreateObject("SpawnItemPower");
  auto& spawner = marker.AddComponent<game::SpawnItemPowerUp>();
  spawner.posCamera = w.camera;
  spawner.bullets = game::SpawnItemPowerUp::Bullets::S;
  w.Step();
  spawner.percent = 100;
  engine::Object* firstDrone = nullptr;
  engine::Object* firstCrate = nullptr;
  for (int flight = 0; flight < 2; ++flight) {
    spawner.SpawnItemPower();
    ASSERT_NE(spawner.obj, nullptr);
    engine::Object& drone = *spawner.obj;
    auto* d = drone.GetComponent<game::DromeItem>();
    // The starting x is taken before the wait, so the comparison after it proves the direction of
    // flight. On the second flight it also shows that the reused drone was put back at a start
    // position left of where it became visible.
    const float from = drone.transform().position().x;
    ASSERT_TRUE(w.StepUntil([&] { return d->isVisible; }, 240)) << "flight " << flight;
    EXPECT_GT(drone.transform().position().x, from) << "it flies into the view, rightwards";
    drone.SendMessage("TakeDamage", 2);
    EXPECT_FALSE(drone.activeSelf());
    ASSERT_NE(d->obj, nullptr);
    engine::Object& crate = *d->obj;
    // Dropped onto the player, the crate is taken once and goes back to the pool.
    crate.transform().SetPosition(w.player->transform().position() + engine::Vec2{0, 0.3f});
    w.Step(2);
    EXPECT_FALSE(crate.activeSelf()) << "flight " << flight;
    EXPECT_EQ(session->currentGun, Guns::Gun_S);
    session->SetGun(static_cast<int>(Guns::Gun_M));  // back to M, so the next crate shows
    if (flight == 0) {
      firstDrone = &drone;
      firstCrate = &crate;
    } else {
      EXPECT_EQ(&drone, firstDrone);  // the same instances, flying and dropping again
      EXPECT_EQ(&crate, firstCrate);
    }
    w.Step();
  }
}

TEST_F(Pickups, TheDroneAnswersTheAimLikeAnEnemyAndIsHiddenAfterLeavingTheView) {
  engine::Object& drone = Away("DroneItem", {2, 5});
  auto* d = drone.GetComponent<game::DromeItem>();
  w.Step();
  drone.SendMessage("TargetNow");
  EXPECT_TRUE(d->isTargeting);
  // The view leaves the drone far behind at x = 2. Being the current target, it gives up that
  // state and asks the player once for another target; the refused TargetNow below makes the
  // second request.
  w.camera->transform().SetPosition({80, 3});
  w.Step();
  EXPECT_FALSE(d->isVisible);
  EXPECT_FALSE(d->isTargeting);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
  drone.SendMessage("TargetNow");  // off screen: refused
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 2u);
  // With the single step above, this stops at about 4.8 s out of view and the next wait at about
  // 5.2 s, which brackets a delay of five seconds before the drone hides.
  w.StepSeconds(4.8);
  EXPECT_TRUE(drone.activeSelf());
  w.StepSeconds(0.4);
  EXPECT_FALSE(drone.activeSelf());
}

TEST_F(Pickups, TheSupportCrateShowsItsHealthAndBreaksIntoItsItems) {
  engine::Object& crate = Away("ItemSupport", {4, 0});
  auto* support = crate.GetComponent<game::ItemSupport>();
  support->health = 50;
  w.Step();
  // Hits of 20 on 50 health leave 30 / 50 = 0.6 and then 10 / 50 = 0.2. The third hit exceeds the
  // 10 left and breaks the crate.
  const float expected[] = {0.6f, 0.2f};
  for (float fraction : expected) {
    crate.SendMessage("TakeDamage", 20);
    EXPECT_TRUE(support->healthBG->activeSelf());
    EXPECT_NEAR(support->healthBar->transform().localScale().x, fraction, 1e-5f);
    EXPECT_TRUE(crate.activeSelf());
  }
  crate.SendMessage("TargetNow");
  crate.SendMessage("TakeDamage", 20);
  EXPECT_TRUE(support->broken());
  EXPECT_FALSE(crate.activeSelf());
  EXPECT_EQ(support->positionSpawItem, (engine::Vec2{4, 0}));
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);  // it was the target
  EXPECT_EQ(w.scene.FindObjectsOfType<game::ItemHealth>().size(), 1u);
  // The count of health packs must stay at one, so a late bullet cannot make a broken crate pay
  // out again.
  support->TakeDamage(20);  // nothing more once broken
  EXPECT_EQ(w.scene.FindObjectsOfType<game::ItemHealth>().size(), 1u);
}

TEST_F(Pickups, MoversGoBackAndForthAndTurnAtTheirRate) {
  engine::Object& left = w.scene.CreateObject("Left");
  engine::Object& right = w.scene.CreateObject("Right");
  left.transform().SetPosition({0, 5});
  right.transform().SetPosition({2, 5});
  engine::Object& platform = w.scene.CreateObject("Mover");
  platform.transform().SetPosition({1, 5});
  auto& mover = platform.AddComponent<game::MoveToPos>();
  mover.posLeft = &left;
  mover.posRight = &right;
  mover.speed = 2;
  auto& spin = platform.AddComponent<game::RotateScript>();
  spin.speed = 90;
  // The mover starts at x = 1 heading right at 2 units a second, so it needs about 0.5 s, or 30
  // ticks, to reach the marker at x = 2. The limit of 60 leaves room.
  ASSERT_TRUE(w.StepUntil([&] { return mover.isMoveLeft; }, 60));
  EXPECT_EQ(platform.transform().position(), (engine::Vec2{2, 5}));  // turned exactly at the marker
  w.StepSeconds(0.5);
  EXPECT_LT(platform.transform().position().x, 2);
  // Switching the mover off freezes only the position. RotateScript is a separate component and
  // keeps turning, which is why the final angle counts this last half second too.
  mover.isEnable = false;
  engine::Vec2 held = platform.transform().position();
  w.StepSeconds(0.5);
  EXPECT_EQ(platform.transform().position(), held);
  EXPECT_GT(platform.transform().localRotation(), 90);  // about 1.5 s at 90 degrees a second
}

}  // namespace
