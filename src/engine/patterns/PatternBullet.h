#pragma once
/// \file PatternBullet.h
/// The flight of one bullet handed out by a BulletEmitter. The emitter adds it
/// to every instance it makes (or uses the one the bullet's template already
/// has) and launches it; from then on the bullet flies by itself in world
/// space on game time: straight along its heading, faster or slower by its
/// acceleration, curving by its angular speed, turned to face where it flies.
/// When its lifetime runs out it goes back to its emitter's pool.
///
/// Game code that ends a bullet early (it hit something) calls ReturnToPool.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class BulletEmitter;

class PatternBullet : public Component {
 public:
  /// Heading of the flight, world degrees.
  float heading() const { return heading_; }
  /// Unit vector of the flight.
  Vec2 direction() const { return Vec2::FromAngle(heading_); }
  /// Current speed, units/s (never below 0).
  float speed() const { return speed_; }
  /// Game seconds since the launch.
  float age() const { return age_; }
  /// True while the bullet waits in its emitter's pool.
  bool inPool() const { return inPool_; }

  /// The emitter whose pool the bullet belongs to, or null once it is gone.
  BulletEmitter* emitter() const;
  /// Gives the bullet back to its emitter's pool (deactivated, ready for the
  /// next volley). Without an emitter it is only deactivated. Returning a
  /// bullet that is already in the pool does nothing.
  void ReturnToPool();

  /// Moves the bullet (not while it is in the pool).
  void Update() override;

 private:
  friend class BulletEmitter;
  /// Sets the flight: world heading (degrees), speed, acceleration, angular
  /// speed (degrees/s) and lifetime (seconds; 0 or less lives until returned).
  void Launch(float heading, float speed, float acceleration, float angularSpeed, float lifetime);

  ObjectRef emitterObject_;
  BulletEmitter* emitter_ = nullptr;
  float heading_ = 0.0f;
  float speed_ = 0.0f;
  float acceleration_ = 0.0f;
  float angularSpeed_ = 0.0f;
  float lifetime_ = 0.0f;
  float age_ = 0.0f;
  bool inPool_ = true;
};

}  // namespace engine
