#pragma once
// A shipped level opened as the game opens it: the game launched headless on
// the source assets with an empty progress store, then the level loaded by
// its name and stepped until it stands.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/TempDir.h"
#include "game/GameEntry.h"
#include "game/progress/ProgressTestBed.h"

namespace testing_support {

class ShippedLevel {
 public:
  /// Launches the game and opens `scene`; a failed launch fails the test.
  explicit ShippedLevel(const std::string& scene = "Stage 1-1") {
    ResetGameStatics();
    game::LaunchSettings settings;
    settings.headless = true;
    settings.dataDir = data.path();
    settings.assetsDir = SourceAssets();
    const std::string error = game::Launch(world.runtime(), settings);
    EXPECT_EQ(error, "");
    if (!error.empty()) return;
    world.runtime().scenes().LoadScene(scene);
    world.Step(2);
  }
  ~ShippedLevel() {
    world.runtime().scenes().Shutdown();
    ResetGameStatics();
  }
  ShippedLevel(const ShippedLevel&) = delete;
  ShippedLevel& operator=(const ShippedLevel&) = delete;

  engine::Scene& scene() { return *world.runtime().scenes().active(); }

  TempDir data;
  TestWorld world;
};

}  // namespace testing_support
