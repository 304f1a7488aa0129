#pragma once
// A falling small worm's ground sensor: each physics step until it lands, a
// line probe from the sensor to `checkGround` against `layerWall`; on a hit
// it notes the landing, sends "TakeGround" to its worm and switches itself off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class CheckGroundWorm : public engine::Component {
 public:
  engine::LayerMask layerWall = 0;
  engine::Object* checkGround = nullptr;  ///< the probe's end point
  engine::Object* worm = nullptr;
  bool sttcheckGround = false;  ///< landed

  void FixedUpdate() override;
};

}  // namespace game
