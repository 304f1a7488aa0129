#pragma once
// A rock the cave king's smash brings down: it falls at `speed`, hurts the
// player it lands on, and lies where it fell until saliva touches it: then it
// breaks `timeHide` seconds later (a `rockBreak` burst where it lay). One left
// lying crumbles by itself after `lieSeconds`, so the floor never fills up.

#include "engine/core/Component.h"

namespace game {

class RockKing : public engine::Component {
 public:
  float timeHide = 2;
  float speed = 9;
  int damage = 15;  ///< base damage
  float lieSeconds = 8;

  RockKing();
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  bool falling() const { return falling_; }
  /// Breaks now: the burst, and the rock hidden.
  void Break();

 private:
  bool falling_ = true;
  bool breaking_ = false;
};

}  // namespace game
