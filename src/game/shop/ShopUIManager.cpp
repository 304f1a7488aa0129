/*
 * Runs the shop's tabs, the gun and character detail views, and the prices and marks that follow
 * what is owned. Awake fills the table behind TabOf, so it has to run before a tab can open.
 * OpenShop and ShowPanelItemShop both open through OpenTab, and HidePanelItemShop closes whichever
 * tab currentIndexTab names. Selecting a gun or character replaces the buy button's listener,
 * which calls ShopManager; after a payment ShopManager calls back to refresh the label and marks.
 * Ownership is read anew from the store and GameContext, not kept here.
 */
#include "game/shop/ShopUIManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

// A stat bar rises by this much a frame until it shows the character's value.
constexpr float kBarStep = 0.5f;

// This and the three setters below skip a null target, so a scene may leave out a widget that is
// written through them.
void SetShown(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetPicture(engine::ui::Image* image, const engine::ui::Picture& picture) {
  if (image) image->picture = picture;
}

void SetTint(engine::ui::Image* image, engine::Color color) {
  if (image) image->color = color;
}

bool Owned(const char* key) { return CacheGame::bound() && CacheGame::store().GetInt(key) == 1; }

// The store key that marks character 2 or 3 owned (character 1 is always owned).
const char* CharacterKey(int charID) {
  // Null means no key to check: SetUnlockCharacter then shows the mark as owned, while
  // SetPriceBtnCharacter leaves the label alone.
  return charID == 2 ? ProgressKeys::CharGordonUnlock : charID == 3 ? ShopUIManager::kCharSiaUnlock : nullptr;
}

}  // namespace

void ShopUIManager::OnDestroy() {
  // A newer instance may already have put itself here in its Awake; it must stay reachable.
  if (current == this) current = nullptr;
}

// Everything is ready at waking: the home screen may open the shop on its
// first frame, before this component's first update.
void ShopUIManager::Awake() {
  current = this;
  // Row n - 1 is tab n. Panels and buttons are copied as pointers and must be set before waking,
  // while the pictures are held by address and may change later. A null second tween is skipped by
  // the loops that play them.
  tabs_ = {
      {tabGun, imgBtnTabGun, &sprBtnTabGun, &sprBtnTabGunClick, {"SHOP_GUN_INFO", "SHOP_GUN"}, "Gun"},
      {tabCharacter,
       imgBtnTabCharacter,
       &sprBtnTabCharacter,
       &sprBtnTabCharacterClick,
       {"SHOP_CHARACTER", "SHOP_CHARACTER_2"},
       "Character"},
      {tabCurrency,
       imgBtnCurrency,
       &sprBtnTabCurrency,
       &sprBtnTabCurrencyClick,
       {"SHOP_CURRENCY", nullptr},
       "Currency"},
      {tabItem, imgBtnItem, &sprBtnTabItem, &sprBtnTabItemClick, {"SHOP_ITEM", nullptr}, "Item"},
      {tabGem, imgBtnGem, &sprBtnTabGem, &sprBtnTabGemClick, {"SHOP_GEM", nullptr}, "Gem"},
  };
  SetGun(1);
  SetText(textPriceCharacter, std::to_string(ShopManager::kPriceGordon));
  SetText(textPriceFistfulOfCoin, std::to_string(ShopManager::kFistfulOfCoins.gems));
  SetText(textPricePileOfCoin, std::to_string(ShopManager::kPileOfCoins.gems));
  SetText(textPriceBagOfCoin, std::to_string(ShopManager::kBagOfCoins.gems));
  RefreshOwnedMarks();
}

const ShopUIManager::Tab* ShopUIManager::TabOf(int tab) const {
  return tab >= 1 && tab <= static_cast<int>(tabs_.size()) ? &tabs_[tab - 1] : nullptr;
}

// ---- tabs ----

void ShopUIManager::OpenShop(int tabIndex) {
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  currentIndexTab = tabIndex;
  if (!TabOf(tabIndex)) return;
  RefreshOwnedMarks();
  OpenTab(tabIndex);
  FirebaseLogger::LogEventShop(TabOf(tabIndex)->analytics);
}

void ShopUIManager::OpenTab(int tab) {
  const Tab* t = TabOf(tab);
  if (!t) return;
  // TabOf has limited the tab to 1 to 5, so slot 0 of the array stays unused. The new count voids
  // a deactivation still pending from an earlier closing.
  ++openings_[tab];
  SetShown(t->panel, true);
  engine::TweenManager& tweens = scene().tweens();
  for (const char* name : t->tweens)
    if (name) tweens.Restart(name);
  SetPicture(t->button, *t->selected);
  if (tab == 1 && spineEffectGuns) {
    // The glow starts, then loops 0.52 s later.
    tweens.Restart(spineEffectGuns_Start);
    // A loop left from an earlier opening would otherwise play over the start.
    tweens.Find(spineEffectGuns_Loop).Kill();
    // The empty setter makes this tween a plain timer, in real time so that it also runs over a
    // frozen level. The tab is checked again at its end, as the player may have moved on within
    // the 0.52 s.
    tweens.Value(*spineEffectGuns, 0, 1, kGlowLoopDelay, [](float) {}).SetRealTime().OnComplete([this] {
      if (currentIndexTab == 1) scene().tweens().Restart(spineEffectGuns_Loop);
    });
  }
  if (tab == 2) OpenCharacter();
}

