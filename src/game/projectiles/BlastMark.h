#pragma once
// The two marks an explosion leaves besides its particles: the pressure ring
// that races out from its centre for a moment, and the scorch it burns on the
// ground under it (only when there is ground within reach below). Each mark
// starts over whenever its object is shown again, so pooled explosions reuse
// them; nothing is allocated after creation.

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace game {

class BlastMark : public engine::Renderable {
 public:
  enum class Kind { Ring, Scorch };

  Kind kind = Kind::Ring;
  /// Ring: the radius it reaches. Scorch: half its width on the ground.
  float radius = 1.0f;
  /// Seconds the mark shows (the scorch fades over its last half).
  float lifetime = 0.3f;
  /// Scorch: what counts as ground, and how far below the blast it may lie.
  engine::LayerMask ground = 0;
  float reach = 1.5f;

  void OnEnable() override;
  void Update() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

  /// Still showing (the explosion waits for it before going back to its pool).
  bool IsAlive() const { return shown_ && age_ < lifetime; }
  /// The ring's radius or the scorch's alpha at the current age (for tests and drawing).
  float Progress() const;

 private:
  void DrawRing(engine::DrawList& list, const engine::DrawPlacement& at);
  void DrawScorch(engine::DrawList& list, const engine::DrawPlacement& at);

  float age_ = 0;
  bool shown_ = false;
  engine::Vec2 at_{};  ///< the ring's centre, or the scorch's spot on the ground
  std::vector<engine::Vec2> shape_;
};

}  // namespace game
