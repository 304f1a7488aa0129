/*
 * Builds the home screen's shop in code: a bar of five tab buttons over five panels for guns,
 * characters, coins, items and gems. Build creates the ShopUIManager first, because the tab
 * builders store in it the widgets, pictures and lists they make. Presses then take one of two
 * ways: tab, gun and character choices go to that manager, while the priced cards call a purchase
 * method on the current ShopManager. Last, the shop is hooked to the home screen's opened and
 * closed callbacks, which show and hide it.
 */
#include "game/shop/ShopPanel.h"

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/art/ShopArt.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/HomeUi.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUIManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using shopui::Art;
using S = ShopManager;

constexpr float kTweenSeconds = 0.25f;

// Runs `buy` on the scene's wallet when pressed.
void OnPress(ui::Button& button, void (ShopManager::*buy)()) {
  // Only the method pointer is captured. The wallet is looked up at the press, so the button can
  // be built before a ShopManager exists, and a press without one does nothing.
  button.onClick.AddListener([buy] {
    if (ShopManager::current) (ShopManager::current->*buy)();
  });
}

// A price button: the currency's icon and the price beside it.
ui::Button& PriceButton(Object& parent, const std::string& name, ui::Picture icon, const std::string& price,
                        ui::Text** priceText, Vec2 at, Vec2 size = {320, 104}) {
  ui::Button& button = ui::MakeButton(parent, name, HudArt::DialogButton(Palette::buttonGreen));
  At(button.object(), {0.5f, 0.5f}, at, size);
  Art(button.object(), "Currency", std::move(icon), {0, 0.5f}, {62, 4}, {64, 64});
  ui::Text& label = Label(button.object(), "Price", price, 46);
  // The label gives up 110 units of width and moves 34 to the right to leave room for the icon: a
  // 320 wide button has 210 for its price, a 380 wide one 270.
  At(label.object(), {0.5f, 0.5f}, {34, 0}, {size.x - 110, size.y});
  // Callers pass a pointer here when the price is to be written later, and null when the text
  // given at build stays.
  if (priceText) *priceText = &label;
  return button;
}

// A good's card: its picture, what it gives, and its price button.
ui::Button& Card(Object& tab, const std::string& name, float x, ui::Picture picture, const std::string& gives,
                 const std::string& buttonName, ui::Picture icon, const std::string& price,
                 ui::Text** priceText) {
  ui::Image& card = ui::MakeImage(tab, name, ShopArt::Card());
  At(card.object(), {0.5f, 0.5f}, {x, -10}, {400, 660});
  Art(card.object(), "Picture", std::move(picture), {0.5f, 0.5f}, {0, 110}, {300, 280});
  At(Label(card.object(), "Gives", gives, 46, Palette::textGold).object(), {0.5f, 0.5f}, {0, -100},
     {380, 70});
  // Returns the price button and not the card, so the caller can attach the purchase with OnPress.
  return PriceButton(card.object(), buttonName, std::move(icon), price, priceText, {0, -240});
}

Object& TabPanel(Object& content, const char* name, const char* tween) {
  Object& tab = ui::MakeElement(content, name).Stretch().object();
  homeui::PopIn(tab, tween, {0.94f, 0.94f}, kTweenSeconds);
  // Tabs share the same area, so each is built hidden and none covers another before one is
  // chosen.
  tab.SetActive(false);
  return tab;
}

// ---- the tab bar ----

