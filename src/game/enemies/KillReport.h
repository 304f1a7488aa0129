#pragma once
// Where every enemy death is counted for the achievements of the mode being
// played (Normal, Hard, Hell kill lines), and every boss death for the daily
// missions. All enemy kinds and bosses report through here so that the
// achievement and mission managers have one caller each.

namespace game {

class KillReport {
 public:
  /// The kill line of `GameContext.numHard`: 1 Normal, 2 Hard, 3 Hell; 0 for any other mode.
  static int Line();
  /// Counts one kill on the kill line of the current mode (nothing without an
  /// achievement manager in the scene, or in another mode).
  static void AddKill();
  /// A boss died (every boss reports here once, at the start of its death):
  /// the daily missions' boss-kill counter (nothing without a mission
  /// manager in the scene).
  static void BossKilled();
};

}  // namespace game
