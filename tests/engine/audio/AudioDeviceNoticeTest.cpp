// Opening sound on a machine without a sound card: the game says once that it
// plays silently, and the sound library's own complaints stay off stderr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/store/TempDir.h"
#include "harness/TestWorld.h"

namespace {

// Everything written to the process's stderr while `run` runs.
template <typename F>
std::string CaptureStderr(const std::string& file, F run) {
  std::fflush(stderr);
  int saved = dup(2);
  FILE* out = std::fopen(file.c_str(), "w");
  dup2(fileno(out), 2);
  run();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(out);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AudioDeviceNotice, NoSoundCardMeansOneLineOfOurOwnAndNoLibraryNoise) {
  testing_support::TestWorld world;
  testing_support::TempDir dir;
  // The desktop's usual sound system, whatever the test run chose.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string previous = before ? before : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  bool silent = false;
  std::string noise = CaptureStderr(dir / "stderr.txt", [&] {
    auto audio = engine::Audio::Open(world.log(), false);
    silent = audio->silent();
  });
  if (before)
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(noise.find("ALSA lib"), std::string::npos) << noise;
  // Where a card exists the sound opens and there is nothing to say.
  if (silent) {
    EXPECT_TRUE(world.log().Contains("playing silently"));
  }
}

}  // namespace
