// Ranking a won level: the score from health lost and time, its boundaries,
// and the rank's coin factor.
#include <gtest/gtest.h>

#include "game/level/CheckRank.h"

namespace {

using game::CheckRank;
using Rank = game::DialogVictory::Rank;

TEST(VictoryRankTest, ScoresFallIntoTheirRanksAtTheBoundaries) {
  struct Case {
    float healthLost;
    int seconds;
    float score;
    Rank rank;
    float factor;
  };
  const Case cases[] = {
      {0, 19, 10.0f, Rank::SS, 1.5f},  // no full 20 seconds yet
      {0, 20, 9.9f, Rank::SS, 1.5f},   // the first 20 seconds cost 0.1
      {20, 0, 9.0f, Rank::S, 1.4f},    // exactly 9 is S, not SS
      {0, 200, 9.0f, Rank::S, 1.4f},   // ten steps of 0.1 land exactly on 9 as well
      {20, 19, 9.0f, Rank::S, 1.4f},  {40, 0, 8.0f, Rank::A, 1.3f}, {50, 0, 7.5f, Rank::A, 1.3f},
      {60, 0, 7.0f, Rank::B, 1.2f},   {80, 0, 6.0f, Rank::C, 1.1f}, {79, 0, 6.05f, Rank::B, 1.2f},
      {100, 0, 5.0f, Rank::D, 1.0f},   // exactly 5 is D
      {100, 45, 4.8f, Rank::D, 1.0f},  // and everything below
      {0, 600, 7.0f, Rank::B, 1.2f},   // thirty steps of 0.1
  };
  for (const Case& c : cases) {
    float score = CheckRank::Score(10, c.healthLost, c.seconds);
    EXPECT_FLOAT_EQ(score, c.score) << c.healthLost << "% in " << c.seconds << " s";
    EXPECT_EQ(CheckRank::RankOf(score), c.rank) << c.healthLost << "% in " << c.seconds << " s";
    EXPECT_FLOAT_EQ(CheckRank::CoinFactor(CheckRank::RankOf(score)), c.factor);
  }
  EXPECT_FLOAT_EQ(CheckRank::CoinFactor(Rank::F), 1.0f);
}

}  // namespace
