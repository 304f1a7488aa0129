// What bench/instructions counts under callgrind: either 120 ticks of the
// stress scene (support/StressScene.h) after it has warmed up, or one build of
// "Stage 1-1" from its map after a first build has filled the caches, or (for
// comparison, not gated) only the Box2D steps of the same 120 ticks' colliders
// hosted conventionally (support/ConventionalWorld.h). Only
// that part is instrumented and collected (callgrind's client requests);
// launching the game and warming up run at valgrind's plain speed. Outside
// valgrind the requests do nothing and the program just runs.
//
// Given a map file, the game reads a copy of the built asset tree in which
// that map stands in for "Stage 1-1" (the gate keeps its own copy of the map,
// so that work on the level's layout does not move the counts).
//
// A further piece, not part of the gate, is for comparing the renderer's work:
// `frames` builds 30 frames of the stress scene (Renderer::BuildFrame: every
// renderable's draw list, the sort and the batches, nothing rasterised), a
// tick between them, and counts only the frames.
//
// Usage: instructions_probe stress|build|conventional|frames [MAP_FILE]
#include <valgrind/callgrind.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TestAssetTree.h"
#include "engine/store/TempDir.h"
#include "game/progress/GameContext.h"
#include "support/ConventionalWorld.h"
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

// The stress scene started and warmed up, uninstrumented; false (said) when it did not start.
bool WarmUp(bench_support::StressScene& stress) {
  if (!stress.ready()) {
    std::fprintf(stderr, "instructions_probe: the stress scene did not start: %s\n", stress.error().c_str());
    return false;
  }
  for (int i = 0; i < kWarmUpTicks; ++i) {
    stress.TopUp();
    stress.Tick();
  }
  return true;
}

int Stress(const std::string& assets) {
  bench_support::StressScene stress(assets);
  if (!WarmUp(stress)) return 1;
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

// The same warm-up and ticks as Stress, but only the conventional host's
// steps are counted (the ticks themselves and following the scene are not).
int Conventional(const std::string& assets) {
  bench_support::StressScene stress(assets);
  if (!WarmUp(stress)) return 1;
  bench_support::ConventionalWorld conventional(stress.physics().gravity());
  conventional.Follow(stress.scene());
  conventional.Step(static_cast<float>(engine::Time::kTick));
  for (int i = 0; i < kCountedTicks; ++i) {
    stress.TopUp();
    stress.Tick();
    conventional.Follow(stress.scene());
    BeginCounting();
    conventional.Step(static_cast<float>(engine::Time::kTick));
    EndCounting();
  }
  std::printf("conventional: %d steps, %d bodies, %d sensors\n", kCountedTicks, conventional.bodies(),
              conventional.sensors());
  return 0;
}

int Frames(const std::string& assets) {
  constexpr int kCountedFrames = 30;
  bench_support::StressScene stress(assets);
  if (!WarmUp(stress)) return 1;
  engine::Renderer& renderer = stress.game().renderer();
  engine::Runtime& runtime = stress.game().runtime();
  renderer.RenderFrame(runtime);  // bakes the scene's sprites and texts
  int calls = 0;
  for (int i = 0; i < kCountedFrames; ++i) {
    stress.TopUp();
    stress.Tick();
    BeginCounting();
    renderer.BuildFrame(runtime);
    EndCounting();
    calls += renderer.drawCalls();
  }
  std::printf("frames: %d stress frames built, %.1f render calls each\n", kCountedFrames,
              static_cast<double>(calls) / kCountedFrames);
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
  if (argc > 3 || (what != "stress" && what != "build" && what != "conventional" && what != "frames")) {
    std::fprintf(stderr, "usage: instructions_probe stress|build|conventional|frames [MAP_FILE]\n");
    return 2;
  }
  testing_support::TempDir staged;
  std::string assets = SALVO_ASSET_TREE;
  if (argc == 3) {
    assets = staged.path() + "/assets";
    if (!StageTree(argv[2], assets)) return 1;
  }
  if (what == "conventional") return Conventional(assets);
  if (what == "frames") return Frames(assets);
  return what == "stress" ? Stress(assets) : Build(assets);
}
