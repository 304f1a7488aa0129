#pragma once
// How the pilot keeps out of what flies at it. Every tick it plays the next
// second ahead in its head: the shots and bites in view go on as they move
// now (with the bend gravity gives a lobbed one), and its own body goes each
// of a few ways it could move: as it meant to, lying prone, jumping now or a
// little later, running left or right, with or without a jump. Each way is
// followed tick by tick in the box the character can be hit in for its pose,
// and the first way on which nothing meets that box, in an order that keeps
// the fight going as long as it can, is taken. A jump that is only safe a
// moment from now leaves this tick's move as it is, so that a spider is
// jumped when it arrives rather than run from. When no way is safe, the one
// that keeps clear the longest is taken.
//
// It reads only what the eyes saw: the sights of the shots, the character's
// feet, speed and pose, and the ground under it.

#include "game/autoplay/PilotEyes.h"

namespace game {

class PilotDodge {
 public:
  /// What to do this tick.
  struct Move {
    int direction = 0;     ///< -1 left, 0 stand, +1 right
    bool jump = false;     ///< press jump now
    bool prone = false;    ///< lie prone (the move stick held down)
    bool changed = false;  ///< the plan was changed to keep out of a shot
  };

  /// One way the body could go: the direction held, the tick its jump starts
  /// (-1: no jump, 0: now), whether it lies prone, the tick of its air jump (-1: none).
  struct Way {
    int direction = 0;
    int jumpTick = -1;
    bool prone = false;
    int airJumpTick = -1;
  };

  /// The move for this tick, given the way the pilot meant to go, whether
  /// it fires (moving away from its aim it only walks) and, in the air,
  /// whether its air jump is still to be had.
  /// Held back from the way it meant for kPatience ticks in a row (a hazard
  /// that stays where it is, which no way gets round), it goes through for
  /// kGoThrough ticks: a hit taken is better than a level never finished.
  Move Choose(const PilotEyes& eyes, Way meant, bool firing, bool airJumpReady);
  static constexpr int kPatience = 180;
  static constexpr int kGoThrough = 60;

  /// How far ahead (seconds) the shots are followed.
  static constexpr float kHorizon = 1.0f;
  /// The first moment (seconds) something in `eyes.shots` meets the body on
  /// `way`, or a value past kHorizon when nothing does.
  float FirstHit(const PilotEyes& eyes, const Way& way, bool firing, bool airJumpReady) const;

 private:
  /// The ground the feet stand on or will land on (its height), from the eyes' probe.
  float GroundUnder(const PilotEyes& eyes) const;
  /// True when running that way soon meets a pit or a wall.
  bool Blocked(const PilotEyes& eyes, int direction) const;
  /// The move that keeps clear of what comes (the meant one when nothing meets it).
  Move Dodge(const PilotEyes& eyes, const Way& meant, bool firing, bool airJumpReady) const;

  int heldBack_ = 0;   // ticks in a row the meant direction was not taken
  int goThrough_ = 0;  // ticks left of going the meant way whatever comes
};

}  // namespace game
