#pragma once
// How things shine in a dark cave: the light each kind of source gives (the
// soft light around the player, a muzzle flash, a blast, a placed lamp), set
// on an engine::LightSource, and the lantern a lamp hangs in. The darkness
// itself is the engine's Darkness over the view (its shade is
// Palette::caveShade); a level asks for it with its `darkness` property.

#include "engine/render/DrawList.h"

namespace engine {
class LightSource;
class Object;
}  // namespace engine

namespace game {

class LightArt {
 public:
  /// The light the player carries: enough to read the ground and the enemies
  /// about a jump away, fading into the dark at the edge of a short fight.
  static constexpr float kPlayerRadius = 5.0f;
  /// A lamp's light reaches this far unless its map says otherwise.
  static constexpr float kLampRadius = 4.5f;

  /// The soft light around the player (steady, a faint warm tint).
  static engine::LightSource& PlayerLight(engine::Object& o);
  /// A gun's flash: a short, bright burst that fades within a few ticks.
  static engine::LightSource& MuzzleLight(engine::Object& o, float radius);
  /// A blast of `size` (1 for the big one): bright, orange, fading with its fire.
  static engine::LightSource& BlastLight(engine::Object& o, float size);
  /// A lamp's warm, flickering flame; `phase` keeps neighbouring lamps out of step.
  static engine::LightSource& LampLight(engine::Object& o, float radius, float intensity, float flicker,
                                        float phase);
  /// A miner's lantern hanging from a short chain (`hanging`) or standing on
  /// a post 2 tall, its flame at (0, 0) of `at`; `flame` 0..1 is how bright the flame burns now.
  static void Lantern(engine::DrawList& list, const engine::DrawPlacement& at, bool hanging, float flame);
};

}  // namespace game
