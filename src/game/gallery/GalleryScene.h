#pragma once
// The gallery scene ("Gallery"): every registered sample on a card, six cards
// a page, so that shapes, text, effects, the camera and later the skeletons
// and controls can be checked by eye and by screenshot
// (`salvo --scene Gallery`).

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneLoad;
}  // namespace engine

namespace game {

class GallerySamples;

class GalleryScene {
 public:
  static constexpr const char* kName = "Gallery";
  static constexpr int kCardsPerPage = 6;
  /// World units between page centres (pages sit side by side).
  static constexpr float kPageSpacing = 40.0f;
  /// A card's content area and its whole frame (world units).
  static constexpr engine::Vec2 kCardContent{5.2f, 3.2f};
  static constexpr engine::Vec2 kCardFrame{5.6f, 4.1f};

  /// Registers the scene by name (outside the numbered scene list) with the
  /// samples registered so far and later.
  static void Register(engine::Runtime& runtime);
  /// Builds the scene from the runtime's samples.
  static void Build(engine::SceneLoad& load);
  /// The centre of card `index` (counted over all pages).
  static engine::Vec2 CardCentre(int index);
};

}  // namespace game
