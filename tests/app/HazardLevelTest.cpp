// The pilot against the hazards and emplacements of the desert and cave
// worlds, through the real executable: a small test level (tests/app/levels/
// hazards.tmj, staged as "Stage 2-1" into a copy of the built asset tree)
// with a crate, spikes, a clamp, mines, a turret, a laser trap, a wall
// cannon, a damage strip, a burrow worm, a tank wave and a tower before the
// exit. The pilot wins it in Normal through the touch controls alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunSalvo.h"
#include "engine/resources/TestAssetTree.h"
#include "engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(HazardLevel, ThePilotWinsTheTestLevelOfTrapsAndEmplacementsInNormal) {
  testing_support::TempDir assets;
  fs::copy(SALVO_ASSET_TREE, assets.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(SALVO_TEST_LEVELS) / "hazards.tmj", fs::path(assets.path()) / "levels/stage-2-1.tmj",
                fs::copy_options::overwrite_existing);
  testing_support::WriteAssetIndex(assets.path());
  const std::string report = assets.path() + "/report.json";
  auto [code, err] = testing_support::RunSalvo(
      "--headless --autoplay --scene \"Stage 2-1\" --mode 1 --seconds 400 --assets " + assets.path() +
      " --report " + report);
  ASSERT_EQ(code, 0) << err;
  std::ifstream in(report);
  auto r = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["result"], "victory") << r.dump(2);
  EXPECT_EQ(r["deaths"], 0) << r.dump(2);
  EXPECT_GE(r["kills"].get<int>(), 6) << r.dump(2);  // the waves, the turret, the cannon, the tank, the tower
}

}  // namespace
