#include "game/autoplay/Campaign.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/autoplay/PilotThumbs.h"
#include "game/autoplay/RunReport.h"
#include "game/base/SceneNames.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/LevelManager.h"
#include "game/home/LoadoutManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {

// Ticks (1/60 s) a screen is looked at before its first touch (its tweens
// bring it in), and between two taps (a popup or panel answers the last).
constexpr long kSettle = 60;
constexpr long kTapSpacing = 45;
// Taps on the best open level that may open nothing before it counts as not there yet.
constexpr int kLevelTries = 3;
// The last level of every mode.
constexpr int kLastLevel = 15;
constexpr const char* kModeButtons[] = {"Normal", "Hard", "Hell"};
constexpr auto FindNamed = PilotThumbs::FindNamed;
constexpr auto Usable = PilotThumbs::Usable;

bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

template <typename Visit>
void ForEachNamed(engine::Object& root, std::string_view name, Visit visit) {
  if (root.name() == name) visit(root);
  for (engine::Object* child : root.children()) ForEachNamed(*child, name, visit);
}

// True when the map page holding `button` shows its lock.
bool PageLocked(const engine::Object& button) {
  for (const engine::Object* o = button.parent(); o; o = o->parent())
    if (const auto* page = o->GetComponent<LevelManager>()) return Shown(page->objLock);
  return false;
}

