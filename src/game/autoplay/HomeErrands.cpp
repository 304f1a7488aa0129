#include "game/autoplay/HomeErrands.h"

#include <charconv>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/autoplay/PilotThumbs.h"
#include "game/home/HomeScreenManager.h"

namespace game {

namespace {

using Screen = HomeScreenManager::SCREEN;

// Ticks (1/60 s) a screen is looked at before it is read (its tweens bring it in).
constexpr long kSettle = 60;
// Ticks a claim's reward may take to reach the counters (a rewarded video plays first).
constexpr long kRewardWait = 240;
// Ticks one errand may take before the pilot gives it up and closes its screen.
constexpr long kErrandTicks = 1800;
// Claims on one screen, and purchases in one inventory visit, at most (a stuck screen ends the round).
constexpr int kMostTaps = 40;
// The popups a home visit may open by itself, with the control that closes each.
constexpr std::pair<const char*, const char*> kPopups[] = {{"PopupUnlocked", "Close"},
                                                           {"PopupUpgradeTutorial", "OK"},
                                                           {"PopupRate", "Close"},
                                                           {"PopupFeedback", "OK"},
                                                           {"PopupConfirmBuyGemCoin", "Cancel"}};
// The characters in the inventory's list, tried in order to find the equipped one.
constexpr const char* kCharacters[] = {"CharacterMeii", "CharacterGordon", "CharacterSia"};
constexpr auto FindNamed = PilotThumbs::FindNamed;
constexpr auto Usable = PilotThumbs::Usable;

bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

HomeScreenManager& Manager() { return *HomeScreenManager::current; }

const engine::ui::Text* TextOf(engine::Object* root, std::string_view name) {
  engine::Object* o = root ? FindNamed(*root, name) : nullptr;
  return o ? o->GetComponent<engine::ui::Text>() : nullptr;
}

std::string Label(engine::Object* root, std::string_view name) {
  const engine::ui::Text* text = TextOf(root, name);
  return text ? text->text : std::string();
}

// The first shown control called `prefix`1 … `prefix``count` under `root` that takes a tap.
engine::Object* FirstUsable(engine::Object& root, const std::string& prefix, int count) {
  for (int i = 1; i <= count; ++i)
    if (engine::Object* o = FindNamed(root, prefix + std::to_string(i)); Usable(o)) return o;
  return nullptr;
}

}  // namespace

HomeErrands::HomeErrands(engine::Runtime& runtime, Tap tap) : runtime_(runtime), tap_(std::move(tap)) {
  offers_[0] = {"UpgradeDamage", Tab::Gun};
  offers_[1] = {"UpgradeHP", Tab::Character};
  offers_[2] = {"UpgradeSkill", Tab::Character};
}

int HomeErrands::NumberOf(const engine::ui::Text* text) {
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

int HomeErrands::CoinsShown() {
  const HomeScreenManager* home = HomeScreenManager::current;
  return home && Shown(&home->object()) ? NumberOf(home->textCoin) : -1;
}

int HomeErrands::GemsShown() {
  const HomeScreenManager* home = HomeScreenManager::current;
  return home && Shown(&home->object()) ? NumberOf(home->textGem) : -1;
}

void HomeErrands::Begin(long tick) {
  tick_ = tick;
  errand_ = Errand::DailyGift;
  stage_ = 0;
  since_ = tick_;
  pending_ = {};
  inventoryDone_ = false;
  tab_ = Tab::None;
  charactersTried_ = 0;
  for (Offer& offer : offers_) offer.read = false;
}

engine::Scene* HomeErrands::Home() const {
  engine::Scene* scene = runtime_.scenes().active();
  const HomeScreenManager* home = HomeScreenManager::current;
  return scene && home && &home->scene() == scene ? scene : nullptr;
}

bool HomeErrands::Settled() const { return tick_ - since_ >= kSettle; }

bool HomeErrands::Badged(const char* button) const {
  engine::Object* o = Home() ? Home()->Find(button) : nullptr;
  return Usable(o) && Shown(FindNamed(*o, "Warning"));
}

void HomeErrands::Stage(int stage) {
  stage_ = stage;
  since_ = tick_;
}

void HomeErrands::Next(Errand errand) {
  errand_ = errand;
  Stage(0);
  taps_ = 0;
}

void HomeErrands::Claim(const std::string& what) {
  pending_ = {what, CoinsShown(), GemsShown(), tick_, true};
}

bool HomeErrands::Claimed(bool waitForCounters, const std::string& prize) {
  if (!pending_.open) return true;
  const int coins = CoinsShown() - pending_.coins, gems = GemsShown() - pending_.gems;
  if (waitForCounters && coins == 0 && gems == 0 && tick_ - pending_.since < kRewardWait) return false;
  nlohmann::ordered_json claim = {{"what", pending_.what}, {"reward", {{"coins", coins}, {"gems", gems}}}};
  if (!prize.empty()) claim["prize"] = prize;
  claim["when"] = runtime_.time().realtimeSinceStartup();
  claims_.push_back(std::move(claim));
  pending_.open = false;
  return true;
}

int HomeErrands::CheapestStep() const {
  int cheapest = -1;
  for (const Offer& offer : offers_)
    if (offer.known && offer.price >= 0 && (cheapest < 0 || offer.price < cheapest)) cheapest = offer.price;
  return cheapest;
}

void HomeErrands::NoteFreeGift() {
  engine::Scene* scene = Home();
  engine::Object* button = scene ? scene->Find("FreeGift") : nullptr;
  const std::string shown = Label(button, "Text");
  const double now = runtime_.time().realtimeSinceStartup();
  freeGiftAt_ = -1;
  if (shown.rfind('+', 0) == 0) {
    freeGiftAt_ = now;
  } else if (const std::size_t colon = shown.find(':'); colon != std::string::npos) {
    // "m:ss": the minutes before the colon, the seconds after it.
    int minutes = 0, seconds = 0;
    const char* text = shown.data();
    if (std::from_chars(text, text + colon, minutes).ec == std::errc() &&
        std::from_chars(text + colon + 1, text + shown.size(), seconds).ec == std::errc())
      freeGiftAt_ = now + 60.0 * minutes + seconds;
  }
}

bool HomeErrands::FreeGiftDue() const {
  return freeGiftAt_ >= 0 && runtime_.time().realtimeSinceStartup() >= freeGiftAt_;
}

void HomeErrands::Bought(const std::string& what, int price) {
  purchases_.push_back({{"what", what}, {"price", price}, {"when", runtime_.time().realtimeSinceStartup()}});
}

bool HomeErrands::CloseScreen() {
  if (Manager().currentScreen == Screen::Home) return true;
  tap_(Manager().btnBack);
  return false;
}

// ---- collecting ----

bool HomeErrands::ClosePopups(engine::Scene& scene) {
  for (const auto& [name, close] : kPopups)
    if (engine::Object* popup = scene.Find(name); Shown(popup)) {
      if (Settled()) tap_(FindNamed(*popup, close));
      return true;
    }
  return false;
}

bool HomeErrands::Collect(long tick) {
  tick_ = tick;
  engine::Scene* scene = Home();
  if (!scene) return false;
  if (errand_ == Errand::Done) return true;
  if (ClosePopups(*scene)) return false;
  // A screen that does not answer ends its errand: whatever it opened is closed first.
  if (tick_ - since_ > kErrandTicks || taps_ > kMostTaps) {
    Claimed(false);
    if (engine::Object* panel = scene->Find("AchievementPanel")) tap_(FindNamed(*panel, "CloseAchievements"));
    if (CloseScreen()) Next(static_cast<Errand>(static_cast<int>(errand_) + 1));
    return false;
  }
  bool done = false;
  switch (errand_) {
    case Errand::DailyGift:
      done = DriveDailyGift(*scene);
      break;
    case Errand::FreeGift:
      done = DriveFreeGift(*scene);
      break;
    case Errand::Wheel:
      done = DriveWheel(*scene);
      break;
    case Errand::Missions:
      done = DriveMissions(*scene);
      break;
    case Errand::Achievements:
      done = DriveAchievements(*scene);
      break;
    case Errand::Done:
      break;
  }
  if (done) Next(static_cast<Errand>(static_cast<int>(errand_) + 1));
  return errand_ == Errand::Done;
}

// Today's calendar comes up by itself over the map a moment after the home
// screen: the gift is collected, then the pilot waits for it to close.
bool HomeErrands::DriveDailyGift(engine::Scene& scene) {
  engine::Object* layer = scene.Find("DailyGiftLayer");
  if (!Settled()) return false;
  if (!Shown(layer)) return Claimed(true);
  if (!pending_.open && tap_(FindNamed(*layer, "DailyGiftClaim"))) Claim("daily gift");
  return false;
}

// The free gift's button shows its reward ("+2000" by a coin or a gem) while
// an offer is ready, its count-down otherwise.
bool HomeErrands::DriveFreeGift(engine::Scene& scene) {
  engine::Object* button = scene.Find("FreeGift");
  engine::Object* popup = scene.Find("FreeGiftPopup");
  switch (stage_) {
    case 0:
      if (!Usable(button) || Label(button, "Text").rfind('+', 0) != 0) return true;
      if (tap_(button)) Stage(1);
      return false;
    case 1:
      if (!Shown(popup) || tick_ - since_ < kSettle / 2) return false;
      if (tap_(FindNamed(*popup, "FreeGiftWatch"))) {
        Claim("free gift");
        Stage(2);
      }
      return false;
    default:
      if (!Claimed(true)) return false;
      if (!Shown(popup)) return true;
      if (Settled()) tap_(FindNamed(*popup, "FreeGiftClose"));
      return false;
  }
}

// The wheel button's badge: a spin is ready. The free spin's own badge tells
// a free spin from a video spin; the prize shows in a popup that closes by itself.
bool HomeErrands::DriveWheel(engine::Scene& scene) {
  switch (stage_) {
    case 0:
      if (!Badged("Wheel")) return true;
      if (tap_(scene.Find("Wheel"))) Stage(1);
      return false;
    case 1:
      if (Manager().currentScreen != Screen::Lucky_Wheel || !Settled()) return false;
      if (Badged("SpinFree")) {
        if (tap_(scene.Find("SpinFree"))) {
          Claim("lucky wheel free spin");
          ++taps_;
          prize_.clear();
          Stage(2);
        }
        return false;
      }
      Stage(3);
      return false;
    case 2:
      if (engine::Object* popup = scene.Find("PopupGetItem")) {
        prize_ = Label(popup, "Text");
        return false;
      }
      if (!prize_.empty() && Claimed(false, prize_)) Stage(1);
      return false;
    default:
      return CloseScreen();
  }
}

bool HomeErrands::DriveMissions(engine::Scene& scene) {
  static constexpr ClaimList kMissions{"Missions", "ClaimMission", 3, "Title", "daily mission: ", nullptr};
  return DriveClaims(scene, kMissions, Manager().dailyMission,
                     Manager().currentScreen == Screen::Daily_Mission);
}

bool HomeErrands::DriveAchievements(engine::Scene& scene) {
  static constexpr ClaimList kAchievements{"Achievements", "ClaimAchievement", 12,
                                           "Text",         "achievement: ",    "CloseAchievements"};
  engine::Object* panel = scene.Find("AchievementPanel");
  return DriveClaims(scene, kAchievements, panel, Shown(panel));
}

// A list of claim buttons behind a badged button: opened, every claim that
// takes a tap claimed in turn, closed again.
bool HomeErrands::DriveClaims(engine::Scene& scene, const ClaimList& list, engine::Object* panel, bool open) {
  switch (stage_) {
    case 0:
      if (!Badged(list.opener)) return true;
      if (tap_(scene.Find(list.opener))) Stage(1);
      return false;
    case 1: {
      if (!open || !Settled() || !panel) return false;
      engine::Object* claim = FirstUsable(*panel, list.claim, list.count);
      if (!claim) {
        Stage(3);
      } else if (tap_(claim)) {
        Claim(list.what + Label(claim->parent(), list.label));
        ++taps_;
        Stage(2);
      }
      return false;
    }
    case 2:
      if (Claimed(true)) Stage(1);
      return false;
    default:
      // Its own close button, or the title bar's back.
      if (!list.close) return CloseScreen();
      if (!Shown(panel)) return true;
      tap_(FindNamed(*panel, list.close));
      return false;
  }
}

// ---- upgrading ----

bool HomeErrands::Upgrade(long tick, int reserve) {
  tick_ = tick;
  engine::Scene* scene = Home();
  if (!scene) return false;
  if (inventoryDone_) return true;
  if (ClosePopups(*scene)) return false;
  HomeScreenManager& home = Manager();
  const bool stuck = tick_ - since_ > kErrandTicks || taps_ > kMostTaps;
  switch (stage_) {
    case 0: {
      // Nothing to look at when no step known from the last visit leaves the reserve.
      const int spare = CoinsShown() - reserve;
      bool known = true, affordable = false;
      for (const Offer& offer : offers_) {
        known = known && offer.known;
        affordable = affordable || (offer.price >= 0 && offer.price <= spare);
      }
      if (spare < 0 || (known && !affordable)) return inventoryDone_ = true;
      if (tap_(scene->Find("Inventory"))) {
        tab_ = Tab::Gun;  // the inventory opens on the primary guns, the equipped one chosen
        Stage(1);
      }
      return false;
    }
    case 1:
      if (home.currentScreen != Screen::Inventory) return stuck ? (inventoryDone_ = true) : false;
      if (!stuck && (!Settled() || !BuyOrSwitch(reserve))) return false;
      Stage(2);
      return false;
    default:
      return inventoryDone_ = CloseScreen();
  }
}

void HomeErrands::ReadTab() {
  engine::Object* inventory = Manager().inventory;
  if (!inventory) return;
  for (Offer& offer : offers_) {
    if (offer.tab != tab_) continue;
    engine::Object* button = FindNamed(*inventory, offer.button);
    offer.price = Shown(button) ? NumberOf(TextOf(button, "Price")) : -1;
    offer.read = offer.known = true;
  }
  if (tab_ == Tab::Gun) gunName_ = Label(FindNamed(*inventory, "GunDetail"), "Name");
  if (tab_ == Tab::Character) characterName_ = Label(FindNamed(*inventory, "CharacterDetail"), "Name");
}

// The character tab shows one character at a time, the equipped one with its
// mark: the list's entries are tried in order until the mark shows.
bool HomeErrands::FindEquippedCharacter() {
  engine::Object* detail = FindNamed(*Manager().inventory, "CharacterDetail");
  if (detail && Shown(FindNamed(*detail, "Equipped"))) return true;
  if (charactersTried_ >= static_cast<int>(std::size(kCharacters))) {
    // None shows the mark: no character offers in this visit.
    for (Offer& offer : offers_)
      if (offer.tab == Tab::Character) offer.read = true, offer.price = -1;
    return false;
  }
  if (tap_(FindNamed(*Manager().inventory, kCharacters[charactersTried_]))) {
    ++charactersTried_;
    since_ = tick_;
  }
  return false;
}

std::string HomeErrands::StepName(const Offer& offer) const {
  // The row's dots show the steps bought; the one on offer is the next.
  engine::Object* button = FindNamed(*Manager().inventory, offer.button);
  int steps = 0;
  for (int i = 1; button && button->parent(); ++i) {
    engine::Object* dot = FindNamed(*button->parent(), "Dot" + std::to_string(i));
    if (!dot) break;
    steps += Shown(dot) ? 1 : 0;
  }
  const std::string step = " step " + std::to_string(steps + 1);
  if (offer.button == "UpgradeDamage") return "damage" + step + " of gun " + gunName_;
  return (offer.button == "UpgradeHP" ? "health" : "skill") + step + " of " + characterName_;
}

bool HomeErrands::BuyOrSwitch(int reserve) {
  if (tab_ == Tab::Character && !FindEquippedCharacter()) {
    if (!offers_[1].read) return false;  // still trying the list
  } else {
    ReadTab();
  }
  // Both tabs are read before the first purchase.
  for (const Offer& offer : offers_)
    if (!offer.read) {
      if (tap_(FindNamed(*Manager().inventory, "InventoryTabCharacter"))) {
        tab_ = Tab::Character;
        Stage(stage_);
      }
      return false;
    }
  const int spare = CoinsShown() - reserve;
  const Offer* best = nullptr;
  for (const Offer& offer : offers_)
    if (offer.price >= 0 && offer.price <= spare && (!best || offer.price < best->price)) best = &offer;
  if (!best) return true;
  if (best->tab != tab_) {
    const char* tab = best->tab == Tab::Gun ? "InventoryTabGun" : "InventoryTabCharacter";
    if (tap_(FindNamed(*Manager().inventory, tab))) {
      tab_ = best->tab;
      Stage(stage_);
    }
    return false;
  }
  const std::string what = StepName(*best);
  if (tap_(FindNamed(*Manager().inventory, best->button))) {
    Bought(what, best->price);
    ++taps_;
    Stage(stage_);
  }
  return false;
}

}  // namespace game
