#pragma once
// A lamp placed in a dark cave: a lantern that hangs from the rock (or stands
// on a post) and lights its part of the cave with a warm, flickering flame
// (an engine::LightSource on the same object, set up by Light()). Without a
// darkness over the level it is scenery.

#include "engine/render/Renderable.h"
#include "game/art/LightArt.h"
#include "game/base/MapFields.h"

namespace engine {
class LightSource;
}

namespace game {

class CaveLamp : public engine::Renderable {
 public:
  float radius = LightArt::kLampRadius;  ///< how far its light reaches (world units)
  float intensity = 1;                   ///< how much of the dark it takes away at the flame (0..1)
  float flicker = 0.15f;                 ///< how much the flame dims now and then (0..1)
  bool hanging = true;  ///< hangs from a chain; false: stands on a post, the flame 2 above the floor

  static const FieldTable<CaveLamp>& Fields();
  /// Puts the lamp's light on its object (once the fields are set).
  engine::LightSource& Light();

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  engine::LightSource* light_ = nullptr;
};

}  // namespace game
