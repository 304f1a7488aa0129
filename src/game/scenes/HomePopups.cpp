/*
 * Builds the home screen's popups as inactive panels under one full-size holder and hands their
 * parts to a PopupManager. Build makes the holder and the manager first, so that the two builders
 * can store pointers in the manager and bind the buttons to it by reference. From then on a click
 * runs straight into a manager method, and the manager reaches the widgets through those pointers.
 * Nothing here shows a popup: PopupRoot leaves each one switched off.
 */
#include "game/scenes/HomePopups.h"

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/HomeUi.h"
#include "game/home/PopupManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;

// A popup's root: centred, hidden, with its panel and title, popping in by `tween`.
Object& PopupRoot(Object& root, const char* name, const char* tween, const std::string& title, Vec2 size) {
  Object& popup = ui::MakeElement(root, name).Place({0.5f, 0.5f}, {0, 0}, size).object();
  homeui::PanelBack(popup, "Panel");
  if (!title.empty()) {
    ui::Image& banner = ui::MakeImage(popup, "Banner", HudArt::Banner(Palette::buttonBlue));
    banner.raycastTarget = false;
    At(banner.object(), {0.5f, 1}, {0, 10}, {520, 110});
    ui::RectOf(Label(banner.object(), "Title", title, 60).object()).Stretch();
  }
  homeui::PopIn(popup, tween);
  popup.SetActive(false);
  return popup;
}

// `x` is measured from the middle of the popup's lower edge. Pairs stand at -170 and 170 and a row
// of three at -340, 0 and 340; with buttons 280 wide, both spacings leave a gap of 60.
ui::Button& Choice(Object& popup, const char* name, const char* label, engine::Color fill, float x,
                   std::function<void()> click) {
  ui::Button& button = LabelledButton(popup, name, HudArt::DialogButton(fill), label, 46);
  At(button.object(), {0.5f, 0}, {x, 90}, {280, 104});
  button.onClick.AddListener(std::move(click));
  return button;
}

ui::Text& Message(Object& popup, const std::string& text, float y = -190) {
  ui::Text& message = Label(popup, "Message", text, 44);
  // The text is 120 narrower than the popup, so a popup 1000 wide gets a line width of 880.
  // sizeDelta equals the full width only because PopupRoot anchors the popup at a single point; on
  // a stretched element it would be a difference from the parent.
  At(message.object(), {0.5f, 1}, {0, y}, {popup.GetComponent<ui::RectTransform>()->sizeDelta.x - 120, 160});
  return message;
}

void CloseButton(Object& popup, std::function<void()> click) {
  ui::Button& close = LabelledButton(
      popup, "Close", ui::Picture::Of(ui::Shape::Oval(Palette::danger).Outlined(Palette::ink, 5)), "X", 44);
  At(close.object(), {1, 1}, {-20, -20}, {90, 90});
  // Pixels less than half opaque take no click, so the empty corners around the oval do not close
  // the popup.
  close.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  close.onClick.AddListener(std::move(click));
}

void BuildUnlocked(Object& root, PopupManager& pm) {
  Object& popup = PopupRoot(root, "PopupUnlocked", "POP-UP", "恭喜", {980, 640});
  pm.popup = &popup;
  pm.imgCharacter = &ui::MakeImage(popup, "Character", HudArt::Avatar(1));
  // The character and the large gun share the middle of the panel and would overlap if both were
  // active.
  At(pm.imgCharacter->object(), {0.5f, 0.5f}, {0, 40}, {260, 260});
  pm.imgGun = &ui::MakeImage(popup, "Gun", HudArt::Gun(2, true));
  At(pm.imgGun->object(), {0.5f, 0.5f}, {0, 50}, {440, 220});
  pm.imgIconGun = &ui::MakeImage(popup, "Icon", HudArt::Gun(2, true));
  At(pm.imgIconGun->object(), {0, 1}, {140, -150}, {120, 60});
  for (ui::Image* image : {pm.imgCharacter, pm.imgGun, pm.imgIconGun}) image->raycastTarget = false;
  pm.textDescription = &Label(popup, "Description", "", 48, Palette::textGold);
  At(pm.textDescription->object(), {0.5f, 0}, {0, 220}, {860, 70});
  pm.btnEquip = &Choice(popup, "Equip", "装备", Palette::buttonGreen, 0, [&pm] { pm.OnClickEquip(); });
  CloseButton(popup, [&pm] { pm.HidePopup(); });
  using G = PopupManager::GunID;
  // `base` is the number the art is asked for, and it does not follow the row order: S+ is drawn
  // as gun 2 and C+ as gun 6. Both pictures of an entry use the same art.
  const struct {
    G id;
    int base;
    const char* name;
  } guns[] = {{G::Gun_S_Plus, 2, "S+"},
              {G::Gun_F_Plus, 4, "F+"},
              {G::Gun_L_Plus, 7, "L+"},
              {G::Gun_H_Plus, 9, "H+"},
              {G::Gun_C_Plus, 6, "C+"}};
  for (const auto& g : guns)
    pm.guns.push_back({g.id, g.name, HudArt::Gun(g.base, true), HudArt::Gun(g.base, true)});
  const char* names[] = {"Meii", "Gordon", "Sia"};
  // Ids and avatars count from 1 while `names` counts from 0, so n = 2 pairs the second id with
  // "Gordon". The cast needs CharacterID to number the three in this order.
  for (int n = 1; n <= 3; ++n)
    pm.characters.push_back({static_cast<PopupManager::CharacterID>(n), names[n - 1], HudArt::Avatar(n)});
}

