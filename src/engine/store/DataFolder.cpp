/*
 * Works out the per-user folders for game data and screenshots as strings. The Default functions
 * gather the environment values, and for pictures the text of user-dirs.dirs, then pass them to
 * the Desktop functions, whose results depend on their arguments alone. On Android the data folder
 * comes from SDL instead.
 */
#include "engine/store/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

std::string DesktopDataFolder(std::string_view app, const char* xdgDataHome, const char* home) {
  std::string name(app);
  // A variable set to an empty text counts as unset, here and for the home folder below.
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/" + name;
  return std::string(home && *home ? home : ".") + "/.local/share/" + name;
}

std::string DesktopPicturesFolder(std::string_view title, const char* xdgPicturesDir, const char* home,
                                  std::string_view userDirs) {
  std::string homeDir = home && *home ? home : ".";
  std::string pictures;
  if (xdgPicturesDir && *xdgPicturesDir) pictures = xdgPicturesDir;
  // user-dirs.dirs holds lines such as XDG_PICTURES_DIR="$HOME/Bilder".
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  // Stops at the first line that yields a path. The key must start the line, so indented or
  // commented-out entries are skipped, and a relative value leaves `pictures` empty and the search
  // running.
  for (std::size_t at = 0; pictures.empty() && at < userDirs.size();) {
    std::size_t end = userDirs.find('\n', at);
    std::string_view line = userDirs.substr(at, end == std::string_view::npos ? end : end - at);
    // A last line without a newline moves `at` to the end, which ends the loop.
    at = end == std::string_view::npos ? userDirs.size() : end + 1;
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string_view value = line.substr(kKey.size());
    value = value.substr(0, value.find('"'));
    // With home "/home/ann", "$HOME/Bilder" becomes "/home/ann/Bilder".
    if (value.substr(0, 5) == "$HOME")
      pictures = homeDir + std::string(value.substr(5));
    else if (!value.empty() && value.front() == '/')
      pictures = std::string(value);
  }
  if (pictures.empty()) pictures = homeDir + "/Pictures";
  while (pictures.size() > 1 && pictures.back() == '/') pictures.pop_back();
  return pictures + "/" + std::string(title);
}

std::string DefaultPicturesFolder(std::string_view title) {
  const char* home = std::getenv("HOME");
  std::string userDirs;
  if (home && *home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string path =
        (config && *config ? std::string(config) : std::string(home) + "/.config") + "/user-dirs.dirs";
    // A file that cannot be opened leaves `userDirs` empty, so the rule falls back to its other
    // sources.
    if (std::ifstream file(path); file) {
      std::ostringstream text;
      text << file.rdbuf();
      userDirs = text.str();
    }
  }
  return DesktopPicturesFolder(title, std::getenv("XDG_PICTURES_DIR"), home, userDirs);
}

std::string DefaultDataFolder(std::string_view app) {
#if defined(__ANDROID__)
  // The organisation part is not used on Android: the path is the app's internal files folder.
  std::string name(app);
  char* pref = SDL_GetPrefPath(name.c_str(), name.c_str());
  if (!pref) return {};
  std::string path(pref);
  // SDL allocated the text, so it is released with SDL_free once copied.
  SDL_free(pref);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
#else
  return DesktopDataFolder(app, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace engine