const engine::ui::Text* PriceText(engine::Object& refill) {
  engine::Object* price = FindNamed(refill, "Price");
  return price ? price->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

Campaign::Campaign(engine::Runtime& runtime, PilotThumbs& thumbs, int mode)
    : runtime_(runtime),
      thumbs_(thumbs),
      mode_(mode >= 1 && mode <= 3 ? mode : 1),
      errands_(runtime, [this](engine::Object* control) { return TapNow(control); }) {}

void Campaign::Drive(long tick) {
  tick_ = tick;
  if (over_) return;
  engine::Scene* scene = runtime_.scenes().active();
  if (!scene) return;
  const UIGameScreenManager* hud = UIGameScreenManager::current;
  const bool inLevel = hud && &hud->scene() == scene && GameScreenManager::current &&
                       &GameScreenManager::current->scene() == scene;
  LoadoutManager* loadout = LoadoutManager::current;
  if (loadout && Shown(loadout->loadout) && &loadout->object().scene() == scene)
    return DriveLoadout(*loadout->loadout);
  // A screen is new once another one was shown in between: a later loadout,
  // result or home screen may be built at the address of the one before it.
  screen_ = nullptr;
  if (inLevel) return DriveResult();
  resultOf_ = nullptr;
  const bool atHome = HomeScreenManager::current && &HomeScreenManager::current->scene() == scene;
  if (!atHome) home_ = nullptr;
  if (scene->buildIndex() == SceneNames::kStory) return DriveStory(*scene);
  if (atHome) DriveHome(*scene);
}

bool Campaign::TapNow(engine::Object* control) {
  if (!Usable(control) || tick_ - lastTap_ < kTapSpacing) return false;
  if (!thumbs_.Tap(*control)) return false;
  lastTap_ = tick_;
  return true;
}

int Campaign::CoinsShown() const {
  if (HomeScreenManager::current && Shown(&HomeScreenManager::current->object()))
    return HomeErrands::CoinsShown();
  if (GameScreenManager::current) return HomeErrands::NumberOf(GameScreenManager::current->textCoin);
  return -1;
}

void Campaign::DriveStory(engine::Scene& scene) { TapNow(scene.Find("Skip")); }

void Campaign::DriveHome(engine::Scene& scene) {
  HomeScreenManager& home = *HomeScreenManager::current;
  if (&home.object() != home_) {
    home_ = &home.object();
    homeSince_ = tick_;
    visit_ = Visit::Collect;
    wish_ = mode_;
    wishTapped_ = -1;
    errands_.Begin(tick_);
  }
  if (tick_ - homeSince_ < kSettle) return;
  switch (visit_) {
    case Visit::Collect:
      if (errands_.Collect(tick_)) visit_ = Visit::Mode;
      return;
    case Visit::Mode:
      if (home.currentScreen == HomeScreenManager::SCREEN::Home && ChooseMode(scene)) visit_ = Visit::Peek;
      return;
    case Visit::Upgrade:
      if (errands_.Upgrade(tick_, reserve_)) visit_ = Visit::Play;
      return;
    case Visit::Peek:
    case Visit::Play:
      if (home.currentScreen == HomeScreenManager::SCREEN::Home) TapBestLevel(scene);
      return;
  }
}

bool Campaign::ChooseMode(engine::Scene& scene) {
  // The mode shown is the one whose button is not dimmed.
  engine::Object* button = scene.Find(kModeButtons[wish_ - 1]);
  const auto* image = button ? button->GetComponent<engine::ui::Image>() : nullptr;
  if (image && image->color.r > 0.9f) {
    modePlaying_ = wish_;
    return true;
  }
  if (wishTapped_ < 0) {
    if (TapNow(button)) wishTapped_ = tick_;
  } else if (tick_ - wishTapped_ >= kSettle && wish_ > 1) {
    // Refused ("you must clear 1-5 of the mode below"): the mode below opens it.
    --wish_;
    wishTapped_ = -1;
  }
  return false;
}

void Campaign::TapBestLevel(engine::Scene& scene) {
  // The best open level: the last level button that answers a tap on a map page without its lock.
  engine::Object* best = nullptr;
  for (int level = kLastLevel; level >= 1 && !best; --level) {
    engine::Object* button = scene.Find("Level" + std::to_string(level));
    if (Usable(button) && !PageLocked(*button)) best = button;
  }
  if (!best) return;
  // On another page of the map: turn the page towards it.
  engine::Vec2 at;
  const auto* renderer = runtime_.Service<engine::Renderer>();
  const float width = renderer ? static_cast<float>(renderer->width()) : 1280.0f;
  if (PilotThumbs::ScreenCentre(*best, at) && (at.x < 0 || at.x > width)) {
    TapNow(scene.Find(at.x < 0 ? "PagePrevious" : "PageNext"));
    return;
  }
  if (!TapNow(best)) return;
  if (visit_ == Visit::Play) errands_.NoteFreeGift();
  // A level that opens nothing after a few taps is not in the game yet.
  if (++levelTaps_ > kLevelTries) {
    over_ = true;
    ending_ = "coming soon";
  }
}

int Campaign::RefillPrices(engine::Object& loadout) const {
  int total = 0;
  ForEachNamed(loadout, "Refill", [&](engine::Object& refill) {
    engine::Object* row = refill.parent();
    if (!Usable(&refill) || Shown(FindNamed(refill, "Full")) || (row && Shown(FindNamed(*row, "Lock"))))
      return;
    total += std::max(0, HomeErrands::NumberOf(PriceText(refill)));
  });
  return total;
}

void Campaign::DriveLoadout(engine::Object& loadout) {
  if (&loadout != screen_) {
    screen_ = &loadout;
    screenSince_ = tick_;
    refillsTried_ = 0;
  }
  levelTaps_ = 0;
  if (tick_ - screenSince_ < kSettle) return;
  // The first look from home: what the refills will cost, then back to the inventory.
  HomeScreenManager* home = HomeScreenManager::current;
  if (visit_ == Visit::Peek && home && &home->scene() == &loadout.scene()) {
    reserve_ = RefillPrices(loadout);
    if (TapNow(home->btnBack)) {
      visit_ = Visit::Upgrade;
      screen_ = nullptr;
    }
    return;
  }
  // Each owned special gun's refill once, when its magazine is not full and the coins shown pay for it.
  int index = 0;
  bool tapped = false;
  ForEachNamed(loadout, "Refill", [&](engine::Object& refill) {
    if (tapped || index++ < refillsTried_) return;
    ++refillsTried_;
    engine::Object* row = refill.parent();
    if (!Usable(&refill) || Shown(FindNamed(refill, "Full")) || (row && Shown(FindNamed(*row, "Lock"))))
      return;
    const int cost = HomeErrands::NumberOf(PriceText(refill));
    if (cost > 0 && CoinsShown() >= cost && TapNow(&refill)) {
      tapped = true;
      const std::string gun = row ? row->name() : std::string();
      errands_.Bought("refill of gun " + (gun.rfind("Special", 0) == 0 ? gun.substr(7) : gun), cost);
    }
  });
  if (tapped || index > refillsTried_) return;
  TapNow(FindNamed(loadout, "Play"));
}

void Campaign::DriveResult() {
  UIGameScreenManager& hud = *UIGameScreenManager::current;
  if (!hud.isResultFinished()) return;
  if (resultOf_ != &hud) {
    resultOf_ = &hud;
    resultSince_ = tick_;
    resultTaps_ = 0;
    levels_.push_back(RunReport::Level(runtime_));
    // What the level left in the wallet, and when: the economy's measure.
    levels_.back()["coins_held"] = CacheGame::bound() ? nlohmann::ordered_json(CacheGame::GetTotalCoins())
                                                      : nlohmann::ordered_json(nullptr);
    levels_.back()["game_seconds"] = runtime_.time().realtimeSinceStartup();
    const bool won = GameContext::isMissionComplete;
    if (won && !GameContext::isSceneIntro && GameContext::numHard == mode_ &&
        levels_.back()["scene"] == SceneNames::LevelName(kLastLevel)) {
      over_ = true;
      ending_ = "last level won";
      return;
    }
  }
  if (tick_ - resultSince_ < kSettle) return;
  engine::Object* dialog = Shown(hud.objDialogVivctory) ? hud.objDialogVivctory : hud.objDialogDefeat;
  if (!Shown(dialog)) return;
  // Continue when the dialog offers it (and it took us on); home to open the
  // chosen mode, when the coins shown pay for the cheapest step the inventory
  // offered last time (and the refills the loadout asked for), or when the
  // free gift's count-down seen on the way out has run out.
  const int cheapest = errands_.CheapestStep();
  const bool homeWanted = GameContext::isMissionComplete && !GameContext::isSceneIntro &&
                          (modePlaying_ < mode_ || (cheapest >= 0 && CoinsShown() >= cheapest + reserve_) ||
                           errands_.FreeGiftDue());
  engine::Object* next = FindNamed(*dialog, "Continue");
  if (homeWanted || resultTaps_ >= 2 || !Usable(next)) next = FindNamed(*dialog, "Home");
  if (TapNow(next)) ++resultTaps_;
}

nlohmann::ordered_json Campaign::LevelsSoFar() const {
  nlohmann::ordered_json levels = levels_;
  const UIGameScreenManager* hud = UIGameScreenManager::current;
  engine::Scene* scene = runtime_.scenes().active();
  if (hud && scene && &hud->scene() == scene && resultOf_ != hud && GameScreenManager::current &&
      &GameScreenManager::current->scene() == scene)
    levels.push_back(RunReport::Level(runtime_));
  return levels;
}

}  // namespace game
