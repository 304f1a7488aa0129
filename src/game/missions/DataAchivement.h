#pragma once
// One achievement line as it is authored and saved: a ladder of steps, each
// with the level it refers to (clear and rank lines), its text, progress,
// target and reward, and how far the line has been finished and claimed.
// Saved whole under its save-file identifier as a JSON object with these
// members, in this order.

#include <optional>
#include <string>
#include <vector>

namespace game {

struct DataAchivement {
  std::vector<int> achievenmentID;
  int numberAchievenment = 0;
  std::vector<std::string> description;
  std::vector<int> progress;
  std::vector<int> progressed;
  /// A step with no coins pays its gems.
  std::vector<int> rewardCoin;
  std::vector<int> rewardGem;
  /// Steps claimed so far: the step the panel offers next.
  int numberReceivedView = 0;
  /// Steps finished so far; finished steps are the first ones.
  int numberFinish = 0;
  /// The line, 1..12.
  int numberAchie = 0;

  std::string ToJson() const;
  /// The same into `out`, whose storage is reused (RecordWriter).
  void WriteJson(std::string& out) const;
  /// The record in `text`, or nothing with `error` saying why.
  static std::optional<DataAchivement> FromJson(const std::string& text, std::string& error);
  /// "" when the step lists agree with `numberAchievenment`, targets are at
  /// least 1, rewards and progress not negative, and claimed <= finished <=
  /// steps; else what is wrong.
  std::string Fault() const;
  /// Swaps every per-step value of steps `a` and `b`.
  void SwapSteps(int a, int b);
};

}  // namespace game
