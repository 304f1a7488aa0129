#pragma once
// A stand-alone lob: one second after it is created, the object it sits on
// flies the arc of LobArc (apex 5 above the start) onto `Target`'s position,
// stepped with the frame time, and stops once it has flown 3 s.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/LobArc.h"

namespace game {

class ThrowSimulation : public engine::Component {
 public:
  static constexpr float kDelay = 1, kApex = 5, kGravity = 9.8f, kFlight = 3;

  engine::ObjectRef Target;              ///< set per scene
  engine::Object* Projectile = nullptr;  ///< held; the component throws its own object

  ThrowSimulation();
  void Start() override { Invoke("SimulateProjectile", kDelay); }
  void Update() override;
  void SimulateProjectile();
  bool flying() const { return flying_; }

 private:
  LobArc arc_;
  float t_ = 0;
  bool flying_ = false;
};

}  // namespace game
