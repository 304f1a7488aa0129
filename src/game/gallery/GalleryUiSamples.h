#pragma once
// The gallery's samples of the interface: buttons in their states, a slider
// and a switch, both touch sticks, cool-down fills, snapping pages, the
// on-screen notice with a badge, and the settings dialog. Each card holds a
// piece of one shared canvas that follows the card on screen, so the
// controls answer touches (and the mouse) where they are drawn.

namespace game {

class GallerySamples;

class GalleryUiSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
