#include "game/autoplay/Campaign.h"

#include <charconv>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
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

// A counter's figure ("1,250" or "1250"); -1 when it shows none.
int NumberOf(const engine::ui::Text* text) {
  if (!text) return -1;
  std::string digits;
  for (char c : text->text)
    if (c >= '0' && c <= '9') digits += c;
  int value = -1;
  if (digits.empty() ||
      std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
    return -1;
  return value;
}

}  // namespace

Campaign::Campaign(engine::Runtime& runtime, PilotThumbs& thumbs, int mode)
    : runtime_(runtime), thumbs_(thumbs), mode_(mode) {}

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
  if (inLevel) return DriveResult();
  resultOf_ = nullptr;
  if (scene->buildIndex() == SceneNames::kStory) return DriveStory(*scene);
  if (HomeScreenManager::current && &HomeScreenManager::current->scene() == scene) DriveHome(*scene);
}

bool Campaign::TapNow(engine::Object* control) {
  if (!Usable(control) || tick_ - lastTap_ < kTapSpacing) return false;
  if (!thumbs_.Tap(*control)) return false;
  lastTap_ = tick_;
  return true;
}

int Campaign::CoinsShown() const {
  if (HomeScreenManager::current && Shown(&HomeScreenManager::current->object()))
    return NumberOf(HomeScreenManager::current->textCoin);
  if (GameScreenManager::current) return NumberOf(GameScreenManager::current->textCoin);
  return -1;
}

void Campaign::DriveStory(engine::Scene& scene) { TapNow(scene.Find("Skip")); }

void Campaign::DriveHome(engine::Scene& scene) {
  const engine::Object* home = &HomeScreenManager::current->object();
  if (home != screen_) {
    screen_ = home;
    screenSince_ = tick_;
    modeChosen_ = false;
  }
  if (tick_ - screenSince_ < kSettle ||
      HomeScreenManager::current->currentScreen != HomeScreenManager::SCREEN::Home)
    return;
  // Today's calendar gift comes up by itself over the map: collected, then the pilot waits for it to close.
  if (Shown(scene.Find("DailyGiftLayer"))) {
    TapNow(scene.Find("DailyGiftClaim"));
    return;
  }
  // The mode first: a mode still locked says so, and the open levels of the mode shown are played meanwhile.
  if (!modeChosen_) {
    modeChosen_ = TapNow(scene.Find(kModeButtons[(mode_ >= 1 && mode_ <= 3 ? mode_ : 1) - 1]));
    return;
  }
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
  // A level that opens nothing after a few taps is not in the game yet.
  if (++levelTaps_ > kLevelTries) {
    over_ = true;
    ending_ = "coming soon";
  }
}

void Campaign::DriveLoadout(engine::Object& loadout) {
  if (&loadout != screen_) {
    screen_ = &loadout;
    screenSince_ = tick_;
    refillsTried_ = 0;
  }
  levelTaps_ = 0;
  if (tick_ - screenSince_ < kSettle) return;
  // Each special gun's refill once, when its magazine is not full and the coins shown pay for it.
  int index = 0;
  bool tapped = false;
  ForEachNamed(loadout, "Refill", [&](engine::Object& refill) {
    if (tapped || index++ < refillsTried_) return;
    ++refillsTried_;
    if (!Usable(&refill) || Shown(FindNamed(refill, "Full"))) return;
    engine::Object* price = FindNamed(refill, "Price");
    const int cost = price ? NumberOf(price->GetComponent<engine::ui::Text>()) : -1;
    const int coins = CoinsShown();
    if (cost > 0 && coins >= cost) tapped = TapNow(&refill);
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
        GameContext::currentLevel >= kLastLevel) {
      over_ = true;
      ending_ = "last level won";
      return;
    }
  }
  if (tick_ - resultSince_ < kSettle) return;
  // Continue when the dialog offers it (and it took us on); home otherwise.
  engine::Object* dialog = Shown(hud.objDialogVivctory) ? hud.objDialogVivctory : hud.objDialogDefeat;
  if (!Shown(dialog)) return;
  engine::Object* next = FindNamed(*dialog, "Continue");
  if (resultTaps_ >= 2 || !Usable(next)) next = FindNamed(*dialog, "Home");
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
