/*
 * Works out a level's score, its rank and the coin factor in three independent steps, each taking
 * the result of the one before as its argument.
 */
#include "game/level/CheckRank.h"

#include <cmath>

namespace game {

float CheckRank::Score(float score, float percentHealthLost, int totalSecond) {
  // Health counts in proportion, but time only in whole 20-second blocks, by integer division.
  // From 10, with 25 % lost in 130 seconds: 10 - 1.25 - 0.6 = 8.15, rank S.
  double s = static_cast<double>(score) + (static_cast<double>(percentHealthLost) / -10.0) * 0.5 +
             static_cast<double>(totalSecond / 20) * -0.1;
  // Rounding to millionths removes the binary fraction error of 0.1 steps.
  return static_cast<float>(std::round(s * 1e6) / 1e6);
}

DialogVictory::Rank CheckRank::RankOf(float score) {
  using Rank = DialogVictory::Rank;
  // The bounds are exclusive: exactly 9 is an S.
  if (score > 9) return Rank::SS;
  if (score > 8) return Rank::S;
  if (score > 7) return Rank::A;
  if (score > 6) return Rank::B;
  if (score > 5) return Rank::C;
  return Rank::D;
}

float CheckRank::CoinFactor(DialogVictory::Rank rank) {
  using Rank = DialogVictory::Rank;
  switch (rank) {
    case Rank::SS:
      return 1.5f;
    case Rank::S:
      return 1.4f;
    case Rank::A:
      return 1.3f;
    case Rank::B:
      return 1.2f;
    case Rank::C:
      return 1.1f;
    default:
      return 1.0f;
  }
}

}  // namespace game
