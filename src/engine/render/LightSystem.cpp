#include "engine/render/LightSystem.h"

#include "engine/render/LightSource.h"

namespace engine {

LightSystem::~LightSystem() {
  for (LightSource* light : lights_) light->listedIn_ = nullptr;
}

void LightSystem::List(LightSource& light) {
  if (light.listedIn_) return;
  light.listedIn_ = this;
  light.listIndex_ = lights_.size();
  lights_.push_back(&light);
}

void LightSystem::Unlist(LightSource& light) {
  if (light.listedIn_ != this) return;
  // Swap with the last one: the order of lights does not matter.
  const std::size_t i = light.listIndex_;
  lights_[i] = lights_.back();
  lights_[i]->listIndex_ = i;
  lights_.pop_back();
  light.listedIn_ = nullptr;
}

}  // namespace engine
