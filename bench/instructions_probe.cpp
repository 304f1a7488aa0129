// What bench/instructions counts under callgrind: either 120 ticks of the
// stress scene (support/StressScene.h) after it has warmed up, or one build of
// "Stage 1-1" from its map after a first build has filled the caches. Only
// that part is instrumented and collected (callgrind's client requests);
// launching the game and warming up run at valgrind's plain speed. Outside
// valgrind the requests do nothing and the program just runs.
//
// Given a map file, the game reads a copy of the built asset tree in which
// that map stands in for "Stage 1-1" (the gate keeps its own copy of the map,
// so that work on the level's layout does not move the counts).
//
// Usage: instructions_probe stress|build [MAP_FILE]
#include <valgrind/callgrind.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/resources/TestAssetTree.h"
#include "engine/store/TempDir.h"
#include "game/progress/GameContext.h"
#include "support/LaunchedGame.h"
#include "support/StressScene.h"

namespace {

constexpr int kWarmUpTicks = 300;
constexpr int kCountedTicks = 120;

void BeginCounting() {
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_TOGGLE_COLLECT;
}

void EndCounting() {
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_STOP_INSTRUMENTATION;
}

int Stress(const std::string& assets) {
  bench_support::StressScene stress(assets);
  if (!stress.ready()) {
    std::fprintf(stderr, "instructions_probe: the stress scene did not start: %s\n", stress.error().c_str());
    return 1;
  }
  for (int i = 0; i < kWarmUpTicks; ++i) {
    stress.TopUp();
    stress.Tick();
  }
  BeginCounting();
  for (int i = 0; i < kCountedTicks; ++i) {
    stress.TopUp();
    stress.Tick();
  }
  EndCounting();
  std::printf("stress: %d ticks, %d enemies, %d projectiles, %d of %d hazards standing\n", kCountedTicks,
              stress.Enemies(), stress.Projectiles(), stress.Hazards(), stress.HazardsPlaced());
  return 0;
}

int Build(const std::string& assets) {
  bench_support::LaunchedGame game("Empty", assets);
  if (!game.error().empty()) {
    std::fprintf(stderr, "instructions_probe: the game did not launch: %s\n", game.error().c_str());
    return 1;
  }
  game::GameContext::currentLevel = 1;  // as the level selection sets it
  engine::SceneManager& scenes = game.runtime().scenes();
  for (int round = 0; round < 2; ++round) {
    if (!game.TickUntilScene("Empty")) {
      std::fprintf(stderr, "instructions_probe: the empty scene did not open\n");
      return 1;
    }
    if (round == 1) BeginCounting();
    scenes.LoadScene("Stage 1-1");
    bool opened = game.TickUntilScene("Stage 1-1", 10);
    if (round == 1) EndCounting();
    if (!opened) {
      std::fprintf(stderr, "instructions_probe: Stage 1-1 did not open\n");
      return 1;
    }
    scenes.LoadScene("Empty");
  }
  std::printf("build: Stage 1-1\n");
  return 0;
}

// Copies the built asset tree into `tree` with `map` as the map of "Stage 1-1".
bool StageTree(const std::string& map, const std::string& tree) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::copy(SALVO_ASSET_TREE, tree, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (!error)
    fs::copy_file(map, fs::path(tree) / "levels/stage-1-1.tmj", fs::copy_options::overwrite_existing, error);
  if (error) {
    std::fprintf(stderr, "instructions_probe: cannot stage %s: %s\n", map.c_str(), error.message().c_str());
    return false;
  }
  testing_support::WriteAssetIndex(tree);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (argc > 3 || (what != "stress" && what != "build")) {
    std::fprintf(stderr, "usage: instructions_probe stress|build [MAP_FILE]\n");
    return 2;
  }
  testing_support::TempDir staged;
  std::string assets = SALVO_ASSET_TREE;
  if (argc == 3) {
    assets = staged.path() + "/assets";
    if (!StageTree(argv[2], assets)) return 1;
  }
  return what == "stress" ? Stress(assets) : Build(assets);
}
