// The wallet on a real store: debits at their edges (exact amount, one short,
// nothing owned), the refusal notices of the home screen and of a level,
// credits with and without their notices, the counters and the upgrade badges
// it refreshes, and a purchase's debit and goods reaching the file together.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"
#include "game/shop/ShopManager.h"

namespace {

using game::GameContext;
using game::ProgressKeys;
using game::ShopManager;

// Puts a wallet component on a real store and watches it from outside: balances are read back from
// the store, notices from the notification, and two counting callbacks tell how often the wallet
// asked for a counter refresh or a badge check. The tests set a balance, call one debit or credit
// and compare all of these. The later ones open the store's directory a second time, or kill a
// buying process, to see that gems and goods reach the disk together.
struct WalletBed {
  WalletBed(int coins, int gems) {
    game::Notification::Ensure(bed.world.runtime());
    bed.store().SetInt(ProgressKeys::TotalCoin, coins);
    bed.store().SetInt(ProgressKeys::TotalGem, gems);
    engine::Object& o = bed.world.scene().CreateObject("Wallet");
    wallet = &o.AddComponent<ShopManager>();
    // Both labels start empty, so any text in them proves that the wallet wrote it.
    wallet->textCoin = &engine::ui::MakeText(o, "Coins", "", 30);
    wallet->textGem = &engine::ui::MakeText(o, "Gems", "", 30);
    wallet->refreshCounters = [this] { ++refreshes; };
    wallet->checkWarningUpgrade = [this] { ++badgeChecks; };
    bed.world.Step();
  }
  int Coins() { return bed.store().GetInt(ProgressKeys::TotalCoin); }
  int Gems() { return bed.store().GetInt(ProgressKeys::TotalGem); }
  std::string Notice() { return game::Notification::Instance()->text(); }