void BuildTabBar(Object& panel, ShopUIManager& m) {
  const struct {
    const char* name;
    const char* label;
  } tabs[] = {{"ShopTabGun", "枪械"},
              {"ShopTabCharacter", "角色"},
              {"ShopTabCurrency", "金币"},
              {"ShopTabItem", "道具"},
              {"ShopTabGem", "钻石"}};
  ui::Image* images[5] = {};
  for (int i = 0; i < 5; ++i) {
    ui::Button& b = homeui::LabelledButton(panel, tabs[i].name, ShopArt::TabButton(false), tabs[i].label, 46);
    // The centres run from -680 to 680 in steps of 340; at 310 wide, neighbours keep a gap of 30.
    At(b.object(), {0.5f, 1}, {-680.0f + 340.0f * i, -72}, {310, 100});
    // Tab ids count from 1, so the character tab at index 1 is tab 2. The id is copied into the
    // listener because the loop variable is gone by the time of a press.
    const int tab = i + 1;
    b.onClick.AddListener([&m, tab] { m.ShowPanelItemShop(tab); });
    images[i] = b.object().GetComponent<ui::Image>();
  }
  // Images are handed over by position, so a change to the order of tabs[] must be made here too,
  // and in the ids ShowPanelItemShop receives.
  m.imgBtnTabGun = images[0];
  m.imgBtnTabCharacter = images[1];
  m.imgBtnCurrency = images[2];
  m.imgBtnItem = images[3];
  m.imgBtnGem = images[4];
  // The manager has a separate idle and pressed picture for each tab; here all five share one look
  // per state, so a tab can get its own by changing its field alone.
  for (ui::Picture* p :
       {&m.sprBtnTabGun, &m.sprBtnTabCharacter, &m.sprBtnTabCurrency, &m.sprBtnTabItem, &m.sprBtnTabGem})
    *p = ShopArt::TabButton(false);
  for (ui::Picture* p : {&m.sprBtnTabGunClick, &m.sprBtnTabCharacterClick, &m.sprBtnTabCurrencyClick,
                         &m.sprBtnTabItemClick, &m.sprBtnTabGemClick})
    *p = ShopArt::TabButton(true);
}

// ---- guns ----

