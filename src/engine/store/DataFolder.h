#pragma once
/// \file DataFolder.h
/// Where a game keeps what it writes (the progress store) when the command
/// line names no folder: on Android the app's own folder from SDL_GetPrefPath
/// (removed with the app, never seen by other apps); on the desktop
/// $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when XDG_DATA_HOME is unset.

#include <string>
#include <string_view>

namespace engine {

/// The default data folder of the application `app` ("salvo"), without a
/// trailing '/'. Empty only when the platform gives none (Android without
/// storage); the folder is not made here.
std::string DefaultDataFolder(std::string_view app);

/// The desktop rule alone, from the given environment values (null when unset).
std::string DesktopDataFolder(std::string_view app, const char* xdgDataHome, const char* home);

/// Where screenshots a player asks for go on the desktop: <pictures>/<title>,
/// the pictures folder being $XDG_PICTURES_DIR, else the one named in
/// ~/.config/user-dirs.dirs, else ~/Pictures. Not made here.
std::string DefaultPicturesFolder(std::string_view title);

/// The rule alone: `userDirs` is the text of user-dirs.dirs (empty when there
/// is none); "$HOME" in it stands for `home`.
std::string DesktopPicturesFolder(std::string_view title, const char* xdgPicturesDir, const char* home,
                                  std::string_view userDirs);

}  // namespace engine
