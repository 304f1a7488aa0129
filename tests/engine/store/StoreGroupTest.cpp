// Groups of writes committed as one transaction: nothing of an open group is
// in the database file, everything is once the outermost group ends, and a
// writer killed with SIGKILL at any moment leaves whole groups only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"

using engine::Store;
using testing_support::TempDir;

namespace {

struct StoreGroupTest : ::testing::Test {
  StoreGroupTest() {
    log.SetConsoleEnabled(false);
    log.SetCapture(true);
  }
  std::unique_ptr<Store> Open(engine::StoreOpenOptions options = {}) {
    error.clear();
    return Store::Open(dir.path(), log, error, options);
  }
  // What another reader of the file sees right now.
  std::int32_t OnDisk(const char* key) {
    auto snapshot = Open({.readOnly = true});
    return snapshot ? snapshot->GetInt(key, -1) : -2;
  }
  TempDir dir;
  engine::Log log;
  std::string error;
};

TEST_F(StoreGroupTest, AGroupReachesTheFileOnlyWhenTheOutermostGroupEnds) {
  auto store = Open();
  ASSERT_TRUE(store) << error;
  store->SetInt("TotalGem", 500);
  {
    Store::Group outer(*store);
    EXPECT_TRUE(store->inGroup());
    store->SetInt("TotalGem", 300);
    EXPECT_EQ(store->GetInt("TotalGem"), 300) << "reads see the group's writes at once";
    {
      Store::Group inner(*store);
      store->SetInt("GunHPlusUnlock", 1);
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(store->SaveFile("bought.txt", "{}"));
    EXPECT_EQ(OnDisk("TotalGem"), 500) << "an open group is not in the file";
    EXPECT_EQ(OnDisk("GunHPlusUnlock"), -1) << "an inner group commits nothing by itself";
    EXPECT_FALSE(store->Save()) << "no checkpoint in the middle of a group";
  }
  EXPECT_FALSE(store->inGroup());
  EXPECT_EQ(OnDisk("TotalGem"), 300);
  EXPECT_EQ(OnDisk("GunHPlusUnlock"), 1);
  store.reset();
  auto again = Open();
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->GetInt("TotalGem"), 300);
  EXPECT_EQ(again->GetInt("GunHPlusUnlock"), 1);
  EXPECT_TRUE(again->HasFile("bought.txt"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreGroupTest, CommitEndsTheGroupOnceAndTheEndOfItsScopeDoesNothingMore) {
  auto store = Open();
  ASSERT_TRUE(store) << error;
  Store::Group group(*store);
  store->SetInt("TotalCoin", 7);
  EXPECT_TRUE(group.Commit());
  EXPECT_FALSE(group.Commit()) << "already ended";
  EXPECT_FALSE(store->inGroup());
  EXPECT_EQ(OnDisk("TotalCoin"), 7);
  store->SetInt("TotalCoin", 8);  // after the group: committed on its own
  EXPECT_EQ(OnDisk("TotalCoin"), 8);
}

// A buyer pays 3 gems for 1 potion in a loop, each purchase one group; killed
// at random moments, it always leaves gems and potions that agree.
TEST_F(StoreGroupTest, AKilledBuyerLeavesWalletAndGoodsInAgreement) {
  constexpr int kStart = 3'000'000;
  {
    auto store = Open();
    ASSERT_TRUE(store) << error;
    store->SetInt("TotalGem", kStart);
    store->SetInt("TotalHP", 0);
  }
  std::mt19937 random(20261225);
  for (int round = 0; round < 6; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      engine::Log quiet;
      quiet.SetConsoleEnabled(false);
      std::string e;
      auto store = Store::Open(dir.path(), quiet, e);
      if (!store) ::_exit(3);
      for (;;) {
        {
          Store::Group purchase(*store);
          store->SetInt("TotalGem", store->GetInt("TotalGem") - 3);
          store->SetInt("TotalHP", store->GetInt("TotalHP") + 1);
        }
        char bought = 1;
        if (::write(fds[1], &bought, 1) != 1) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // The buyer runs ahead of the reports it sends, so the kill after a random
    // number of them lands anywhere in a later purchase.
    const int reports = 1 + static_cast<int>(random() % 300);
    char bought = 0;
    for (int n = 0; n < reports; ++n) ASSERT_EQ(::read(fds[0], &bought, 1), 1);
    ::kill(child, SIGKILL);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer ended by itself, status " << status;

    auto store = Open();
    ASSERT_TRUE(store) << error;
    const int gems = store->GetInt("TotalGem"), potions = store->GetInt("TotalHP");
    EXPECT_EQ(kStart - gems, 3 * potions)
        << "round " << round << ": " << gems << " gems, " << potions << " potions";
  }
  auto store = Open();
  EXPECT_GT(store->GetInt("TotalHP"), 0) << "the buyer bought something";
}

}  // namespace