void BuildGunTab(Object& content, ShopUIManager& m) {
  Object& tab = TabPanel(content, "TabGun", "SHOP_GUN");
  m.tabGun = &tab;
  // Set before the list below, whose buttons are made with sprBtn as their first picture.
  m.sprBtn = ShopArt::ItemButton(false);
  m.sprBtnClick = ShopArt::ItemButton(true);
  const struct {
    const char* name;
    const char* info;
  } texts[] = {
      {"H+ 重机枪", "射速更快、伤害更高的加强版重机枪，压制成群的敌人。"},
      {"S+ 散弹枪", "一次喷出更多弹丸，近距离几乎无人能挡。"},
      {"F+ 火焰枪", "更长更猛的烈焰，持续灼烧面前的一切。"},
      {"L+ 激光枪", "更粗的激光束，一击贯穿整排敌人。"},
      {"C+ 追踪导弹", "更大威力的追踪导弹，自动锁定最近的目标。"},
  };
  Object& list = ui::MakeElement(tab, "GunList").object();
  At(list, {0, 0.5f}, {290, -10}, {540, 760});
  for (int i = 0; i < 5; ++i) {
    // texts[] and kPlusGuns must keep the same order, H, S, F, L, C. Item id i + 1 ties them
    // together: the third row, id 3, takes the F+ text and the picture of the F gun's base id.
    const S::PlusGun& gun = S::kPlusGuns[i];
    ui::Button& item = ui::MakeButton(list, "ShopGun" + std::to_string(i + 1), m.sprBtn);
    // Rows are 136 high and 152 apart, which leaves 16 between them; the fifth sits at -678,
    // inside the list's height of 760. A sixth would need a taller list or smaller steps.
    At(item.object(), {0.5f, 1}, {0, -70.0f - 152.0f * i}, {520, 136});
    ShopUIManager::ItemGun entry;
    entry.gunID = i + 1;
    entry.gunName = texts[i].name;
    entry.stringInfoGuns = texts[i].info;
    entry.imgButtonGun = item.object().GetComponent<ui::Image>();
    entry.imgGun =
        &Art(item.object(), "Gun", HudArt::Gun(gun.baseGunID, true), {0, 0.5f}, {130, 0}, {210, 105});
    entry.imgGun->color = m.invisibleColor;
    entry.sprSkill = HudArt::Gun(gun.baseGunID, true);
    At(Label(item.object(), "Name", texts[i].name, 40).object(), {1, 0.5f}, {-150, 0}, {270, 60});
    entry.objOwned =
        &Art(item.object(), "Owned", ShopArt::OwnedTick(), {1, 1}, {-24, -24}, {52, 52}).object();
    const int id = entry.gunID;
    item.onClick.AddListener([&m, id] { m.SetGun(id); });
    // The vector stores a copy, so every field must be filled in before this line. For the same
    // reason the listener above holds the id and not a reference to entry.
    m.guns.push_back(entry);
  }

  Object& info = ui::MakeElement(tab, "GunInfo").object();
  At(info, {0.62f, 0.5f}, {0, -10}, {1080, 760});
  homeui::PopIn(info, "SHOP_GUN_INFO", {0.9f, 0.9f}, kTweenSeconds);
  ui::Image& glow = Art(info, "Glow", ShopArt::Glow(), {0.5f, 0.5f}, {0, 150}, {720, 460});
  m.spineEffectGuns = &glow.object();
  engine::TweenManager& tweens = info.scene().tweens();
  // The tweens below keep this reference and test it at each step, so a step that runs after the
  // glow object is gone does nothing.
  engine::ObjectRef ref = glow.object().ref();
  auto glowTo = [ref](float s, float alpha) {
    if (!ref) return;
    ref->transform().SetLocalScale({s, s});
    if (auto* image = ref->GetComponent<ui::Image>()) image->color = {1, 1, 1, alpha};
  };
  tweens
      .AddNamed(
          glow.object(), m.spineEffectGuns_Start, 0.52f, [glowTo](float t) { glowTo(0.6f + 0.4f * t, t); },
          engine::Ease::OutQuad)
      .SetRealTime();
  // The loop begins at scale 1 and full alpha, just where the start tween ends, so passing from
  // one to the other shows no jump. At t = 1 it reaches scale 1.06 and alpha 0.7. Real time keeps
  // it moving whatever the game's time scale is.
  tweens
      .AddNamed(
          glow.object(), m.spineEffectGuns_Loop, 1.2f,
          [glowTo](float t) { glowTo(1 + 0.06f * t, 1 - 0.3f * t); }, engine::Ease::InOutSine)
      .SetLoops(-1, true)
      .SetRealTime();
  // Fades from alpha 1 to 0 at scale 1. If it begins while the loop is at another point, the glow
  // first jumps to those values.
  tweens.AddNamed(glow.object(), m.spineEffectGuns_End, 0.3f, [glowTo](float t) { glowTo(1, 1 - t); })
      .SetRealTime();
  m.imgGun = &Art(info, "Gun", HudArt::Gun(9, true), {0.5f, 0.5f}, {0, 150}, {620, 310});
  // The name, description and price are built empty and reached through m, as they depend on the
  // gun that is selected.
  m.textGunName = &Label(info, "GunName", "", 64, Palette::textGold);
  At(m.textGunName->object(), {0.5f, 1}, {0, -40}, {900, 80});
  m.imgSkillGun = &Art(info, "SkillGun", HudArt::Gun(9, true), {0, 0.5f}, {140, -150}, {150, 75});
  m.textInfoGun = &Label(info, "InfoGun", "", 38);
  m.textInfoGun->wrap = true;  // the longest description takes two lines
  At(m.textInfoGun->object(), {0.5f, 0.5f}, {80, -150}, {780, 120});
  m.btnBuyGunPlus =
      &PriceButton(info, "BuyGunPlus", HudArt::Gem(), "", &m.textPriceItemGun, {0, -300}, {380, 110});
}

// ---- characters ----

