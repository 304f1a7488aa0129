#pragma once
// The base of the community panel: the game's store page and social pages
// and how to open them. A page opens only as one of the configured web
// addresses (an allow-list of https prefixes) followed by its identifier,
// and only through the device's page opener, never a shell. The social
// network itself is not connected in this build: the player counts as
// logged in, and with no pages configured (the default) opening one does
// nothing but log why.

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace game {

class SocialManager : public engine::Component {
 public:
  /// The four destinations, in the order of the prefix lists.
  enum class Page { FanPage = 0, Group = 1, PhotoProfile = 2, MessageProfile = 3 };

  // ---- set per scene (configuration) ----
  std::string idStorePage;
  std::string idFanPage;
  std::string idGroup;
  std::string idPhotoProfile;
  std::string idMessageProfile;
  float waitingTime = 1.2f;
  int rewardSocialType = -1;
  /// The web addresses of the four destinations, up to the identifier; each
  /// must be https. The native-app prefixes are kept for a connected build:
  /// pages are opened in the browser only.
  std::array<std::string, 4> webPrefixes;
  std::array<std::string, 4> appPrefixes;

  /// The player counts as logged in (no social network is connected).
  bool IsLoggedIn() const { return true; }
  /// The page's address, or empty when its prefix or identifier is not set,
  /// the prefix is no https address or the identifier holds anything but
  /// letters, digits, '.', '_' and '-'.
  std::string PageUrl(Page page) const;
  /// Opens the page through the device; false (with a log line) when it
  /// has no valid address or cannot be opened here.
  bool OpenPage(Page page);

 private:
  const std::string& PageId(Page page) const;
};

}  // namespace game
