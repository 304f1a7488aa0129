#pragma once
// The wallet: every feature that pays or is paid in coins or gems goes through
// it, in the home scene and in every level scene (one per scene, reached as
// ShopManager.current). Each credit and debit reads the stored total and
// writes the new one at once; nothing keeps a copy of the wallet. A debit and
// what it pays for are written as one group of the store, so a purchase is
// either wholly kept or not at all, whenever the game is killed.
//
// After every change it refreshes the counters: its own texts, the home
// screen's (HomeScreenManager.RefreshWallet) and whatever the scene above it
// hooked in (the level's HUD). Coins credited outside a level also recompute
// the upgrade badges through `checkWarningUpgrade`.
//
// It also sells the shop's goods for gems (ShopPurchases.cpp) and, while
// enabled, listens for the results of rewarded videos: the gem shard's pays
// 10 gems when it was watched to the end.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class LoadoutManager;

class ShopManager : public engine::Component {
 public:
  enum class Currency { Coin, Gem };
  static inline ShopManager* current = nullptr;

  // ---- set per scene ----
  engine::ui::Text* textCoin = nullptr;
  engine::ui::Text* textGem = nullptr;
  /// Recomputes the upgrade badges (UpgradeManager's CheckWarningUpgradeGun and
  /// CheckWarningUpgradeCharacter); set by the scene that has the upgrades.
  std::function<void()> checkWarningUpgrade;
  /// Shows the stored coins and gems on the scene's other counters (the level's HUD).
  std::function<void()> refreshCounters;
  /// Makes the inventory re-read which characters are owned (after Gordon is bought).
  std::function<void()> refreshInventoryCharacters;

  /// The goods sold for gems: price, what the purchase reports to analytics.
  struct Good {
    int gems;
    const char* name;
  };
  static constexpr Good kPieceOfCoins{100, "PieceOfCoins"}, kFistfulOfCoins{200, "FistfulOfCoins"},
      kPileOfCoins{500, "PileOfCoins"}, kBagOfCoins{1000, "BagOfCoins"}, kHpPotions{200, "HpPotionsEffiency"},
      kGrenadeBag{200, "GrenadeBag"};
  static constexpr int kCoinsPiece = 5000, kCoinsFistful = 10000, kCoinsPile = 30000, kCoinsBag = 100000;
  static constexpr int kPotionsInPack = 3, kGrenadesInBag = 3;
  static constexpr int kPriceGordon = 1000;
  static constexpr int kGemsForShard = 10;
  static constexpr const char* kGemShardTag = "GemShard";

  static constexpr const char* kGemsShortInLevel = "钻石不足";
  static constexpr const char* kGemsShort = "你没有足够的钻石";
  static constexpr const char* kCoinsShort = "金币不足";
  static constexpr const char* kGemsAdded = "购买成功，钻石数量+";
  static constexpr const char* kCoinsAdded = "购买成功，金币数量+";
  static constexpr const char* kComingSoon = "即将推出，尽请期待！";
  /// Said when a rewarded video ends before its reward (failed or skipped).
  static constexpr const char* kVideoNotWatched = "视频未播放完毕，未获得奖励";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- goods (ShopPurchases.cpp) ----
  void PurchaseGunHPlus();
  void PurchaseGunSPlus();
  void PurchaseGunFPlus();
  void PurchaseGunLPlus();
  void PurchaseGunCPlus();
  void PurchaseCharacterGordon();
  void PurchaseCharacterSia();
  void PurchasePieceOfCoins();
  void PurchaseFistfulOfCoins();
  void PurchasePileOfCoins();
  void PurchaseBagOfCoins();
  void PurchaseHpPotionsEffiency();
  void PurchaseGrenadeBag();
  /// Asks for the gem shard's rewarded video; its result pays (or not) later.
  void PurchaseGemShards();
  void ComingSoon();

  /// The plus guns in the order of the shop's gun items 1 to 5 (H, S, F, L, C).
  struct PlusGun {
    int plusGunID;       ///< GunID of the plus gun (10, 3, 5, 8, 11)
    int baseGunID;       ///< GunID of its base gun, marked owned with it
    int gems;            ///< price
    const char* key;     ///< the store key that marks it bought
    const char* letter;  ///< "H", "S", ...
    bool unlockNotice;   ///< whether buying it also says the base gun is unlocked
  };
  static const PlusGun kPlusGuns[5];
  /// The plus gun of shop item 1 to 5, or null.
  static const PlusGun* PlusGunOfItem(int itemID);
  /// Whether the plus gun of item 1 to 5 is owned (its GameContext flag).
  static bool IsPlusGunOwned(int itemID);
  /// Buys the plus gun of item 1 to 5 (an owned one only says so).
  void PurchaseGunPlus(int itemID);

  // ---- paying ----
  /// Pays `gems` and runs `action` in the same store group; too few gems show
  /// "钻石不足" in a level and "你没有足够的钻石" on the home screen and
  /// change nothing. Returns whether it paid.
  bool MinusGem(int gems, const std::function<void()>& action);
  /// Takes `gems` without any check (the caller checked).
  void MinusGem(int gems);
  /// Coins owned of 0 or less: nothing. Fewer than `coins`: the notice
  /// "金币不足". Otherwise pays and runs `action` in the same store group.
  bool MinusCoin(int coins, const std::function<void()>& action);
  /// The plain debits the screens with their own refusals build on: pays and
  /// runs `action` in one store group when the wallet holds at least the
  /// amount (any balance pays 0), otherwise changes nothing and says nothing.
  bool PayCoins(int coins, const std::function<void()>& action);
  bool PayGems(int gems, const std::function<void()>& action);

  // ---- credits ----
  /// Gems bought: added, with the notice "购买成功，钻石数量+" and the amount.
  void AddGem(int gems);
  /// Gems paid as a reward: added without a notice.
  void AddGemOutGame(int gems);
  /// Coins bought: added, with the notice "购买成功，金币数量+" and the amount;
  /// outside a level the upgrade badges are recomputed.
  void AddCoin(int coins);
  /// Coins paid as a reward (pickups, victories, gifts): the same without the notice.
  void AddCoinOutGame(int coins);

  /// Lets `loadout` pay through the scene's wallet (whichever is current when it pays).
  static void ServeLoadout(LoadoutManager& loadout);

  // ---- counters ----
  void SetTextCoin(int n);
  void SetTextGem(int n);

 private:
  bool Pay(Currency currency, int amount, const std::function<void()>& action);
  void Credit(Currency currency, int amount);
  void Show(Currency currency, int total);
  void Notice(const std::string& text);
  void RefreshOthers();
  void BuyCoinPack(const Good& good, int coins);
  void BuyConsumable(const Good& good, const char* key, int number, const std::string& notice);
  void OnRewardedVideo(const std::string& tag, bool success);

  int rewardedHandle_ = 0;
};

}  // namespace game
