#pragma once
// The switch of a laser trap: `timeActiveLaze` seconds after it comes into
// view it shows its laser object. The laser (engine::Laser, switched on by
// the player's health manager when the level starts) then warms up with its
// thin sight line before the beam fires; a beam touching the player's hurt
// box costs the player 10 health.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace game {

class SetActiveLazeTrap : public engine::Component {
 public:
  float timeActiveLaze = 2;
  engine::Object* laze = nullptr;  ///< the laser object, hidden until then

  SetActiveLazeTrap();
  void OnBecameVisible() override;

  static const FieldTable<SetActiveLazeTrap>& Fields();

 private:
  void ShowLaze();
};

}  // namespace game
