#pragma once
// The static facade over the progress store for the values many screens share:
// coins, gems, potions, grenades, gun unlocks, best levels, time of leaving.
//
// The store is bound once at launch (Bind) and is the one static binding to it
// in the game; every other part reaches the store through CacheGame::store().
// Amounts are read from the store and written back at once: nothing here keeps
// a copy of the wallet.

#include <functional>
#include <string>

namespace engine {
class Store;
class LocalClock;
}  // namespace engine

namespace game {

class CacheGame {
 public:
  /// What the facade works with. `notice` shows one short on-screen message
  /// (the notices of the potion and grenade gifts); it may be empty.
  struct Binding {
    engine::Store* store = nullptr;
    engine::LocalClock* clock = nullptr;
    std::function<void(const std::string&)> notice;
  };
  static void Bind(Binding binding);
  /// Forgets the binding (the store is about to close).
  static void Unbind();
  static bool bound();
  /// The bound store. Using the facade unbound is a programming error: it ends
  /// the program with a message rather than lose writes.
  static engine::Store& store();
  /// Replaces only the notice hook (the notice service arrives after launch).
  static void SetNotice(std::function<void(const std::string&)> notice);

  /// Mode 1, 2, 3: the best level of Normal, Hard, Hell; any other mode 0.
  static int GetMaxLevel3Difficult(int modeGame);
  /// True when the base gun S, F, C, L or H (GunID 2, 4, 6, 7, 9) is owned;
  /// false for every other number, gun M and the plus guns included.
  static bool GetStateUnlockGun(int gunID);
  /// Marks the base gun owned; other numbers do nothing.
  static void SetStateUnlockGun(int gunID);
  static void SaveCoin(int n);
  static int GetTotalCoins();
  static void SaveGem(int n);
  static int GetTotalGems();
  /// "SaveTime" = now as a stored date-time.
  static void SaveTimeQuitGame();
  /// "SaveTime", or now as a stored date-time when it was never written.
  static std::string GetTimeQuitGame();
  /// Carries the stored rounds of the special guns ("CurrentAmmorGunS",
  /// "CurrentAmmorGunF", "CurrentAmmorGunC") into GameContext's
  /// currentBulletGunS/F/C, which the level starts from; the loadout does this
  /// before a level, and so does a level opened straight from the command line.
  static void LoadCarriedRounds();
  /// Potions += n, with the notice "生命值" followed by n.
  static void AddHealPotion(int n);
  /// Grenades += n, with the notice "手榴弹数量+" followed by n.
  static void AddGrenade(int n);

 private:
  static const char* UnlockKey(int gunID);
  static std::string NowText();
  static void Notify(const std::string& text);
};

}  // namespace game