void BuildCharacterTab(Object& content, ShopUIManager& m) {
  Object& tab = TabPanel(content, "TabCharacter", "SHOP_CHARACTER_2");
  m.tabCharacter = &tab;
  const struct {
    const char* name;
    const char* skill;
    float hp, damage, speed;
  } looks[] = {
      {"美伊", "能量弹：放慢时间射出能量弹，炸开后留下持续伤害的能量场。", 7, 8, 8},
      {"戈登", "钢铁意志：一段时间内刀枪不入，技能升级后还能回复生命。", 10, 6, 6},
      {"希雅", "即将推出，尽请期待！", 8, 7, 9},
  };
  // The icons hang on the tab and the figures and stats on this child, so the detail part can pop
  // in by its own tween while the icons stay still.
  Object& detail = ui::MakeElement(tab, "CharacterInfo").Stretch().object();
  homeui::PopIn(detail, "SHOP_CHARACTER", {0.92f, 0.92f}, kTweenSeconds);
  engine::TweenManager& tweens = tab.scene().tweens();
  for (int i = 0; i < 3; ++i) {
    const int id = i + 1;
    ShopUIManager::Character c;
    // Ids run from 1 to 3 and also pick the avatar and skill pictures, so the order of looks[]
    // must follow CharacterID.
    c.characterID = static_cast<ShopUIManager::CharacterID>(id);
    c.characterName = looks[i].name;
    c.informationSkill = looks[i].skill;
    c.baseHP = looks[i].hp;
    c.baseDamage = looks[i].damage;
    c.baseSpeed = looks[i].speed;
    c.sprSkill = HudArt::SkillButton(id, HudArt::State::Normal);
    ui::Button& icon = ui::MakeButton(tab, "ShopCharacter" + std::to_string(id), HudArt::Avatar(id));
    At(icon.object(), {0, 0.5f}, {150, 250.0f - 250.0f * i}, {210, 210});
    c.imgIconCharacter = icon.object().GetComponent<ui::Image>();
    c.imgIconCharacter->color = m.invisibleColor2;
    icon.onClick.AddListener([&m, id] { m.SelectCharacter(id); });
    c.objOwned = &Art(icon.object(), "Owned", ShopArt::OwnedTick(), {1, 1}, {-16, -16}, {56, 56}).object();
    c.skeletonCharArt =
        &Art(detail, "Art" + std::to_string(id), ShopArt::Glow(), {0.42f, 0.5f}, {0, 0}, {620, 620}).object();
    ui::Image& figure =
        Art(detail, "Figure" + std::to_string(id), HudArt::Avatar(id), {0.42f, 0.5f}, {0, 0}, {440, 440});
    c.skeletonCharInGame = &figure.object();
    engine::ObjectRef ref = figure.object().ref();
    // The tween's name ends in the index 0 to 2, while the object names end in the id 1 to 3: the
    // first character's Figure1 plays animWin + "0". Code that starts or stops it must use the
    // index.
    tweens
        .AddNamed(
            figure.object(), m.animWin + std::to_string(i), 0.3f,
            [ref](float t) {
              // A slight stretch stands in for an idle animation: at t = 1 the figure is 0.98 wide
              // and 1.04 high.
              if (ref) ref->transform().SetLocalScale({1 - 0.02f * t, 1 + 0.04f * t});
            },
            engine::Ease::InOutSine)
        .SetLoops(-1, true)
        .SetRealTime();
    // The three characters' glows and figures are stacked on one spot, so all start hidden and
    // only the selected one's should be shown.
    c.skeletonCharArt->SetActive(false);
    c.skeletonCharInGame->SetActive(false);
    m.characters.push_back(c);
  }
  // The right column: name, skill, stat bars and the buy button.
  Object& stats = ui::MakeElement(detail, "Stats").object();
  At(stats, {1, 0.5f}, {-330, -10}, {620, 740});
  m.textCharacterName = &Label(stats, "CharacterName", "", 64, Palette::textGold);
  At(m.textCharacterName->object(), {0.5f, 1}, {0, -50}, {600, 80});
  m.imgSkillCharacter = &Art(stats, "SkillCharacter", HudArt::SkillButton(1, HudArt::State::Normal), {0, 1},
                             {60, -180}, {100, 100});
  m.textInfoSkill = &Label(stats, "InfoSkill", "", 32);
  m.textInfoSkill->wrap = true;
  m.textInfoSkill->alignment = engine::TextAlign::Left;
  At(m.textInfoSkill->object(), {0, 1}, {370, -180}, {480, 150});
  const char* names[] = {"生命", "伤害", "速度"};
  // Pointers to the manager's fields let one loop fill all three. They must stay in the order of
  // names[], or a bar would stand beside the wrong label.
  ui::Slider** bars[] = {&m.sliderHP, &m.sliderDamage, &m.sliderSpeed};
  for (int i = 0; i < 3; ++i) {
    const float y = 10.0f - 80.0f * i;
    At(Label(stats, std::string("Stat") + std::to_string(i), names[i], 38).object(), {0, 0.5f}, {60, y},
       {110, 60});
    ui::Slider& bar = ui::MakeSlider(
        stats, std::string("Bar") + std::to_string(i), ui::Picture::Of(ui::Shape::Rounded(Palette::ink, 14)),
        ui::Picture::Of(ui::Shape::Rounded(Palette::health, 14).Gradient(Palette::fireYellow)), ui::Picture{},
        {0, 0});
    // The bars only display a value, so the player must not be able to drag them.
    bar.interactable = false;
    // The base stats in looks[] are on this scale of 10, so a health of 7 fills 70 percent of the
    // bar; a higher stat needs a higher maximum.
    bar.maxValue = 10;
    At(bar.object(), {0, 0.5f}, {370, y}, {440, 32});
    *bars[i] = &bar;
  }
  m.btnBuyCharacter =
      &PriceButton(stats, "BuyCharacter", HudArt::Gem(), "", &m.textPriceCharacter, {0, 0}, {380, 110});
  // PriceButton anchors to the centre of its parent, so the button is moved to the bottom edge
  // afterwards. The size must match the one passed above, from which the label's width was worked
  // out.
  At(m.btnBuyCharacter->object(), {0.5f, 0}, {0, 80}, {380, 110});
}

