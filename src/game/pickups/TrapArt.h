#pragma once
// The pictures of the traps that are not skeletons: the breakable wooden
// crate, the laser emitter, and the splinters a crate breaks into.

#include <memory>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeGroup.h"

namespace game {

class TrapArt {
 public:
  /// A wooden crate of `size` with a cross brace and a coin stencil (what
  /// tells it from the scenery crates: this one breaks), bottom centre at (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> BoxWood(float size);
  /// A laser emitter's housing pointing along +x, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> LaserEmitter();
  /// A hazard strip of `size` (live wire on warning stripes), centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> HazardStrip(engine::Vec2 size);
  /// Wood splinters and dust bursting out of a broken crate.
  static engine::EmitterDef WoodSplinters();
};

}  // namespace game
