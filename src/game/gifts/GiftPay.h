#pragma once
// The reward features' one door to the wallet (ShopManager.current): credits
// of rewards and gem payments. Without a wallet in the scene nothing is paid
// and one line is logged, so that no gift is booked as paid by mistake.

#include <functional>

namespace engine {
class Log;
}

namespace game {

class GiftPay {
 public:
  /// Coins / gems paid as a reward; false when no wallet is there.
  static bool Coins(int coins, engine::Log& log);
  static bool Gems(int gems, engine::Log& log);
  /// Takes `gems` and runs `paid` with it when the wallet holds them;
  /// false (nothing taken, nothing run) otherwise.
  static bool PayGems(int gems, const std::function<void()>& paid, engine::Log& log);
};

}  // namespace game
