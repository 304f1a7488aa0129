#pragma once
// The pilot's campaign: the screens around the levels, played as a player
// plays them. It skips the story with its skip button, picks the difficulty
// mode on the home screen and taps the best open level of it, refills the
// special guns in the loadout when the coins on screen pay for it, starts the
// level with the loadout's play button, and after a level's result goes on
// with continue (or home when continue is not offered). It writes down every
// level played. The campaign is over once the mode's last level is won, or a
// level the map shows open does not open (it is not in the game yet).
//
// It works through the thumbs and finds controls by the names the screens
// give them; the Pilot hands it every tick it does not spend in a level.

#include <nlohmann/json.hpp>
#include <string>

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

 private:
  void DriveStory(engine::Scene& scene);
  void DriveHome(engine::Scene& scene);
  void DriveLoadout(engine::Object& loadout);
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
  const engine::Object* screen_ = nullptr;  // the home or loadout being looked at
  long screenSince_ = 0;
  bool modeChosen_ = false;
  int levelTaps_ = 0;               // taps on the best level that opened nothing
  int refillsTried_ = 0;            // refill buttons tried in this loadout
  const void* resultOf_ = nullptr;  // the result dialog written down (cleared between levels)
  long resultSince_ = 0;
  int resultTaps_ = 0;
  bool over_ = false;
  std::string ending_;
  nlohmann::ordered_json levels_ = nlohmann::ordered_json::array();
};

}  // namespace game
