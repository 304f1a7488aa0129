/*
 * Keeps the device state the app reacts to: it passes app events to listeners, records screen size
 * and quit requests, and hands web addresses to an opener if they pass a check.
 */
#include "engine/device/Device.h"

#include <algorithm>

namespace engine {

int Device::AddAppListener(AppListener listener) {
  // Ids count up and are not reused after removal.
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveAppListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Device::Notify(AppEvent event) {
  if (event == AppEvent::Quit) quitRequested_ = true;
  // Copy: a listener may remove itself.
  auto listeners = listeners_;
  // A listener removed by an earlier one still receives this event.
  for (auto& [id, listener] : listeners) listener(event);
}

void Device::RequestQuit() { Notify(AppEvent::Quit); }

void Device::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
  // Replaces any earlier safe area with the full screen.
  safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

bool Device::IsSafeUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.size() > 2048 || url.substr(0, kScheme.size()) != kScheme)
    return false;
  if (url[kScheme.size()] == '/' || url[kScheme.size()] == '.') return false;  // a host comes first
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // Spaces and non-ASCII characters must arrive percent-encoded.
    if (u <= 0x20 || u >= 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
  }
  return true;
}

bool Device::OpenUrl(std::string_view url) {
  // Without an opener set, the result is false too.
  if (!IsSafeUrl(url) || !urlOpener_) return false;
  return urlOpener_(std::string(url));
}

}  // namespace engine