void BuildSmallPopups(Object& root, PopupManager& pm) {
  Object& tutorial = PopupRoot(root, "PopupUpgradeTutorial", "UPGRADE_TUTORIAL", "升级", {1000, 560});
  Message(tutorial, "在背包里升级武器和角色，\n更强的火力帮你通过更难的关卡！");
  Choice(tutorial, "OK", "知道了", Palette::buttonGreen, 0, [&pm] { pm.HidePopupTutorial(); });
  pm.popupUpgradeTutorial = &tutorial;

  Object& confirm = PopupRoot(root, "PopupConfirmBuyGemCoin", "CONFIRM_BUY_GEM_COIN", "提示", {980, 540});
  // The question starts empty; the manager gets the text object so that it can be filled in later.
  pm.textDoYouWantBuy = &Message(confirm, "");
  pm.btnOkBuyGem =
      &Choice(confirm, "OK", "购买", Palette::buttonGreen, -170, [&pm] { pm.OnClickOkBuyGem(); });
  Choice(confirm, "Cancel", "取消", Palette::buttonGrey, 170, [&pm] { pm.HidePopupConfirmBuyCoinGem(); });
  pm.popupConfirmBuyGemCoin = &confirm;

  Object& item = PopupRoot(root, "PopupGetItem", "GET_ITEM", "获得奖励", {800, 520});
  pm.imgGetItem = &ui::MakeImage(item, "Item", HudArt::Coin());
  pm.imgGetItem->raycastTarget = false;
  At(pm.imgGetItem->object(), {0.5f, 0.5f}, {0, 30}, {200, 200});
  pm.textGetItem = &Label(item, "Text", "", 50, Palette::textGold);
  At(pm.textGetItem->object(), {0.5f, 0}, {0, 90}, {700, 70});
  pm.popupGetItem = &item;

  Object& quit = PopupRoot(root, "PopupQuitGame", "QUIT_GAME", "退出", {940, 520});
  Message(quit, "确定要退出游戏吗？");
  Choice(quit, "Yes", "退出", Palette::danger, -170, [&pm] { pm.YesQuitGame(); });
  Choice(quit, "No", "取消", Palette::buttonGreen, 170, [&pm] { pm.NoQuitGame(); });
  pm.popupQuitGame = &quit;

  Object& rate = PopupRoot(root, "PopupRate", "RATING", "评价", {1100, 560});
  Message(rate, "喜欢这个游戏吗？\n告诉我们你的想法！");
  Choice(rate, "NotGood", "不太好", Palette::buttonGrey, -340, [&pm] { pm.NotGood(); });
  Choice(rate, "ItOK", "还行", Palette::buttonBlue, 0, [&pm] { pm.ItOK(); });
  Choice(rate, "LoveIt", "超喜欢", Palette::buttonGreen, 340, [&pm] { pm.LoveIt(); });
  CloseButton(rate, [&pm] { pm.ClosePopupRating(); });
  pm.popupRate = &rate;

  Object& feedback = PopupRoot(root, "PopupFeedback", "FEEDBACK", "谢谢", {940, 520});
  Message(feedback, "感谢你的反馈！\n我们会继续改进游戏。");
  Choice(feedback, "OK", "好的", Palette::buttonGreen, 0, [&pm] { pm.ClosePoupFeedback(); });
  pm.popupFeedback = &feedback;
}

}  // namespace

PopupManager& HomePopups::Build(Object& root, Object& fade) {
  // Carries the manager out of the callback. The scene must run that callback before its Build
  // returns, or the pointer would still be null when it is dereferenced below.
  PopupManager* made = nullptr;
  root.scene().Build("PopupManager", &root, [&](Object& holder) {
    // The popups are anchored to the holder's centre and close buttons to their popup, so the
    // holder has to fill `root` for the popups to sit mid-screen.
    ui::RectOf(holder).Stretch();
    PopupManager& pm = holder.AddComponent<PopupManager>();
    made = &pm;
    pm.fade = &fade;
    BuildUnlocked(holder, pm);
    BuildSmallPopups(holder, pm);
  });
  return *made;
}

}  // namespace game
