/*
 * Keeps the sample registry as a service of the runtime, made by the first lookup, and appends
 * samples to it in call order.
 */
#include "game/gallery/GallerySamples.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace game {

GallerySamples& GallerySamples::Of(engine::Runtime& runtime) {
  if (auto* existing = runtime.Service<GallerySamples>()) return *existing;
  return runtime.SetService(std::make_unique<GallerySamples>());
}

void GallerySamples::Add(std::string title, std::function<void(const GalleryCard&)> build) {
  samples_.push_back({std::move(title), std::move(build)});
}

}  // namespace game
