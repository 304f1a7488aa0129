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

}  // namespace engine