// ---- coins, items, gems ----

void BuildCurrencyTab(Object& content, ShopUIManager& m) {
  Object& tab = TabPanel(content, "TabCurrency", "SHOP_CURRENCY");
  m.tabCurrency = &tab;
  ui::Text* piece = nullptr;
  // This card's price is written at once from its constant; the next three are built with an empty
  // price and give their labels to the manager. The coin amounts on the cards are plain text, so
  // they must be changed together with kCoinsPiece and its neighbours.
  OnPress(Card(tab, "PieceOfCoins", -660, ShopArt::CoinPile(1), "5000 金币", "BuyPieceOfCoins", HudArt::Gem(),
               std::to_string(S::kPieceOfCoins.gems), &piece),
          &S::PurchasePieceOfCoins);
  OnPress(Card(tab, "FistfulOfCoins", -220, ShopArt::CoinPile(2), "10000 金币", "BuyFistfulOfCoins",
               HudArt::Gem(), "", &m.textPriceFistfulOfCoin),
          &S::PurchaseFistfulOfCoins);
  OnPress(Card(tab, "PileOfCoins", 220, ShopArt::CoinPile(3), "30000 金币", "BuyPileOfCoins", HudArt::Gem(),
               "", &m.textPricePileOfCoin),
          &S::PurchasePileOfCoins);
  OnPress(Card(tab, "BagOfCoins", 660, ShopArt::CoinPile(4), "100000 金币", "BuyBagOfCoins", HudArt::Gem(),
               "", &m.textPriceBagOfCoin),
          &S::PurchaseBagOfCoins);
}

