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

  static constexpr const char* kGemsShortInLevel = "钻石不足";
  static constexpr const char* kGemsShort = "你没有足够的钻石";
  static constexpr const char* kCoinsShort = "金币不足";
  static constexpr const char* kGemsAdded = "购买成功，钻石数量+";
  static constexpr const char* kCoinsAdded = "购买成功，金币数量+";

  void Awake() override;
  void OnDestroy() override;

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
};

}  // namespace game
