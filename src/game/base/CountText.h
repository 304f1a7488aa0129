#pragma once
// How the screens write a counted amount: "+120" for coins or gems gained,
// "x6" for the size of a pack.

#include <string>

namespace game {

class CountText {
 public:
  /// An amount gained, "+" and its number.
  static std::string Gain(int amount);
  /// How many a pack holds, "x" and its number.
  static std::string Times(int count);
};

}  // namespace game
