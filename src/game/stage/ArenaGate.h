#pragma once
// A boss arena that closes behind the player once the player's hurt box is in
// it: the camera's limits glide to the arena's edges and an unseen wall rises
// just outside its left edge, so the fight stays on the one screen it was
// built for. The arena is the rectangle `size` centred on the object, whose
// trigger box (of that size) meets the player.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ArenaGate : public engine::Component {
 public:
  engine::Vec2 size{18, 12};
  /// Seconds the camera's limits take to close in.
  float closeSeconds = 0.8f;

  void OnTriggerEnter2D(engine::Collider& other) override;
  void Close();
  bool closed() const { return closed_; }
  float left() const;
  float right() const;

 private:
  bool closed_ = false;
};

}  // namespace game
