#pragma once
// The autoplay pilot: plays a level as a player would, through the HUD's
// touch controls only (PilotThumbs), looking only at what the screen shows
// (PilotEyes). It walks towards the Go arrow, the exit door or the fight,
// jumps pits and walls (with the air jump at the top of the first), keeps
// out of the shots and bites coming at it by lying prone, jumping or running
// (PilotDodge), runs ahead of a bat diving at it,
// runs ahead at the front of the view while a boss chases it and the Go
// arrow points on, fires with the fire stick's automatic aim at enemies near and aims by hand
// at those farther off, from a spot where its gun's steps meet the target
// (lying prone for one low on the floor; PilotAim), fires first at what no
// wall hides, goes back to where it last saw an enemy when nothing has shown
// for long, throws grenades at crowds and bosses, uses the skill,
// hops over the traps on the floor and never stands on one, waits in the
// middle of an elevator car while it rides, switches to a
// better gun when it has one, heals when low, fetches the
// coins, packs and crates it sees when no enemy is about, presses the fire
// stick anew when its held stick stopped firing, takes or declines a revive
// by its settings, and leaves a try room by its door once it has tried the
// targets. Outside a level it keeps its thumbs off the screen, unless it plays
// a campaign, which then plays the screens around the levels.
//
// The application calls BeforeTick() before every tick; the pilot is a
// runtime service, made at launch when autoplay is asked for.

#include <memory>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/autoplay/Campaign.h"
#include "game/autoplay/PilotBurrows.h"
#include "game/autoplay/PilotCrates.h"
#include "game/autoplay/PilotDodge.h"
#include "game/autoplay/PilotEyes.h"
#include "game/autoplay/PilotThumbs.h"

namespace engine {
class Object;
class Runtime;
class Scene;
}  // namespace engine

namespace game {

class GameScreenManager;
class UIGameScreenManager;

class Pilot {
 public:
  struct Settings {
    /// Takes a revive when the dialog offers one (video first, then gems);
    /// declines it otherwise.
    bool takeRevive = true;
    /// Plays the whole game from the launch (a Campaign in `mode`) instead of one level.
    bool campaign = false;
    int mode = 1;
    /// A replay: the pilot looks and decides as in the recorded run (its
    /// campaign's report and its end of the run come out the same), but its
    /// fingers touch an input of its own; the recording's touches play.
    bool watchOnly = false;
  };

  Pilot(engine::Runtime& runtime, Settings settings);

  /// Looks at the screen and moves the thumbs for the tick about to run.
  void BeforeTick();
  /// True once the level's result dialog (victory or defeat) has finished
  /// counting up and crediting its coins, or a try room was left by its door;
  /// in a campaign, once the campaign is over.
  bool finished() const;
  /// The campaign being played, or null for a single level.
  const Campaign* campaign() const { return campaign_.get(); }
  /// True once the try room being played was left through its door.
  bool trialEnded() const { return trialEnded_; }

  const Settings& settings() const { return settings_; }

 private:
  enum class Aim { None, Auto, Manual };

