#pragma once
// The gallery's samples of drawing and camera work: shapes, text (Chinese
// included), particles, the camera shake presets, the screen transitions, the
// palette and baked sprites.

namespace game {

class GallerySamples;

class GalleryRenderSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