void ShopUIManager::ShowPanelItemShop(int tab) {
  if (tab == 4) return OnTips();
  if (tab == currentIndexTab) return;
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  // Has to come before currentIndexTab changes, since that is how it knows which tab to close.
  HidePanelItemShop();
  currentIndexTab = tab;
  // Tab 0 stops here: the old tab is closing and isOpen turns false.
  if (!TabOf(tab)) return;
  OpenTab(tab);
  FirebaseLogger::LogEventShop(TabOf(tab)->analytics);
}

void ShopUIManager::HidePanelItemShop() {
  const Tab* t = TabOf(currentIndexTab);
  if (!t) return;
  engine::TweenManager& tweens = scene().tweens();
  for (const char* name : t->tweens)
    if (name) tweens.PlayBackwards(name);
  if (currentIndexTab == 1 && spineEffectGuns) {
    tweens.Pause(spineEffectGuns_Loop);
    tweens.Restart(spineEffectGuns_End);
  }
  SetPicture(t->button, *t->normal);
  if (!t->panel) return;
  // Suppose tab 1 is opened for the first time, closed, and reopened within 0.3 s: the timer holds
  // 1, the count is 2, and the panel stays active.
  const int tab = currentIndexTab, opening = openings_[tab];
  // The panel may be destroyed before the timer ends, so a reference that can be tested is kept
  // instead of the pointer.
  engine::ObjectRef ref = t->panel->ref();
  tweens.Value(*t->panel, 0, 1, kTabCloseSeconds, [](float) {})
      .SetRealTime()
      .OnComplete([this, ref, tab, opening] {
        if (ref && openings_[tab] == opening) ref->SetActive(false);
      });
}

void ShopUIManager::OnTips() {
  if (ShopManager::current) ShopManager::current->ComingSoon();
}

// ---- guns ----

void ShopUIManager::SetGun(int gunID) {
  auto it = std::find_if(guns.begin(), guns.end(), [gunID](const ItemGun& g) { return g.gunID == gunID; });
  if (it == guns.end()) return;
  // The old item is dimmed before the new one is lit. On waking both can be the same item, and
  // this order leaves it looking selected.
  if (currentGungID >= 0 && currentGungID < static_cast<int>(guns.size())) {
    ItemGun& previous = guns[currentGungID];
    SetPicture(previous.imgButtonGun, sprBtn);
    SetTint(previous.imgGun, invisibleColor);
  }
  currentGungID = static_cast<int>(it - guns.begin());
  // currentGungID is a position, the price goes by item number: position 2 asks for item 3. The
  // owned marks use gunID instead, so each gunID must be its position plus 1.
  SetPriceItemGun(currentGungID + 1);
  SetPicture(it->imgButtonGun, sprBtnClick);
  SetTint(it->imgGun, {1, 1, 1, 1});
  if (imgGun && it->imgGun) imgGun->picture = it->imgGun->picture;
  SetPicture(imgSkillGun, it->sprSkill);
  SetText(textInfoGun, it->stringInfoGuns);
  SetText(textGunName, it->gunName);
  scene().tweens().Restart("SHOP_GUN_INFO");
}

void ShopUIManager::SetPriceItemGun(int itemID) {
  // Dropped first so that selections don't pile up purchases on one button; an owned gun leaves it
  // with no listener.
  if (btnBuyGunPlus) btnBuyGunPlus->onClick.RemoveAllListeners();
  const ShopManager::PlusGun* gun = ShopManager::PlusGunOfItem(itemID);
  if (!gun) return;
  if (ShopManager::IsPlusGunOwned(itemID)) return SetText(textPriceItemGun, kUnlocked);
  SetText(textPriceItemGun, std::to_string(gun->gems));
  if (btnBuyGunPlus)
    btnBuyGunPlus->onClick.AddListener([itemID] {
      if (ShopManager::current) ShopManager::current->PurchaseGunPlus(itemID);
    });
}

void ShopUIManager::SetTextPriceUnlocked() {
  SetText(textPriceItemGun, kUnlocked);
  if (btnBuyGunPlus) btnBuyGunPlus->onClick.RemoveAllListeners();
  RefreshOwnedMarks();
}

// ---- characters ----

