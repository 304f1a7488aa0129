#pragma once
// Receives the lucky wheel's result: the won segment's item is highlighted
// and paid, the get-item popup shows it, and the manager books the spin.

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class PrizeWheel;
}

namespace game {

class LuckyWheelItemReward;

class LuckyWheelReward : public engine::Component {
 public:
  // ---- set per scene ----
  engine::ui::PrizeWheel* wheel = nullptr;
  /// The wheel's reward list, by segment index.
  std::vector<LuckyWheelItemReward*> items;

  static constexpr const char* kTweenWin = "LUCKY_WHEEL";

  void Start() override;
  /// Called with the index of the segment won.
  void CollectReward(int Index);
};

}  // namespace game
