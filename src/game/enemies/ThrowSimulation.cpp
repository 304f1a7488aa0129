/*
 * SimulateProjectile fixes the arc from both positions at the moment of launch, and Update adds
 * one step of it per frame, so a target that moves afterwards is not followed. Without a target
 * nothing flies.
 */
#include "game/enemies/ThrowSimulation.h"

#include "engine/core/Time.h"

namespace game {

ThrowSimulation::ThrowSimulation() {
  DeclareMethod("SimulateProjectile", [this] { SimulateProjectile(); });
}

void ThrowSimulation::SimulateProjectile() {
  engine::Object* target = Target.get();
  if (!target) return;
  arc_ = LobArc::Towards(transform().position(), target->transform().position(), kApex, kGravity);
  t_ = 0;
  flying_ = true;
}

void ThrowSimulation::Update() {
  if (!flying_) return;
  const float dt = time().deltaTime();
  // Step gets the time flown before this frame, so t_ grows after the move.
  transform().Translate(arc_.Step(t_, dt));
  t_ += dt;
  if (t_ >= kFlight) flying_ = false;
}

}  // namespace game
