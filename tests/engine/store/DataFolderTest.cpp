// Where the progress store lives when no --data-dir is given: on the desktop
// under $XDG_DATA_HOME, else under ~/.local/share.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/DataFolder.h"

namespace {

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
  for (const auto& c : cases)
    EXPECT_EQ(engine::DesktopDataFolder("salvo", c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
  EXPECT_EQ(engine::DefaultDataFolder("salvo"),
            engine::DesktopDataFolder("salvo", std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

}  // namespace
