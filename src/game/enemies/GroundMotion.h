#pragma once
// The integration step both ground enemy bases share: the horizontal speed
// eased towards its target by the damping rate, gravity added, the character
// motor moved by velocity × frame time, and the motor's resulting velocity
// taken back.

#include "engine/core/Math.h"
#include "engine/physics/CharacterMotor.h"

namespace game {

struct GroundMotion {
  float groundDamping = 20;
  float inAirDamping = 5;
  float gravity = -25;

  void Step(engine::CharacterMotor& motor, engine::Vec2& velocity, float targetSpeedX, float dt) const {
    float damping = motor.isGrounded() ? groundDamping : inAirDamping;
    velocity.x = engine::Lerp(velocity.x, targetSpeedX, engine::Clamp01(damping * dt));
    velocity.y += gravity * dt;
    motor.move(velocity * dt);
    velocity = motor.velocity();
  }
};

}  // namespace game
