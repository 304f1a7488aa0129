// The application's screen side, through the real executable: headless
// screenshots at the end and every few seconds, the fall-back to headless
// without a display, and clear failures for an unwritable screenshot or a
// missing font.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "RunSalvo.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

/// Runs the executable with `env` before it and `args` after it, in a fresh data folder.
testing_support::SalvoRun Salvo(const std::string& args, const std::string& env = "") {
  return testing_support::RunSalvo(args, env);
}

struct ScreenRun : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::path(SALVO_BINARY_DIR) / "test-data" /
          ("shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

/// How many different colours the picture has (a blank frame has one).
std::size_t Colours(const engine::Image& image) {
  std::set<std::uint32_t> seen(image.pixels.begin(), image.pixels.end());
  return seen.size();
}

TEST_F(ScreenRun, EndScreenshotOfTheGalleryIsDrawn) {
  auto shot = (dir / "gallery.png").string();
  auto [code, err] = Salvo("--headless --scene Gallery --seconds 1 --screenshot " + shot);
  ASSERT_EQ(code, 0) << err;
  std::string error;
  auto image = engine::LoadPng(shot, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
  EXPECT_GT(Colours(*image), 200u);
}

TEST_F(ScreenRun, PeriodicScreenshotsFollowSimulatedTime) {
  auto [code, err] =
      Salvo("--headless --scene Gallery --seconds 2 --screenshot-every 0.5 --screenshot-dir " + dir.string());
  ASSERT_EQ(code, 0) << err;
  for (const char* name : {"shot-0001.png", "shot-0002.png", "shot-0003.png", "shot-0004.png"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_FALSE(fs::exists(dir / "shot-0005.png"));
}

TEST_F(ScreenRun, UnwritableScreenshotEndsWithAClearLine) {
  auto [code, err] = Salvo("--headless --seconds 0.1 --screenshot /nonexistent/dir/shot.png");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("salvo: cannot write the screenshot /nonexistent/dir/shot.png"), std::string::npos)
      << err;
}

TEST_F(ScreenRun, NoDisplayFallsBackToHeadlessWithOneLine) {
  auto shot = (dir / "fallback.png").string();
  auto [code, err] =
      Salvo("--seconds 0.5 --screenshot " + shot, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy");
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(err.find("salvo: no display ("), std::string::npos) << err;
  EXPECT_NE(err.find("); running headless"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(ScreenRun, MissingFontIsRefusedByName) {
  auto [code, err] = Salvo("--headless --seconds 0.1", "SALVO_FONT=/nonexistent/font.ttc");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("salvo: font not found: /nonexistent/font.ttc"), std::string::npos) << err;
}

}  // namespace
