#pragma once
// How a won level is ranked. The score starts at 10 for the level; every 10 %
// of health lost costs 0.5 points and every full 20 seconds of play costs 0.1.
// The score then falls into a rank, and the rank pays a coin factor:
//
// | score            | rank | coin factor |
// |------------------|------|-------------|
// | above 9 to 10    | SS   | 1.5         |
// | above 8 to 9     | S    | 1.4         |
// | above 7 to 8     | A    | 1.3         |
// | above 6 to 7     | B    | 1.2         |
// | above 5 to 6     | C    | 1.1         |
// | 5 and below      | D    | 1.0         |

#include "game/level/DialogVictory.h"

namespace game {

class CheckRank {
 public:
  /// `score` after a level with `percentHealthLost` (0..100) lost in
  /// `totalSecond` whole seconds. Worked in exact tenths where the terms are
  /// tenths, so that 9.0 stays 9.0 rather than a hair above or below.
  static float Score(float score, float percentHealthLost, int totalSecond);
  static DialogVictory::Rank RankOf(float score);
  /// The rank's coin factor (1.0 for every rank below C, F included).
  static float CoinFactor(DialogVictory::Rank rank);
};

}  // namespace game
