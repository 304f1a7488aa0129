#pragma once
// The campaign pilot's round of the home screen between two levels, played as
// a player plays it: first it collects what is ready (today's calendar gift,
// the free gift while its video is on offer, the lucky wheel's free spin, the
// finished daily missions and achievements), then it spends coins in the
// inventory on the equipped gun and character: again and again the cheapest
// next step of the gun's damage or the character's health or skill that
// leaves the coins the loadout's refills will ask for.
//
// It taps the controls by the names the screens give them and reads only what
// they show: badges, the coin and gem counters, price labels, the equipped
// mark, the prize popup. Every purchase and every claim is written down (what,
// price or reward, and when in game seconds) for the run report.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Object;
class Runtime;
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class HomeErrands {
 public:
  /// Taps a control when it is shown, takes touches and the last tap has
  /// settled; false when the tap did not happen (try again later).
  using Tap = std::function<bool(engine::Object*)>;

  HomeErrands(engine::Runtime& runtime, Tap tap);

  /// Starts the round of a new home visit at tick `tick`: everything is looked at again.
  void Begin(long tick);
  /// Plays the collecting part for tick `tick`; true once nothing more is ready.
  bool Collect(long tick);
  /// Plays the inventory part for tick `tick`, keeping `reserve` coins; true
  /// once no step of the equipped gun or character is affordable.
  bool Upgrade(long tick, int reserve);

  /// The cheapest step on offer when the inventory was last looked at (-1:
  /// none known, or every track complete).
  int CheapestStep() const;
  /// Reads the free gift's button on the way out of the home screen: when its
  /// count-down ("m:ss") will have run out, in game seconds from the launch.
  void NoteFreeGift();
  /// True once the free gift noted on the last visit is on offer by now (an
  /// offer left waiting counts at once; none after today's last offer).
  bool FreeGiftDue() const;
  /// Writes down a purchase made elsewhere (the loadout's refills).
  void Bought(const std::string& what, int price);
  /// Purchases and claims so far, in the order made.
  const nlohmann::ordered_json& purchases() const { return purchases_; }
  const nlohmann::ordered_json& claims() const { return claims_; }

  /// The figure a label shows ("1,250", "+2000", "1250"), or -1 when it shows none ("MAX").
  static int NumberOf(const engine::ui::Text* text);
  /// The coins and gems the home screen's counters show (-1 when not shown).
  static int CoinsShown();
  static int GemsShown();

 private:
  enum class Errand { DailyGift, FreeGift, Wheel, Missions, Achievements, Done };
  enum class Tab { None, Gun, Character };
  struct Offer {
    std::string button;  // "UpgradeDamage", "UpgradeHP", "UpgradeSkill"
    Tab tab = Tab::None;
    int price = -1;      // the price label's figure; -1 for none ("MAX")
    bool read = false;   // read in this visit
    bool known = false;  // read in some visit (a price changes only by a purchase)
  };
  // A claim tapped and waiting for its reward to show in the counters.
  struct Pending {
    std::string what;
    int coins = 0;
    int gems = 0;
    long since = 0;
    bool open = false;
  };

  // A panel of claim buttons: the badged button that opens it, the claim
  // buttons' names (`claim`1 … `claim``count`), the row label naming what is
  // claimed, and the panel's own close button (null: the title bar's back).
  struct ClaimList {
    const char* opener;
    const char* claim;
    int count;
    const char* label;
    const char* what;
    const char* close;
  };

  engine::Scene* Home() const;
  bool Settled() const;
  /// The control called `button` is shown with its badge up.
  bool Badged(const char* button) const;
  void Stage(int stage);
  void Next(Errand errand);
  /// Taps the close control of a popup in the way; true while one is shown.
  bool ClosePopups(engine::Scene& scene);
  void Claim(const std::string& what);
  /// Writes the pending claim down with what the counters gained; with
  /// `waitForCounters`, not before they change (or the wait is over).
  bool Claimed(bool waitForCounters, const std::string& prize = {});
  bool DriveDailyGift(engine::Scene& scene);
  bool DriveFreeGift(engine::Scene& scene);
  bool DriveWheel(engine::Scene& scene);
  bool DriveMissions(engine::Scene& scene);
  bool DriveAchievements(engine::Scene& scene);
  bool DriveClaims(engine::Scene& scene, const ClaimList& list, engine::Object* panel, bool open);
  /// Taps the title bar's back button until the home view shows.
  bool CloseScreen();
  void ReadTab();
  bool FindEquippedCharacter();
  bool BuyOrSwitch(int reserve);
  std::string StepName(const Offer& offer) const;

  engine::Runtime& runtime_;
  Tap tap_;
  long tick_ = 0;
  long since_ = 0;  // the tick the present errand or screen started
  Errand errand_ = Errand::DailyGift;
  int stage_ = 0;  // how far into the present errand
  int taps_ = 0;   // claims or purchases tapped in the present errand
  Pending pending_;
  std::string prize_;       // the wheel's prize popup as last read
  double freeGiftAt_ = -1;  // game second the free gift is on offer again (-1: not today)
  // The inventory: the tab shown, the offers read on each tab.
  bool inventoryDone_ = false;
  Tab tab_ = Tab::None;
  int charactersTried_ = 0;
  std::string gunName_, characterName_;
  Offer offers_[3];
  nlohmann::ordered_json purchases_ = nlohmann::ordered_json::array();
  nlohmann::ordered_json claims_ = nlohmann::ordered_json::array();
};

}  // namespace game
