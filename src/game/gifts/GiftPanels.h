#pragma once
// Builds the reward features into the home scene: the lucky-wheel screen in
// its sub-screen panel, the buttons of the daily gift, the free gift and the
// community on the home view, their popups over everything, and the wiring
// to the home screen (count-downs saved on leaving, the back key, badges).
//
// Buttons a scripted player finds by name: "DailyGift", "DailyGiftClaim",
// "DailyGiftClose", "FreeGift", "FreeGiftWatch", "FreeGiftClose", "SpinFree",
// "SpinGem", "SpinVideo", "Community", "CommunityShare", "CommunityLike",
// "CommunityJoin", "ClaimFriend1", "ClaimFriend5", "ClaimFriend10",
// "ClaimFriend20", "CommunityClose".

namespace engine {
class Object;
}

namespace game {

class HomeScreenManager;

class GiftPanels {
 public:
  /// Where the features go in the home scene.
  struct Places {
    engine::Object* view = nullptr;     ///< the home view (its buttons)
    engine::Object* overlay = nullptr;  ///< above everything (the popups)
    engine::Object* fade = nullptr;     ///< the dimming layer behind popups
    HomeScreenManager* home = nullptr;
  };

  /// Fills the lucky wheel's sub-screen `panel` (hidden; it pops in by the
  /// home screen's "LUCKY_WHEEL_ANIM").
  static void BuildLuckyWheel(engine::Object& panel);
  /// Builds the rest and wires everything, once the popups exist.
  static void Build(const Places& places);

 private:
  static void BuildDailyGift(const Places& places);
  static void BuildFreeGift(const Places& places);
  static void BuildCommunity(const Places& places);
  static void Wire(const Places& places);
};

}  // namespace game
