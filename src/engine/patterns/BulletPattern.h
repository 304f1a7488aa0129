#pragma once
/// \file BulletPattern.h
/// The geometry and timing of bullet patterns: rings, fans and spirals of
/// bullets, volley after volley. Plain data and pure functions, so a pattern
/// can be checked without a scene; BulletEmitter fires them.
///
/// Angles are degrees in the emitter's own frame (0 along its x axis,
/// counter-clockwise); the emitter turns and mirrors them into the world.

#include <cstdint>
#include <vector>

namespace engine {

/// How the bullets of one volley are spread.
enum class PatternShape : std::uint8_t {
  Ring,    ///< `count` bullets evenly around the full circle, the first at the heading
  Fan,     ///< `count` bullets evenly over `spread` degrees, centred on the heading
  Spiral,  ///< `count` bullets around `spiralTurns` circles, released one after
           ///< another `spiralInterval` seconds apart, so the volley draws a spiral arm
};

/// Everything an emitter fires, with defaults (fill what differs).
struct PatternDef {
  PatternShape shape = PatternShape::Ring;
  int count = 12;                ///< bullets per volley; values below 1 count as 1
  float heading = 0.0f;          ///< degrees: the first ring/spiral bullet, the fan's centre
  float spread = 60.0f;          ///< Fan: degrees from the first bullet to the last
  float spiralTurns = 1.0f;      ///< Spiral: circles that one volley's bullets cover
  float spiralInterval = 0.03f;  ///< Spiral: seconds between two bullets of a volley
  float turnPerVolley = 0.0f;    ///< degrees the heading turns from one volley to the next
  int volleys = 1;               ///< volleys per shot; 0 fires until the shot is stopped
  float volleyInterval = 0.3f;   ///< seconds from the start of one volley to the next
  float speed = 4.0f;            ///< units/s at release
  float acceleration = 0.0f;     ///< units/s² along the flight (negative slows; speed stops at 0)
  float angularSpeed = 0.0f;     ///< degrees/s a bullet's heading turns in flight (curved shots)
  float lifetime = 4.0f;         ///< seconds before a bullet goes back to the pool by itself
  float spawnRadius = 0.0f;      ///< distance from the emitter where bullets appear
  float warmUp = 0.0f;           ///< seconds of telegraph before the first volley
};

/// The heading of bullet `index` of volley `volley` (degrees, emitter frame).
float PatternAngle(const PatternDef& def, int volley, int index);

/// Seconds after the shot's first volley at which bullet `index` of volley
/// `volley` leaves.
float PatternReleaseTime(const PatternDef& def, int volley, int index);

/// The number of bullets per volley (`count`, at least 1).
int PatternCount(const PatternDef& def);

}  // namespace engine
