#pragma once
// One segment of the lucky wheel: what it pays (coins, gems, health potions
// or grenades, and how many), its weight in the draw and its picture. At its
// start it hands its weight, picture and amount to its segment of the wheel.

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class PrizeWheel;
}

namespace game {

class LuckyWheelItemReward : public engine::Component {
 public:
  enum class TypeReward { Coin = 0, Gem = 1, HP = 2, Grenade = 3 };

  // ---- set per scene ----
  int ItemID = 0;
  TypeReward typeReward = TypeReward::Coin;
  int Number = 0;
  float Percent = 1;
  engine::ui::Picture sprItem;
  /// The wheel and the index of this item's segment on it.
  engine::ui::PrizeWheel* wheel = nullptr;
  int segment = 0;
  /// Shown while this item is the last win (may be null: the wheel highlights it).
  engine::Object* objSelected = nullptr;

  void Start() override;
  /// Pays this item's reward (through the wallet, or the potion and grenade stores).
  void Pay();
};

}  // namespace game
