/*
 * Builds a page's address from a configured prefix and an identifier, and opens it through the
 * device. PageUrl does all the checking and answers with an empty string on failure, which
 * OpenPage takes as nothing to open.
 */
#include "game/gifts/SocialManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"

namespace game {

namespace {
bool SafeId(const std::string& id) {
  return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}
}  // namespace

const std::string& SocialManager::PageId(Page page) const {
  switch (page) {
    case Page::FanPage:
      return idFanPage;
    case Page::Group:
      return idGroup;
    case Page::PhotoProfile:
      return idPhotoProfile;
    case Page::MessageProfile:
      return idMessageProfile;
  }
  return idFanPage;
}

std::string SocialManager::PageUrl(Page page) const {
  const std::string& prefix = webPrefixes[static_cast<std::size_t>(page)];
  const std::string& id = PageId(page);
  // The closing '/' keeps the identifier from running on into the host name. The page must be one
  // of the four enumerators, as its value indexes webPrefixes directly.
  if (!SafeId(id) || !engine::Device::IsSafeUrl(prefix) || prefix.back() != '/') return {};
  return prefix + id;
}

bool SocialManager::OpenPage(Page page) {
  const std::string url = PageUrl(page);
  if (url.empty()) {
    log().Info("community: no page set for this button");
    return false;
  }
  if (!runtime().device().OpenUrl(url)) {
    log().Warning("community: the page could not be opened here: " + url);
    return false;
  }
  return true;
}

}  // namespace game
