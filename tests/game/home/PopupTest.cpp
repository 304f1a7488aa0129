// The home screen's popups: the unlocked popup's equip jump, the reward popup
// that closes by itself, the coin-shortage dialog leading to the coin shop,
// and the rating prompt after a victory (at most three times, days apart,
// never again once answered).
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/GameContext.h"
#include "game/progress/StoredDateTime.h"

namespace {

using game::GameContext;
using game::PopupManager;
using game::ProgressKeys;
using testing_support::HomeTestBed;
using Popup = PopupManager::Popup;
using Screen = game::HomeScreenManager::SCREEN;

// The shop is opened first so that the equip button has a screen to leave. The current screen is
// checked right after the tap, while the popup and the shop are given 30 frames to disappear.
TEST(PopupTest, EquippingABoughtPlusGunOpensTheInventoryOnThatGun) {
  struct Case {
    int gunID, item;
  };
  for (const Case& c : {Case{5, 4}, Case{10, 2}, Case{11, 6}}) {
    HomeTestBed bed;
    bed.Open();
    bed.home().ShowDialogShop();
    bed.popups().ShowPopupGun(c.gunID);
    EXPECT_EQ(bed.popups().currentPopup, Popup::Shop);
    EXPECT_NE(bed.popups().textDescription->text.find("已解锁"), std::string::npos);
    bed.world().Step(20);
    bed.Tap(bed.popups().btnEquip->object());
    EXPECT_EQ(bed.home().currentScreen, Screen::Inventory) << c.gunID;
    EXPECT_EQ(bed.home().inventoryTab(), 1);
    EXPECT_EQ(bed.home().inventoryItem(), c.item) << c.gunID;
    bed.world().Step(30);
    EXPECT_FALSE(HomeTestBed::Shown(bed.popups().popup));
    EXPECT_FALSE(HomeTestBed::Shown(bed.home().shop));
  }
}

// The two waits lie on either side of the limit: 2.3 seconds leave the popup up, and 0.3 more make
// 2.6. The fade must go with it.
TEST(PopupTest, TheRewardPopupClosesByItselfAfterTwoAndAHalfSeconds) {
  HomeTestBed bed;
  bed.Open();
  bed.popups().ShowPopupGetItem({}, "金币 +100");
  EXPECT_TRUE(HomeTestBed::Shown(bed.popups().popupGetItem));
  EXPECT_EQ(bed.popups().textGetItem->text, "金币 +100");
  bed.world().StepSeconds(2.3);
  EXPECT_TRUE(HomeTestBed::Shown(bed.popups().popupGetItem));
  bed.world().StepSeconds(0.3);
  EXPECT_FALSE(HomeTestBed::Shown(bed.popups().popupGetItem));
  EXPECT_FALSE(HomeTestBed::Shown(bed.popups().fade));
}

// The inventory is open at first, so the button has to switch screens as well as pick tab 3 of the
// shop. The coin question is confirmed with btnOkBuyGem too.
TEST(PopupTest, ShortOfCoinsTheDialogLeadsToTheCoinShop) {
  HomeTestBed bed;
  bed.Open();
  bed.home().ShowDialogInventory();
  bed.popups().ShowPopupConfirmBuyCoin();
  EXPECT_EQ(bed.popups().textDoYouWantBuy->text, "金币不足，需要购买更多金币吗？");
  bed.world().Step(20);
  bed.Tap(bed.popups().btnOkBuyGem->object());
  EXPECT_EQ(bed.home().currentScreen, Screen::Shop);
  EXPECT_EQ(bed.home().shopTab(), 3);
  EXPECT_EQ(bed.popups().currentPopup, Popup::None);
}

TEST(PopupTest, TheRatingPromptComesAfterAVictoryAtMostThreeTimesDaysApart) {
  struct Case {
    int state;         ///< "StateRating"
    int shown;         ///< prompts shown before
    double daysSince;  ///< since the first prompt
    bool prompt;
  };
  // Days count from the first prompt, not the latest. After one prompt, 2.9 days are too few and
  // 3.1 are enough; after two, 5 are too few and 6.1 are enough. After three, even 30 days bring
  // no prompt, and a stored answer, state 2 here, stops even the first one.
  const Case cases[] = {{0, 0, 0, true},   {0, 1, 2.9, false}, {0, 1, 3.1, true}, {0, 2, 5, false},
                        {0, 2, 6.1, true}, {0, 3, 30, false},  {2, 0, 0, false}};
  for (const Case& c : cases) {
    HomeTestBed bed;
    const std::int64_t now = bed.world().runtime().clock().NowUtcTicks();
    // A tick is 100 nanoseconds, 1e7 to the second, so 3.1 days are 267840 seconds or
    // 2678400000000 ticks.
    const std::int64_t first = now - static_cast<std::int64_t>(c.daysSince * 24 * 3600 * 1e7);
    bed.store().SetInt(ProgressKeys::StateRating, c.state);
    bed.store().SetInt(ProgressKeys::NumberShowPopUpRate, c.shown);
    // The date is stored only for rows with an earlier prompt. In the first row it is left out, so
    // the last check finds it only if showing the prompt wrote it.
    if (c.shown > 0)
      bed.store().SetString(ProgressKeys::FirstTimeShowPopupRate, game::StoredDateTime::Encode(first));
    // The flag is static and has to be up before the home scene opens, so it is raised again for
    // each row.
    GameContext::needShowPopupRating = true;
    bed.Open();
    const std::string at = std::to_string(c.shown) + " shown, " + std::to_string(c.daysSince) + " days";
    EXPECT_EQ(HomeTestBed::Shown(bed.popups().popupRate), c.prompt) << at;
    EXPECT_EQ(bed.store().GetInt(ProgressKeys::NumberShowPopUpRate), c.shown + (c.prompt ? 1 : 0)) << at;
    if (c.shown == 0 && c.prompt) {
      EXPECT_FALSE(bed.store().GetString(ProgressKeys::FirstTimeShowPopupRate).empty());
    }
  }
}

TEST(PopupTest, AnsweringTheRatingStoresTheAnswerAndTheBackKeyClosesTheFeedback) {
  struct Case {
    const char* button;
    int state;
    bool feedback;
  };
  for (const Case& c : {Case{"NotGood", 1, true}, Case{"ItOK", 2, true}, Case{"LoveIt", 3, false}}) {
    HomeTestBed bed;
    GameContext::needShowPopupRating = true;
    bed.Open();
    bed.world().Step(20);
    bed.Tap(c.button);
    EXPECT_EQ(bed.store().GetInt(ProgressKeys::StateRating), c.state) << c.button;
    EXPECT_EQ(bed.popups().currentPopup, c.feedback ? Popup::Feedback : Popup::None) << c.button;
    bed.world().Step(30);
    EXPECT_FALSE(HomeTestBed::Shown(bed.popups().popupRate));
    // One press tells the outcomes apart: it closes an open feedback popup, but after LoveIt no
    // popup is left and the same press brings up the quit dialog.
    bed.Back();
    EXPECT_EQ(bed.popups().currentPopup, c.feedback ? Popup::None : Popup::QuitGame) << c.button;
  }
}

}  // namespace
