#include "engine/core/Runtime.h"

#include "engine/core/Scene.h"

namespace engine {

Runtime::Runtime(std::uint64_t seed)
    : random_(seed), templates_(log_), scenes_(std::make_unique<SceneManager>(*this)) {}

Runtime::~Runtime() {
  // Scenes first: their OnDestroy may still use services.
  scenes_->Shutdown();
  scenes_.reset();
  services_.clear();
}

void Runtime::Tick() {
  time_.BeginTick();
  clock_.OnTick(Time::kTick);
  scenes_->Tick();
  input_.EndTick();
  device_.EndTick();
}

}  // namespace engine
