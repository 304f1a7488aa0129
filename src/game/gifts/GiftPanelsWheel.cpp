// The lucky wheel's screen: the wheel with its ten rewards, the spin buttons
// and the two count-downs.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/PrizeWheel.h"
#include "game/gifts/GiftArt.h"
#include "game/gifts/GiftPanels.h"
#include "game/gifts/GiftPanelsParts.h"
#include "game/gifts/LuckyWheelItemReward.h"
#include "game/gifts/LuckyWheelManager.h"
#include "game/gifts/LuckyWheelReward.h"

namespace game {

namespace {

using namespace giftui;
using Type = LuckyWheelItemReward::TypeReward;

// One row of the table below. The row's position gives the segment on the wheel, while `id` is
// stored separately and counts from 1.
struct Prize {
  int id;
  Type type;
  int number;
  // The ten weights add up to 100, so each reads directly as a chance; raising one means lowering
  // another to keep that true.
  float percent;
};

// The rewards round the wheel, clockwise from the top; weights in percent.
// Items 7 to 10 are the big prizes.
constexpr Prize kPrizes[] = {{1, Type::Coin, 300, 20},  {2, Type::HP, 1, 14},     {3, Type::Coin, 600, 14},
                             {4, Type::Grenade, 2, 14}, {5, Type::Gem, 5, 12},    {6, Type::Coin, 1000, 10},
                             {7, Type::Gem, 50, 2},     {8, Type::Coin, 3000, 6}, {9, Type::Grenade, 5, 6},
                             {10, Type::Coin, 10000, 2}};

ui::Picture PrizePicture(Type type) {
  switch (type) {
    case Type::Coin:
      return HudArt::Coin();
    case Type::Gem:
      return HudArt::Gem();
    case Type::HP:
      return ui::Picture::Of(HudArt::PotionIcon());
    case Type::Grenade:
      return ui::Picture::Of(HudArt::GrenadeIcon());
  }
  // Reached for a value that matches none of the cases, so that a picture is returned in any
  // event.
  return HudArt::Coin();
}

// Enters each prize twice, as a segment of the PrizeWheel and as a LuckyWheelItemReward under the
// disc. Both come from the same row, so the drawn number and weight agree with the stored ones.
ui::PrizeWheel& BuildWheel(Object& panel, LuckyWheelManager& manager) {
  Object& disc = ui::MakeElement(panel, "Wheel").Place({0.5f, 0.5f}, {-360, -40}, {780, 780}).object();
  ui::PrizeWheel& wheel = disc.AddComponent<ui::PrizeWheel>();
  wheel.rimColor = Palette::ink;
  wheel.pegColor = Palette::textGold;
  wheel.hubColor = Palette::coin;
  wheel.pointerColor = Palette::danger;
  wheel.highlightColor = Palette::textGold;
  wheel.labelOutline = Palette::ink;
  wheel.labelSize = 0.1f;
  wheel.spinSeconds = 4.5f;
  wheel.fullTurns = 5;
  LuckyWheelReward& reward = disc.AddComponent<LuckyWheelReward>();
  reward.wheel = &wheel;
  const std::vector<engine::Color> colors = GiftArt::WheelColors();
  int index = 0;
  for (const Prize& prize : kPrizes) {
    // The segment's second field stays empty here; the prize's picture is given to the item
    // instead.
    wheel.segments.push_back(
        {std::to_string(prize.number), {}, colors[index % colors.size()], prize.percent});
    Object& holder = ui::MakeElement(disc, "Item" + std::to_string(prize.id)).object();
    LuckyWheelItemReward& item = holder.AddComponent<LuckyWheelItemReward>();
    item.ItemID = prize.id;
    item.typeReward = prize.type;
    item.Number = prize.number;
    item.Percent = prize.percent;
    item.sprItem = PrizePicture(prize.type);
    item.wheel = &wheel;
    // Segments count from 0 and item ids from 1, so item 7 is segment 6. The increment comes last
    // because the colour above uses the same index.
    item.segment = index++;
    reward.items.push_back(&item);
  }
  manager.wheel = &wheel;
  return wheel;
}

// Builds the column beside the wheel and hands the manager the parts it needs to reach later: both
// time texts, the free button, the paid group and the video button's pictures.
void BuildButtons(Object& panel, LuckyWheelManager& manager) {
  Object& side = ui::MakeElement(panel, "Spins").Place({0.5f, 0.5f}, {420, -40}, {640, 760}).object();
  At(Label(side, "Heading", "转动轮盘赢取奖励", 56, Palette::textGold).object(), {0.5f, 1}, {0, -60},
     {640, 80});
  At(Label(side, "Prizes", "金币 · 钻石 · 生命药水 · 手榴弹", 34, Palette::textDim).object(), {0.5f, 1},
     {0, -130}, {640, 50});

  At(Label(side, "FreeLabel", "下次免费转动", 36, Palette::text).object(), {0.5f, 1}, {0, -230}, {640, 50});
  manager.textTime = &Label(side, "FreeTime", "00:00", 60, Palette::textGold);
  At(manager.textTime->object(), {0.5f, 1}, {0, -300}, {400, 80});

  ui::Button& free = Wide(
      side, "SpinFree", "免费转动", Palette::buttonGreen, {0.5f, 0}, {0, 230}, {460, 130},
      [&manager] { manager.StartRound(); }, 56);
  manager.buttonFree = &free.object();

  // This group spans 50 to 350 above the column's bottom and the free button 165 to 295, so the
  // two overlap. Both start active, and just one of them should be shown at a time.
  Object& paid = ui::MakeElement(side, "SpinGemVideo").Place({0.5f, 0}, {0, 200}, {640, 300}).object();
  ui::Button& gem = Wide(paid, "SpinGem", "", Palette::buttonBlue, {0.5f, 1}, {0, -70}, {460, 120},
                         [&manager] { manager.GemToSpin(); });
  At(Art(gem.object(), "Gem", HudArt::Gem()).object(), {0, 0.5f}, {80, 0}, {64, 64});
  // The price is read from the manager once, while building; changing it later leaves this text as
  // it was.
  At(Label(gem.object(), "Label", std::to_string(manager.priceGemToRound) + " 转动", 48).object(),
     {0.5f, 0.5f}, {40, 0}, {300, 70});

  ui::Button& video = Wide(paid, "SpinVideo", "", Palette::buttonGreen, {0.5f, 1}, {0, -210}, {460, 120},
                           [&manager] { manager.VideoAdsToSpin(); });
  video.transition = ui::Button::Transition::None;  // its picture shows whether it is ready
  At(Art(video.object(), "Video", HudArt::Video()).object(), {0, 0.5f}, {80, 0}, {70, 60});
  At(Label(video.object(), "Label", "视频转动", 48).object(), {0.5f, 0.5f}, {40, 0}, {300, 70});
  manager.btnVideoAdsToSpin = &video;
  manager.imgBtnVideoAdsToSpin = video.targetGraphic;
  // The active picture is built like the one the button already has, so the button starts out
  // looking ready.
  manager.sprActiveBtnVideoAdsToSpin = HudArt::DialogButton(Palette::buttonGreen);
  manager.sprDisableBtnVideoAdsToSpin = HudArt::DialogButton(Palette::buttonGrey);
  manager.textTime2 = &Label(paid, "VideoTime", "", 40, Palette::textGold);
  At(manager.textTime2->object(), {0.5f, 0}, {0, 10}, {400, 56});
  manager.buttonGemAds = &paid;
}

}  // namespace

void GiftPanels::BuildLuckyWheel(Object& panel) {
  // Made first so that it lies behind the wheel and the buttons.
  homeui::PanelBack(panel, "Back");
  // The manager's object stands apart from the panel, so hiding the panel below leaves the manager
  // active.
  Object& holder = panel.scene().CreateObject("LuckyWheelManager");
  LuckyWheelManager& manager = holder.AddComponent<LuckyWheelManager>();
  // Sets manager.wheel, which the bounce below dereferences, so it must run before that tween is
  // registered.
  BuildWheel(panel, manager);
  BuildButtons(panel, manager);
  homeui::PopIn(panel, "LUCKY_WHEEL_ANIM", {0.9f, 0.9f}, 0.3f);
  // The win's little bounce.
  panel.scene()
      .tweens()
      .AddNamedScale(manager.wheel->object(), LuckyWheelReward::kTweenWin, {0.96f, 0.96f}, {1, 1}, 0.35f,
                     engine::Ease::OutBack)
      .SetRealTime();
  panel.SetActive(false);
}

}  // namespace game
