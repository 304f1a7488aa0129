#include "engine/store/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string DesktopDataFolder(std::string_view app, const char* xdgDataHome, const char* home) {
  std::string name(app);
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/" + name;
  return std::string(home && *home ? home : ".") + "/.local/share/" + name;
}

std::string DefaultDataFolder(std::string_view app) {
#if defined(__ANDROID__)
  // The organisation part is not used on Android: the path is the app's internal files folder.
  std::string name(app);
  char* pref = SDL_GetPrefPath(name.c_str(), name.c_str());
  if (!pref) return {};
  std::string path(pref);
  SDL_free(pref);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
#else
  return DesktopDataFolder(app, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace engine
