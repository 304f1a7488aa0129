#pragma once
// A runtime with one active, empty scene, ready to tick: the ground most
// benchmarks build their objects on.

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace bench_support {

struct BenchScene {
  engine::Runtime runtime{1};
  BenchScene() {
    runtime.log().SetConsoleEnabled(false);
    runtime.scenes().Add(0, "Bench", [](engine::SceneLoad&) {});
    runtime.scenes().LoadScene("Bench");
    runtime.Tick();
  }
  engine::Scene& scene() { return *runtime.scenes().active(); }
};

}  // namespace bench_support