void ShopUIManager::OpenCharacter() {
  // Only the first opening picks a character; later ones keep the one last selected.
  if (currentCharacterID != 0 || characters.empty()) return;
  currentCharacterID = static_cast<int>(characters[0].characterID);
  currentIndexPlayer = 0;
  ShowCharacter(0);
}

void ShopUIManager::SelectCharacter(int charID) {
  if (charID == currentCharacterID) return;
  if (currentCharacterID != 0) HideCharacter(currentIndexPlayer);
  auto it = std::find_if(characters.begin(), characters.end(),
                         [charID](const Character& c) { return static_cast<int>(c.characterID) == charID; });
  if (it == characters.end()) return;
  currentIndexPlayer = static_cast<int>(it - characters.begin());
  currentCharacterID = charID;
  GameContext::currentPlayerIDToTry = charID;
  scene().tweens().Restart("SHOP_CHARACTER");
  ShowCharacter(currentIndexPlayer);
}

void ShopUIManager::HideCharacter(int position) {
  if (position < 0 || position >= static_cast<int>(characters.size())) return;
  Character& c = characters[position];
  SetShown(c.skeletonCharInGame, false);
  SetShown(c.skeletonCharArt, false);
  SetTint(c.imgIconCharacter, invisibleColor2);
}

void ShopUIManager::ShowCharacter(int position) {
  // The position isn't checked here; both callers pass one they know to be in the list.
  Character& c = characters[position];
  StartRoutine("RaiseBars", RaiseBars(c.baseHP, c.baseDamage, c.baseSpeed));
  SetPriceBtnCharacter(static_cast<int>(c.characterID));
  SetPicture(imgSkillCharacter, c.sprSkill);
  SetText(textCharacterName, c.characterName);
  SetTint(c.imgIconCharacter, {1, 1, 1, 1});
  SetText(textInfoSkill, c.informationSkill);
  SetShown(c.skeletonCharArt, true);
  SetShown(c.skeletonCharInGame, true);
  // The figure runs in place while it is shown (its animation `animWin`, looped).
  scene().tweens().Restart(animWin + std::to_string(position));
}

void ShopUIManager::Raise(engine::ui::Slider* bar, float target, bool& moving) {
  if (!bar) return;
  // A target above the slider's maximum is cut to it, so the climb has an end the bar can reach.
  // The last step is shortened to land on the goal: 1.2 is reached as 0.5, 1.0, 1.2.
  const float goal = std::min(target, bar->maxValue);
  if (bar->value() >= goal) return;
  bar->SetValue(std::min(goal, bar->value() + kBarStep));
  moving = true;
}

// The bars start at 0 and climb a step a frame (real frames: the shop may be
// over a frozen level).
engine::Routine ShopUIManager::RaiseBars(float hp, float damage, float speed) {
  for (engine::ui::Slider* bar : {sliderHP, sliderDamage, sliderSpeed})
    if (bar) bar->SetValue(0);
  // Goes on until a pass in which no bar moved. With a highest goal of 2, four passes raise it and
  // the fifth ends the routine.
  for (bool moving = true; moving;) {
    moving = false;
    Raise(sliderHP, hp, moving);
    Raise(sliderDamage, damage, moving);
    Raise(sliderSpeed, speed, moving);
    co_await engine::NextTick{};
  }
}

void ShopUIManager::SetPriceBtnCharacter(int charID) {
  if (btnBuyCharacter) btnBuyCharacter->onClick.RemoveAllListeners();
  if (charID == 1) return SetText(textPriceCharacter, kUnlocked);
  const char* key = CharacterKey(charID);
  if (!key) return;
  if (Owned(key)) {
    SetText(textPriceCharacter, kUnlocked);
    SetUnlockCharacter(charID);
    return;
  }
  SetText(textPriceCharacter, std::to_string(ShopManager::kPriceGordon));
  if (btnBuyCharacter)
    btnBuyCharacter->onClick.AddListener([charID] {
      if (!ShopManager::current) return;
      // CharacterKey has let only 2 and 3 come this far, so anything but 2 is Sia.
      charID == 2 ? ShopManager::current->PurchaseCharacterGordon()
                  : ShopManager::current->PurchaseCharacterSia();
    });
}

void ShopUIManager::SetUnlockCharacter(int charID) {
  for (Character& c : characters) {
    if (static_cast<int>(c.characterID) != charID) continue;
    const char* key = CharacterKey(charID);
    SetShown(c.objOwned, !key || Owned(key));
  }
}

void ShopUIManager::RefreshOwnedMarks() {
  // Gun marks come from the GameContext flags, character marks from the store, so a purchase must
  // write these before calling for a refresh.
  for (const ItemGun& g : guns) SetShown(g.objOwned, ShopManager::IsPlusGunOwned(g.gunID));
  for (const Character& c : characters) SetUnlockCharacter(static_cast<int>(c.characterID));
}

}  // namespace game