  testing_support::ProgressTestBed bed;
  ShopManager* wallet = nullptr;
  int refreshes = 0;
  int badgeChecks = 0;
};

TEST(ShopManagerTest, PayingGemsAtItsEdgesInALevelAndOnTheHomeScreen) {
  struct Case {
    int gems;
    bool inLevel;
    bool paid;
    int left;
    const char* notice;
  };
  // One gem short is refused with a longer notice at home and a shorter one in a level. The exact
  // price leaves 0, and 301 leaves 1.
  for (const Case& c :
       {Case{299, false, false, 299, "你没有足够的钻石"}, Case{299, true, false, 299, "钻石不足"},
        Case{300, false, true, 0, ""}, Case{301, true, true, 1, ""}}) {
    WalletBed w(0, c.gems);
    GameContext::isGameScreen = c.inLevel;
    // Stays -1 unless the goods callback runs. When it runs it reads the balance from inside the
    // purchase, so 300 gems paid must already read as 0.
    int gemsSeenByGoods = -1;
    EXPECT_EQ(w.wallet->MinusGem(300, [&] { gemsSeenByGoods = w.Gems(); }), c.paid) << c.gems;
    EXPECT_EQ(w.Gems(), c.left);
    EXPECT_EQ(gemsSeenByGoods, c.paid ? c.left : -1) << "the goods come after the debit, only when paid";
    EXPECT_EQ(w.Notice(), c.notice);
    EXPECT_EQ(w.wallet->textGem->text, c.paid ? std::to_string(c.left) : "");
  }
}

TEST(ShopManagerTest, PayingCoinsRefusesNothingOwnedSilentlyAndTooFewWithANotice) {
  struct Case {
    int coins;
    int price;
    bool paid;
    int left;
    const char* notice;
  };
  // A balance of zero or less is refused without a word, even for a price of 0; only a positive
  // balance that is too small, such as 9 for 10, gets the notice.
  for (const Case& c :
       {Case{0, 0, false, 0, ""}, Case{-5, 10, false, -5, ""}, Case{9, 10, false, 9, "金币不足"},
        Case{10, 10, true, 0, ""}, Case{11, 10, true, 1, ""}}) {
    WalletBed w(c.coins, 0);
    bool bought = false;
    EXPECT_EQ(w.wallet->MinusCoin(c.price, [&] { bought = true; }), c.paid) << c.coins;
    EXPECT_EQ(bought, c.paid);
    EXPECT_EQ(w.Coins(), c.left);
    EXPECT_EQ(w.Notice(), c.notice) << c.coins;
  }
}

TEST(ShopManagerTest, ThePlainDebitsPayZeroFromAnyBalanceAndSayNothingWhenShort) {
  WalletBed w(0, 4);
  bool bought = false;
  // Unlike MinusCoin, which refuses an empty wallet outright, PayCoins lets a price of 0 through
  // and runs the goods.
  EXPECT_TRUE(w.wallet->PayCoins(0, [&] { bought = true; }));
  EXPECT_TRUE(bought);
  EXPECT_FALSE(w.wallet->PayGems(5, [] { FAIL() << "nothing is bought when short"; }));
  EXPECT_EQ(w.Gems(), 4);
  EXPECT_EQ(w.Notice(), "");
  w.wallet->MinusGem(10);  // unchecked: the caller checked
  EXPECT_EQ(w.Gems(), -6);
}

TEST(ShopManagerTest, CreditsReadTheStoredTotalShowTheirNoticeAndRefreshEveryCounter) {
  WalletBed w(100, 7);
  w.bed.store().SetInt(ProgressKeys::TotalCoin, 40);  // another part paid meanwhile
  w.wallet->AddCoin(100000);
  // 40 + 100000. A wallet that had kept the 100 it started with would give 100100 and undo the
  // other payment.
  EXPECT_EQ(w.Coins(), 100040);
  EXPECT_EQ(w.Notice(), "购买成功，金币数量+100000");
  EXPECT_EQ(w.wallet->textCoin->text, "100040");
  w.wallet->AddGem(10);
  EXPECT_EQ(w.Gems(), 17);
  EXPECT_EQ(w.Notice(), "购买成功，钻石数量+10");
  EXPECT_EQ(w.wallet->textGem->text, "17");
  // One refresh for the coins and one for the gems.
  EXPECT_EQ(w.refreshes, 2);

  // A marker text, so that a notice shown by the next two credits would replace it and be noticed.
  game::Notification::Instance()->ShowMessenger("-");
  w.wallet->AddCoinOutGame(5);
  w.wallet->AddGemOutGame(3);
  EXPECT_EQ(w.Coins(), 100045);
  EXPECT_EQ(w.Gems(), 20);
  EXPECT_EQ(w.Notice(), "-") << "rewards come without a notice";
}

TEST(ShopManagerTest, CoinsCreditedOutsideALevelRecomputeTheUpgradeBadges) {
  WalletBed w(0, 0);
  GameContext::isGameScreen = false;
  w.wallet->AddCoin(5);
  w.wallet->AddCoinOutGame(5);
  // Both ways of crediting coins count, with and without a notice.
  EXPECT_EQ(w.badgeChecks, 2);
  GameContext::isGameScreen = true;
  w.wallet->AddCoinOutGame(5);
  w.wallet->AddGemOutGame(5);
  EXPECT_EQ(w.badgeChecks, 2) << "in a level the badges wait for the home screen";
}

TEST(ShopManagerTest, AWalletNearTheEdgeOfTheStoredRangeStaysThereInsteadOfWrapping) {
  WalletBed w(INT_MAX - 10, 0);
  w.wallet->AddCoinOutGame(100);
  // The sum would pass INT_MAX by 90, so the balance stops at the limit.
  EXPECT_EQ(w.Coins(), INT_MAX);
}

// The debit and the goods are one group: while the goods are written the file
// still holds the old wallet, and afterwards it holds both.
TEST(ShopManagerTest, APurchaseReachesTheFileWithItsGoodsOrNotAtAll) {
  WalletBed w(0, 500);
  // Reads through a second, read-only store on the same directory, so it sees what is on disk and
  // not what the open store holds in memory. A missing key gives -1 and a failed open -2, neither
  // of which can pass for an expected value.
  auto onDisk = [&](const char* key) {
    std::string error;
    auto snapshot = engine::Store::Open(w.bed.data.path(), w.bed.world.log(), error, {.readOnly = true});
    return snapshot ? snapshot->GetInt(key, -1) : -2;
  };
  int gemsOnDiskDuringGoods = -1;
  w.wallet->MinusGem(200, [&] {
    // Goods have to be written inside the callback to join the debit's group; a write made after
    // MinusGem returns would be a separate one.
    game::CacheGame::store().SetInt(ProgressKeys::TotalHP, 3);
    gemsOnDiskDuringGoods = onDisk(ProgressKeys::TotalGem);
  });
  EXPECT_EQ(gemsOnDiskDuringGoods, 500);
  EXPECT_EQ(onDisk(ProgressKeys::TotalGem), 300);
  EXPECT_EQ(onDisk(ProgressKeys::TotalHP), 3);
}

TEST(ShopManagerTest, OneWalletPerSceneIsCurrentWhileItLives) {
  WalletBed w(0, 0);
  EXPECT_EQ(ShopManager::current, w.wallet);
  w.bed.world.scene().Destroy(w.wallet->object());
  w.bed.world.Step();
  // The static pointer is checked after a further step, once the destroyed wallet is gone.
  EXPECT_EQ(ShopManager::current, nullptr);
}

}  // namespace