  /// Handles an open dialog or a frozen moment; true when nothing else may be touched.
  bool HandleDialogs(UIGameScreenManager& hud);
  void ChooseRevive(UIGameScreenManager& hud);
  void Fly(GameScreenManager& session, UIGameScreenManager& hud);
  int ChooseDirection() const;
  /// A boss in view behind the character while the Go arrow points on: a chase.
  bool Chased() const;
  /// How far the character is behind its place at the front of the view in a chase.
  float ChaseGap() const;
  /// Towards the nearest pickup worth fetching, or 0; `wanted` tells whether there is one.
  int DirectionToPickup(bool& wanted) const;
  /// Puts the enemies the gun can reach first in the eyes' list; sets targetInSight_.
  void SightFirst();
  /// Sets aimStep_ and aimProne_: how to stand to hit the nearest enemy.
  void StepToAim();
  /// With no enemy in view, towards where level shots come from (-1, +1), or 0.
  int DirectionToUnseenShooter() const;
  bool ShouldJump(int direction);
  /// Keeps out of a boss's beam: jumps a low one, runs from under a steep
  /// one's strike, and keeps off the marked ground where rocks will fall.
  bool DodgeBeams(int& direction);
  void DodgeWarnings(int& direction) const;
  /// Runs from a small flyer that dives at the character (a bat's swoop):
  /// the way it flies, faster than it, with the fire stick let go (firing
  /// back, the character would only walk). True while it runs.
  bool DodgeDives(int& direction);
  /// Lets go of the fire stick.
  void HoldFire();
  /// The spacing kept from a boss that walks or stands on the ground.
  int GroundBossDirection(const PilotEyes::Sight& boss) const;
  /// Holds the move stick `direction`, or straight down when `prone`.
  void Move(GameScreenManager& session, int direction, bool prone);
  void Fire(GameScreenManager& session);
  void UseActions(GameScreenManager& session);
  bool TapWhenReady(engine::Object* control, long& lastTick, long spacing);
  void ResetLevelState();

  engine::Runtime& runtime_;
  Settings settings_;
  engine::Input ownFingers_;  // where a watching pilot's fingers go
  PilotThumbs thumbs_;
  PilotEyes eyes_;
  PilotCrates crates_;    // the wooden crates in view, and the one being broken
  PilotBurrows burrows_;  // the burrow worms: mounds to hop, worms out to keep off
  PilotDodge dodge_;      // keeps out of the shots and bites coming at it
  std::unique_ptr<Campaign> campaign_;

  engine::Scene* scene_ = nullptr;  // the level being played
  bool inTrial_ = false;            // it is a try room ...
  bool trialEnded_ = false;         // ... and its door has taken the player home
  long tick_ = 0;
  long reviveSince_ = -1;  // tick the revive dialog was first seen open
  int reviveTaps_ = 0;     // the revive choices already tried (one bit each)
  Aim aim_ = Aim::None;
  long manualUntil_ = -1;       // hand aiming until then
  int aimStep_ = 0;             // a step that brings the shots onto the enemy fired at ...
  long aimStepUntil_ = -1;      // ... kept until then
  bool targetInSight_ = false;  // the first enemy in the list can be shot from here
  bool aimProne_ = false;       // the enemy fired at lies low ahead: it is shot lying prone
  int toPickup_ = 0;            // this tick's way to the nearest pickup worth fetching (0: none)
  long pickupChaseSince_ = 0;
  long ignorePickupsUntil_ = -1;
  long lastOwnShot_ = 0;  // last tick the character's shots were seen while firing
  long lastEnemySeen_ = -1000;
  float lastEnemyX_ = 0;         // where the nearest enemy stood when one was last in view
  bool searchFor_ = false;       // ... and that place has not been gone back to since
  bool airJumpPending_ = false;  // a pit or wall jump that wants its air jump
  long groundJump_ = -1;         // tick of the ground jump the character is in the air from
  bool airJumpUsed_ = false;     // ... and whether its air jump was taken
  float lastVerticalSpeed_ = 0;
  int crossing_ = 0;         // the direction held through a jump in the air
  bool groundBoss_ = false;  // the boss of this level has been seen standing on the ground
  float progressX_ = 0;      // where the character last made headway
  long progressTick_ = 0;
  int stuckJumps_ = 0;         // jumps in a row that made no headway
  long reverseUntil_ = -1;     // backing off a spot it is stuck at ...
  int reverseDirection_ = -1;  // ... this way
  long fleeUntil_ = -1;        // running from a dive until then ...
  int fleeDirection_ = 0;      // ... this way
  long lastJump_ = -1000, lastGrenade_ = -1000, lastSkill_ = -1000, lastHeal_ = -1000, lastSwitch_ = -1000;
};

}  // namespace game