// This tab holds only a notice and no goods; potions and grenades are sold on the gem tab.
void BuildItemTab(Object& content, ShopUIManager& m) {
  Object& tab = TabPanel(content, "TabItem", "SHOP_ITEM");
  m.tabItem = &tab;
  Art(tab, "Emblem", HomeArt::ComingSoon(), {0.5f, 0.5f}, {0, 60}, {240, 240});
  At(Label(tab, "Soon", ShopManager::kComingSoon, 56).object(), {0.5f, 0.5f}, {0, -140}, {1200, 90});
}

void BuildGemTab(Object& content, ShopUIManager& m) {
  Object& tab = TabPanel(content, "TabGem", "SHOP_GEM");
  m.tabGem = &tab;
  // The button shows a text instead of a price, and pressing it only asks for the video; the gems
  // come later, when ShopManager receives the result. The 10 here, like the x3 on the packs,
  // repeats a ShopManager constant and must change with it.
  OnPress(Card(tab, "GemShard", -440, ShopArt::GemStack(1), "10 钻石", "WatchGemShard", HudArt::Video(),
               "免费", nullptr),
          &S::PurchaseGemShards);
  OnPress(Card(tab, "HpPotions", 0, ShopArt::PotionPack(), "生命药水 x3", "BuyHpPotions", HudArt::Gem(),
               std::to_string(S::kHpPotions.gems), nullptr),
          &S::PurchaseHpPotionsEffiency);
  OnPress(Card(tab, "GrenadeBag", 440, ShopArt::GrenadeBag(), "手榴弹 x3", "BuyGrenadeBag", HudArt::Gem(),
               std::to_string(S::kGrenadeBag.gems), nullptr),
          &S::PurchaseGrenadeBag);
}

void FollowHomeScreen(HomeScreenManager& home, ShopUIManager& shop) {
  using Screen = HomeScreenManager::SCREEN;
  // Both callbacks hold their objects by reference and are not removed here, so the shop must last
  // as long as the home screen can call them.
  home.onScreenOpened.push_back([&home, &shop](Screen screen) {
    if (screen != Screen::Shop) return;
    if (shop.isOpen())
      shop.ShowPanelItemShop(home.shopTab());  // the coin or gem shortcut while the shop is up
    else
      shop.OpenShop(home.shopTab());
    // A gun id of 0 means none was asked for. This comes after the tab is shown, so the requested
    // gun is the last selection made.
    if (home.shopGun() > 0) shop.SetGun(home.shopGun());
  });
  home.onScreenClosed.push_back([&shop](Screen screen) {
    if (screen != Screen::Shop) return;
    shop.HidePanelItemShop();
    // Tab ids start at 1, so 0 leaves no tab marked as current after closing.
    shop.currentIndexTab = 0;
  });
}

}  // namespace

ShopUIManager& ShopPanel::Build(Object& panel, HomeScreenManager& home) {
  ShopUIManager* made = nullptr;
  // The callback must have run by the time this call returns, since made is set inside it and used
  // right after.
  panel.scene().Build("ShopUIManager", &panel, [&](Object& holder) {
    ui::RectOf(holder).Stretch();
    ShopUIManager& m = holder.AddComponent<ShopUIManager>();
    made = &m;
    homeui::PanelBack(holder, "Back");
    BuildTabBar(holder, m);
    Object& content = ui::MakeElement(holder, "Tabs").object();
    // The tabs' area: under the tab bar, inside the panel's margin.
    ui::RectTransform& rect = ui::RectOf(content).Stretch();
    // On a stretched rect these are reductions: 60 in width and 170 in height. With a centred
    // pivot, the shift of 55 down leaves 85 + 55 = 140 at the top for the tab bar, 30 at the
    // bottom and 30 on each side.
    rect.sizeDelta = {-60, -170};
    rect.SetAnchoredPosition({0, -55});
    BuildGunTab(content, m);
    BuildCharacterTab(content, m);
    BuildCurrencyTab(content, m);
    BuildItemTab(content, m);
    BuildGemTab(content, m);
  });
  // Hooked up only after all the tabs exist, so an opened callback cannot reach a half-built shop.
  FollowHomeScreen(home, *made);
  return *made;
}

}  // namespace game
