#pragma once
// The warning of a falling rock: a danger mark on the ground that blinks
// faster and faster for `seconds`, with a shower of grit from above, then
// drops the rock (SpawRockKing on the same object). Shown afresh, it starts over.

#include "engine/render/Renderable.h"

namespace game {

class SpawRockKing;

class RockWarningMark : public engine::Renderable {
 public:
  float seconds = 1.2f;
  float width = 1.6f;  ///< the mark's width on the ground

  void OnEnable() override;
  void Update() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  float clock_ = 0;
  bool dropped_ = false;
};

}  // namespace game
