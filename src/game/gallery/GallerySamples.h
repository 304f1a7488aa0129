#pragma once
// The samples the gallery scene shows, one card each: every engine feature
// that has something to show registers a builder here (from game::Launch),
// and the gallery lays the cards out in pages. The registry is a runtime
// service, so each runtime has its own.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Runtime;
class Scene;
}  // namespace engine

namespace game {

/// Where one sample is built.
struct GalleryCard {
  engine::Scene& scene;
  /// The card's object, at the card's centre: a sample adds children to it and
  /// places them in its local units.
  engine::Object& root;
  /// The content area's size in world units, centred on the root (the title
  /// strip at the top of the card is outside it).
  engine::Vec2 size;
};

struct GallerySample {
  std::string title;  ///< shown on the card ("Particles 粒子")
  std::function<void(const GalleryCard&)> build;
};

class GallerySamples {
 public:
  /// The runtime's registry (made on first use).
  static GallerySamples& Of(engine::Runtime& runtime);

  /// Adds a sample; cards appear in the order they were added.
  void Add(std::string title, std::function<void(const GalleryCard&)> build);
  const std::vector<GallerySample>& samples() const { return samples_; }

 private:
  std::vector<GallerySample> samples_;
};

}  // namespace game
