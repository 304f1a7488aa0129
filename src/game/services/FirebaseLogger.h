/*
 * A class of string constants and static functions with empty bodies, so a call to a hook compiles
 * and has no effect. The constants fall into event names, screen names, parameter names and
 * parameter values, and as constexpr members of the class they need no definition in a source
 * file. A hook can be given a body later without touching its callers, as long as its signature
 * stays the same.
 */
#pragma once
// Usage-statistics hooks at the moments that matter (level start, completion and
// failure, purchases, upgrades, wheel spins, rating answers). In this game every
// hook takes its arguments and returns at once: nothing is recorded, stored or
// sent, and no behaviour depends on a hook. The names are declared for a future
// analytics service; no hook reads them.

#include <map>
#include <string>

namespace game {

// The hooks are static and touch no member, so callers need no instance and may call them in any
// order, also before other services are set up.
class FirebaseLogger {
 public:
  // events
  static constexpr const char* EVENT_BUTTON_CLICK = "button_click_event";
  // These are pointers to characters: compare them by content, for example through std::string,
  // because == on two const char* values compares addresses.
  static constexpr const char* EVENT_COIN_CHANGE = "coin_change_event";
  static constexpr const char* EVENT_UPGRADE_ACTION = "upgrade_event";
  static constexpr const char* EVENT_SHOW_VIDEO = "video_show_event";
  static constexpr const char* EVENT_COMPLETE_VIDEO = "video_complete_event";
  static constexpr const char* EVENT_CANCEL_VIDEO = "video_cancel_event";
  static constexpr const char* EVENT_LEVEL_START = "level_start_event";
  static constexpr const char* EVENT_LEVEL_COMPLETE = "level_complete_event";
  static constexpr const char* EVENT_LEVEL_FAIL = "level_fail_event";
  static constexpr const char* EVENT_SHOW_FULLSCREEN_ADS = "fullscreen_show_event";
  // screens
  static constexpr const char* EVENT_OPEN_SHOP = "SHOP";
  // The screen names share the EVENT_ prefix with the event names above, but their values are
  // upper case and lack the _event ending.
  static constexpr const char* EVENT_INVENTORY = "INVENTORY";
  static constexpr const char* EVENT_RATING = "RATING";
  static constexpr const char* EVENT_FREE_GIFT = "FREE_GIFT";
  static constexpr const char* EVENT_LUCKY_WHEEL = "LUCKY_WHEEL";
  // parameters
  static constexpr const char* PARAM_SCREEN_NAME = "screen_name_param";
  static constexpr const char* PARAM_LEVEL_PLAY_TIME = "level_play_time_param";
  static constexpr const char* PARAM_LEVEL_FAIL_POSITION = "level_fail_position_param";
  // The one parameter name whose value does not end in _param.
  static constexpr const char* PARA_MODE_LEVEL = "mode_level";
  static constexpr const char* PARAM_VIDEO_TYPE = "video_type_param";
  static constexpr const char* PARAM_VIEW_VIDEO_REASON = "view_video_for_reason_param";
  static constexpr const char* PARAM_BUTTON_NAME = "button_name_param";
  static constexpr const char* PARAM_COIN_NAME = "coin_name_param";
  static constexpr const char* PARAM_COIN_CHANGE_AMOUNT = "coin_change_amount_param";
  static constexpr const char* PARAM_COIN_TOTAL_AFTER_CHANGE = "coin_total_after_change_param";
  static constexpr const char* PARAM_COIN_CHANGE_TYPE = "coin_change_type_param";
  static constexpr const char* PARAM_PLAYER_ID = "player_id_param";
  static constexpr const char* PARAM_UPGRADE_NAME = "upgrade_name_param";
  static constexpr const char* PARAM_UPGRADE_VALUE = "upgrade_value_param";
  // values
  static constexpr const char* PARAM_LEVEL_NORMAL = "NORMAL";
  // Values share the PARAM_ prefix with the parameter names above, so the prefix alone does not
  // tell a name from a value.
  static constexpr const char* PARAM_LEVEL_HARD = "HARD";
  static constexpr const char* PARAM_LEVEL_HELL = "HELL";
  static constexpr const char* PARAM_SHOP_OPEN_TAB = "click_tab";
  static constexpr const char* PARAM_SHOP_CLICK_BUTTON_BUY = "click_button_buy";
  static constexpr const char* PARAM_SHOP_BUY_SUCCESS = "purchase_success";
  static constexpr const char* PARAM_INVENTORY_UPGRADE_SUCCESS = "upgrade_success";
  static constexpr const char* PARAM_INVENTORY_BUTTON_NAME = "button_inventory_name";
  // Values for the reason a coin total changed; they end in _type, unlike the other values of this
  // group.
  static constexpr const char* COIN_CHANGE_TYPE_VIEW_VIDEO = "view_video_type";
  static constexpr const char* COIN_CHANGE_TYPE_FIRST_TIME = "first_time_type";
  static constexpr const char* COIN_CHANGE_TYPE_ACHIEVEMENT = "achievement_type";
  static constexpr const char* COIN_CHANGE_TYPE_DAILY_LOGIN = "daily_login_type";
  static constexpr const char* PARAM_RATING_NOT_GOOD = "not_good";
  static constexpr const char* PARAM_RATING_IT_OK = "its_ok";
  static constexpr const char* PARAM_RATING_LOVE_IT = "love_it";
  // Ends in an underscore so that a number can follow directly: LEVEL_PREFIX + std::to_string(7)
  // gives level_7.
  static constexpr const char* LEVEL_PREFIX = "level_";
  static inline std::map<std::string, float> timeLog;

  // The parameter names stand in comments, which keeps the meaning readable without
  // unused-parameter warnings.
  static void LogLevelStart(int /*level*/) {}
  static void LogLevelComplete(int /*level*/, int /*modeLevel*/) {}
  // The mode arrives as an int while the mode values above are strings, so a body that wants those
  // strings has to map one to the other.
  static void LogLevelFail(int /*level*/, int /*modeLevel*/, const std::string& /*currentPosition*/) {}
  static void LogButtonClick(const std::string& /*screen_name*/, const std::string& /*button_name*/) {}
  // The second argument defaults to an empty string, so a call may give the tab alone.
  static void LogEventShop(const std::string& /*tabShop*/, const std::string& /*buttonBuyName*/ = {}) {}
  static void LogEventShopBuySuccess(const std::string& /*itemName*/) {}
  static void LogEventInventoryClickButton(const std::string& /*buttonName*/) {}
  static void LogEventUpgradeSuccess(const std::string& /*itemName*/) {}
  static void LogLuckyWheel(const std::string& /*buttonName*/) {}
  static void LogStateRating(int /*stateRate*/) {}
};

}  // namespace game