namespace {

// A player buying potion packs in a loop, killed with SIGKILL at random
// moments: after every kill the gems spent and the potions received agree.
TEST(ShopManagerKillTest, AKilledBuyerLeavesGemsAndPotionsInAgreement) {
  // Large enough that the buyer does not run dry: at 200 gems a pack it pays for 100,000 packs.
  constexpr int kStart = 20'000'000;
  testing_support::TempDir dir;
  {
    // The block closes this store before a child process opens the same directory.
    engine::Log quiet;
    quiet.SetConsoleEnabled(false);
    std::string error;
    auto store = engine::Store::Open(dir.path(), quiet, error);
    ASSERT_TRUE(store) << error;
    store->SetInt(ProgressKeys::TotalGem, kStart);
    store->SetInt(ProgressKeys::TotalHP, 0);
  }
  // A fixed seed repeats the numbers of reports; the exact moment of each kill still varies.
  std::mt19937 random(1225);
  // Adds up over the rounds, because every round goes on with the same store.
  int reported = 0;
  for (int round = 0; round < 5; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // The child inherits the parent's statics through fork, so it resets them and builds its own
      // world, store and wallet. It leaves only through _exit or the kill, so it does not run on
      // into the parent's test code.
      testing_support::ResetGameStatics();
      testing_support::TestWorld world;
      world.log().SetConsoleEnabled(false);
      std::string e;
      auto store = engine::Store::Open(dir.path(), world.log(), e);
      if (!store) ::_exit(3);
      game::CacheGame::Bind({store.get(), &world.runtime().clock(), {}});
      ShopManager& wallet = world.scene().CreateObject("Wallet").AddComponent<ShopManager>();
      world.Step();
      for (;;) {
        wallet.PurchaseHpPotionsEffiency();
        char bought = 1;
        // The byte goes out only after the purchase has returned, so each byte the parent reads
        // stands for a finished purchase.
        if (::write(fds[1], &bought, 1) != 1) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // The buyer runs ahead of its reports: the kill lands anywhere in a later purchase.
    const int reports = 1 + static_cast<int>(random() % 200);
    char bought = 0;
    // The parent has closed its own write end, so a buyer that ends early shows up as an end of
    // file here and not as an endless wait.
    for (int n = 0; n < reports; ++n) ASSERT_EQ(::read(fds[0], &bought, 1), 1);
    reported += reports;
    ::kill(child, SIGKILL);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only a death by signal counts; an exit code of 3 or 4 means that the store did not open or
    // the pipe write failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer ended by itself, status " << status;

    engine::Log quiet;
    quiet.SetConsoleEnabled(false);
    std::string error;
    auto store = engine::Store::Open(dir.path(), quiet, error);
    ASSERT_TRUE(store) << error;
    const int gems = store->GetInt(ProgressKeys::TotalGem), potions = store->GetInt(ProgressKeys::TotalHP);
    // A lower bound, since the buyer may have finished more packs than were read before the kill.
    ASSERT_GE(potions, ShopManager::kPotionsInPack * reported) << "every reported purchase was kept";
    // With packs of 3 for 200 gems, 1000 gems spent are 5 packs and must match 15 potions.
    EXPECT_EQ((kStart - gems) / ShopManager::kHpPotions.gems * ShopManager::kPotionsInPack, potions)
        << "round " << round;
    // The division above drops a remainder, so a partly paid pack would go unseen without this
    // check.
    EXPECT_EQ((kStart - gems) % ShopManager::kHpPotions.gems, 0);
  }
}

}  // namespace
