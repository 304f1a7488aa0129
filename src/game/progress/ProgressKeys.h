#pragma once
// The keys of the progress store that several parts of the game share, and the
// values the first-run set-up writes. Keys that belong to one feature are
// declared by that feature.

namespace engine {
class Store;
}

namespace game {

struct ProgressKeys {
  // wallet and consumables
  static constexpr const char* TotalCoin = "TotalCoin";
  static constexpr const char* TotalGem = "TotalGem";
  static constexpr const char* TotalHP = "TotalHP";
  static constexpr const char* TotalGrenade = "TotalGrenade";
  // best level per mode
  static constexpr const char* NormalMaxLevel = "NormalMaxLevel";
  static constexpr const char* HardMaxLevel = "HardMaxLevel";
  static constexpr const char* HellMaxLevel = "HellMaxLevel";
  // owned guns and character
  static constexpr const char* GunSUnlock = "GunSUnlock";
  static constexpr const char* GunFUnlock = "GunFUnlock";
  static constexpr const char* GunCUnlock = "GunCUnlock";
  static constexpr const char* GunLUnlock = "GunLUnlock";
  static constexpr const char* GunHUnlock = "GunHUnlock";
  static constexpr const char* GunSPlusUnlock = "GunSPlusUnlock";
  static constexpr const char* GunFPlusUnlock = "GunFPlusUnlock";
  static constexpr const char* GunCPlusUnlock = "GunCPlusUnlock";
  static constexpr const char* GunLPlusUnlock = "GunLPlusUnlock";
  static constexpr const char* GunHPlusUnlock = "GunHPlusUnlock";
  static constexpr const char* CharGordonUnlock = "CharGordonUnlock";
  // loadout
  static constexpr const char* CurrentCharacterEquip = "CurrentCharacterEquip";
  static constexpr const char* GunEquip = "GunEquip";
  static constexpr const char* CurrentAmmorGunS = "CurrentAmmorGunS";
  static constexpr const char* CurrentAmmorGunF = "CurrentAmmorGunF";
  static constexpr const char* CurrentAmmorGunC = "CurrentAmmorGunC";
  // tutorials and marks
  static constexpr const char* TutorialLevel1 = "TutorialLevel1";
  static constexpr const char* TutorialLevel2 = "TutorialLevel2";
  static constexpr const char* IntroGame = "IntroGame";
  static constexpr const char* IsShowUpgradeTutorial = "IsShowUpgradeTutorial";
  static constexpr const char* FirstGame = "FirstGame";
  static constexpr const char* StoryGame = "StoryGame";
  static constexpr const char* StateRating = "StateRating";
  static constexpr const char* FirstTimeShowPopupRate = "FirstTimeShowPopupRate";  ///< stored date-time
  static constexpr const char* NumberShowPopUpRate = "NumberShowPopUpRate";
  /// How the player moves: 0 the free stick, 1 the three move buttons.
  static constexpr const char* MoveScheme = "MoveScheme";
  // times (stored date-times)
  static constexpr const char* SaveTime = "SaveTime";
  static constexpr const char* LastTimeInSceneHome = "LastTimeInSceneHome";
  /// Every key that holds a stored date-time (a feature that stores another
  /// time adds its key here, so that old values are upgraded with the rest).
  static constexpr const char* kStoredDateTimes[] = {SaveTime, LastTimeInSceneHome, "stringDayEnd",
                                                     "FirstTimeFreeGiff", "FirstTimeFreeSpin"};
  /// 1 once the stored date-times are instants (see StoredDateTime).
  static constexpr const char* DateTimesInUtc = "DateTimesInUtc";
  // sound
  static constexpr const char* StateMusic = "StateMusic";
  static constexpr const char* StateSound = "StateSound";
  static constexpr const char* VolumeMusic = "VolumeMusic";
  static constexpr const char* VolumeSound = "VolumeSound";
  /// The vibration switch of the settings: 2 off, anything else on.
  static constexpr const char* StateVibration = "StateVibration";
  // cached core data
  static constexpr const char* GunData = "GunData";
  static constexpr const char* PlayerData = "PlayerData";
  static constexpr const char* EnemysData = "EnemysData";
  static constexpr const char* AmmoData = "AmmoData";

  /// The text "FirstGame" holds once the first-run set-up was done.
  static constexpr const char* kFirstGameDone = "InGame";

  /// Writes the first values of the shared keys: 0 coins and gems, 2 potions,
  /// 3 grenades, best level 1 in every mode, music and sound on at volume 1,
  /// moving with the free stick.
  /// (The home screen runs it when "FirstGame" is empty, then marks it done.)
  static void WriteFirstValues(engine::Store& store);
};

}  // namespace game
