// Where the progress store lives when no --data-dir is given: on the desktop
// under $XDG_DATA_HOME, else under ~/.local/share.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/DataFolder.h"

namespace {

// The variables are passed in as arguments, so the cases don't depend on the machine's
// environment. An empty XDG value counts as unset, and without a home the folder is relative to
// the current one.
TEST(DataFolderTest, TheDesktopFolderFollowsXdgThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/salvo"},
      {"", "/home/ann", "/home/ann/.local/share/salvo"},
      {nullptr, "/home/ann", "/home/ann/.local/share/salvo"},
      {nullptr, nullptr, "./.local/share/salvo"},
  };
  // A null char pointer must not be streamed, so an unset value is printed as a word.
  for (const auto& c : cases)
    EXPECT_EQ(engine::DesktopDataFolder("salvo", c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
  // Compares with the same call on the real environment, so it holds whatever the variables are,
  // set or not.
  EXPECT_EQ(engine::DefaultDataFolder("salvo"),
            engine::DesktopDataFolder("salvo", std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

TEST(DataFolderTest, PicturesGoToXdgThenTheUserDirsFileThenHomePictures) {
  // The text of the file, not its path. The pictures line is picked out by its key from among
  // others, and $HOME becomes the given home: /home/ann/Bilder.
  const char* userDirs =
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // A trailing slash is dropped before the name is added, so "/media/pics/" gives
  // "/media/pics/Salvo". An absolute folder in the file is used as it stands; a relative one is
  // ignored and the result falls back to Pictures under the home.
  const struct {
    const char* xdg;
    const char* home;
    const char* userDirs;
    const char* folder;
  } cases[] = {
      {"/media/pics/", "/home/ann", userDirs, "/media/pics/Salvo"},
      {nullptr, "/home/ann", userDirs, "/home/ann/Bilder/Salvo"},
      {"", "/home/ann", "XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots/Salvo"},
      {nullptr, "/home/ann", "", "/home/ann/Pictures/Salvo"},
      {nullptr, "/home/ann", "XDG_PICTURES_DIR=\"relative/not/allowed\"", "/home/ann/Pictures/Salvo"},
      {nullptr, nullptr, "", "./Pictures/Salvo"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::DesktopPicturesFolder("Salvo", c.xdg, c.home, c.userDirs), c.folder) << c.userDirs;
}

}  // namespace
