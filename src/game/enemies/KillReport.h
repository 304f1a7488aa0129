#pragma once
// Where every enemy death is counted for the achievements of the mode being
// played (Normal, Hard, Hell kill lines). All enemy kinds report through here
// so that the achievement manager has one caller.

namespace game {

class KillReport {
 public:
  /// The kill line of `GameContext.numHard`: 1 Normal, 2 Hard, 3 Hell; 0 for any other mode.
  static int Line();
  /// Counts one kill on the line of the current mode. The achievement manager
  /// does not exist yet; until it does, a kill is counted nowhere else.
  static void AddKill();
};

}  // namespace game
