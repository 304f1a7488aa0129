/*
 * Copies the item's weight, picture and amount into its wheel segment at the start, and later pays
 * by type: coins and gems go through GiftPay, potions and grenades straight to CacheGame.
 */
#include "game/gifts/LuckyWheelItemReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/PrizeWheel.h"
#include "game/gifts/GiftPay.h"
#include "game/progress/CacheGame.h"

namespace game {

void LuckyWheelItemReward::Start() {
  // The wheel's segments must exist by now; an index outside them, such as 8 of 8, leaves the
  // wheel unchanged.
  if (!wheel || segment < 0 || segment >= static_cast<int>(wheel->segments.size())) return;
  engine::ui::WheelSegment& s = wheel->segments[static_cast<std::size_t>(segment)];
  s.weight = Percent;
  s.icon = sprItem;
  s.label = std::to_string(Number);
}

void LuckyWheelItemReward::Pay() {
  switch (typeReward) {
    case TypeReward::Coin:
      GiftPay::Coins(Number, log());
      return;
    case TypeReward::Gem:
      GiftPay::Gems(Number, log());
      return;
    case TypeReward::HP:
      CacheGame::AddHealPotion(Number);
      return;
    case TypeReward::Grenade:
      CacheGame::AddGrenade(Number);
      return;
  }
}

}  // namespace game
