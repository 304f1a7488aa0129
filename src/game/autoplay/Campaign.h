#pragma once
// The pilot's campaign: the screens around the levels, played as a player
// plays them. It skips the story with its skip button. On the home screen it
// collects and claims what is ready and buys upgrade steps (HomeErrands),
// picks the difficulty mode — the chosen one once it is open, else the
// hardest open one below it, whose levels open it — and taps the best open
// level of it. The loadout is looked at twice: first for what its refills
// will cost (the coins the upgrades leave alone), then to refill the special
// guns when the coins on screen pay for it and start the level with its play
// button. After a level's result it goes on with continue, or home when
// continue is not offered, when the level was played only to open the chosen
// mode, when the result shows an upgrade to afford, or when the free gift's
// count-down it saw on leaving home has run out. It writes down every level
// played, bought and claimed.
//
// The campaign is over once the chosen mode's last level (3-5) is won, or
// when the best open level of the chosen mode is not in the game yet: the
// levels are played in order, so the first level missing ends the campaign.
//
// It works through the thumbs and finds controls by the names the screens
// give them; the Pilot hands it every tick it does not spend in a level.

#include <nlohmann/json.hpp>
#include <string>

#include "game/autoplay/HomeErrands.h"

namespace engine {
class Object;
class Runtime;
class Scene;
}  // namespace engine

namespace game {

class PilotThumbs;

class Campaign {
 public:
  Campaign(engine::Runtime& runtime, PilotThumbs& thumbs, int mode);

  /// Plays the screen shown for tick `tick` when it is not a level in play
  /// (the story, home, a loadout, a result dialog).
  void Drive(long tick);
  /// True once the mode's last open level was won, or the best open level
  /// turned out to be coming soon.
  bool over() const { return over_; }
  /// Why the campaign ended ("last level won", "coming soon"), or "".
  const std::string& ending() const { return ending_; }
  /// One entry per level played, in the order played.
  const nlohmann::ordered_json& levels() const { return levels_; }
  /// The levels played, with the level in play when the run stopped (result "timeout").
  nlohmann::ordered_json LevelsSoFar() const;
  /// What was bought (what, price, when) and claimed (what, reward, when), in order.
  const nlohmann::ordered_json& purchases() const { return errands_.purchases(); }
  const nlohmann::ordered_json& claims() const { return errands_.claims(); }

 private:
  // The steps of a home visit, in order.
  enum class Visit { Collect, Mode, Peek, Upgrade, Play };

  void DriveStory(engine::Scene& scene);
  void DriveHome(engine::Scene& scene);
  /// Taps the mode buttons from the chosen mode down until one is accepted.
  bool ChooseMode(engine::Scene& scene);
  /// Taps the best open level of the mode shown (turning the map's page first).
  void TapBestLevel(engine::Scene& scene);
  void DriveLoadout(engine::Object& loadout);
  /// The coins the loadout's refills of the owned special guns ask for.
  int RefillPrices(engine::Object& loadout) const;
  void DriveResult();
  /// Taps `control` when it is shown and interactable and the last tap has settled.
  bool TapNow(engine::Object* control);
  /// The coins the screen's counter shows, or -1 when no counter is shown.
  int CoinsShown() const;

  engine::Runtime& runtime_;
  PilotThumbs& thumbs_;
  int mode_;
  long tick_ = 0;
  long lastTap_ = -1000;
  const engine::Object* home_ = nullptr;  // the home screen of this visit
  long homeSince_ = 0;
  const engine::Object* screen_ = nullptr;  // the loadout being looked at
  long screenSince_ = 0;
  Visit visit_ = Visit::Collect;
  int wish_ = 1;                    // the mode being tried on this visit
  long wishTapped_ = -1;            // when its button was tapped (-1: not yet)
  int modePlaying_ = 0;             // the mode the level in play was chosen in
  int reserve_ = 0;                 // what the loadout's refills will cost
  int levelTaps_ = 0;               // taps on the best level that opened nothing
  int refillsTried_ = 0;            // refill buttons tried in this loadout
  const void* resultOf_ = nullptr;  // the result dialog written down (cleared between levels)
  long resultSince_ = 0;
  int resultTaps_ = 0;
  bool over_ = false;
  std::string ending_;
  nlohmann::ordered_json levels_ = nlohmann::ordered_json::array();
  HomeErrands errands_;
};

}  // namespace game
