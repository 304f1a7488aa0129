#pragma once
// The second usage-statistics facade, called beside FirebaseLogger at level
// start, completion and failure; as empty as the first.

#include <string>

namespace game {

class FirebaseLogHalvex {
 public:
  static constexpr const char* PROPERTY_CURRENT_USER_STATUS = "PropertyCurrentUserStatus";
  static constexpr const char* PROPERTY_MAX_LEVEL_STATUS = "PropertyMaxLevelStatus";

  static void LogLevelStart() {}
  static void LogLevelComplete() {}
  static void LogLevelFail() {}
  static void LogUserDead(const std::string& /*waveName*/) {}
};

}  // namespace game
