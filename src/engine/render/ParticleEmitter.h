#pragma once
/// \file ParticleEmitter.h
/// Particle effects as a renderable component: muzzle flashes, sparks, smoke,
/// fire, coin glints. An emitter emits at a rate and in bursts over a cycle of
/// `duration` seconds (looping or once), each particle flying with a speed and
/// direction within a spread, pulled by gravity and slowed by drag, its size
/// and colour blending from start to end over its life. It simulates on game
/// time, or on real time when asked (effects that play while the game is
/// paused). Particles live in a buffer sized once, so emitting never allocates.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/device/Random.h"
#include "engine/render/Renderable.h"

namespace engine {

enum class ParticleShape : std::uint8_t {
  Circle,  ///< a disc of the particle's size
  Square,  ///< a square that may spin
  Spark,   ///< a streak along the flight direction, longer when faster
};

/// `count` particles at once, `time` seconds into every cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};

/// Everything an emitter does, with defaults (fill what differs).
struct EmitterDef {
  float duration = 1.0f;     ///< seconds of one cycle
  bool looping = true;       ///< false: one cycle, then the emitter stops emitting
  bool playOnAwake = true;   ///< starts playing when enabled
  bool useRealTime = false;  ///< simulate on real time instead of game time
  float rate = 20.0f;        ///< particles per second while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 128;    ///< alive at once; more emissions are dropped
  float lifetimeMin = 0.6f;  ///< seconds
  float lifetimeMax = 1.0f;
  float speedMin = 1.0f;  ///< world units per second
  float speedMax = 2.0f;
  float direction = 90.0f;   ///< degrees in the emitter's frame (mirrors with it)
  float spread = 30.0f;      ///< full cone width in degrees; 360 all round
  float emitRadius = 0.0f;   ///< particles start anywhere within this disc
  Vec2 gravity{0.0f, 0.0f};  ///< world units per second squared
  float drag = 0.0f;         ///< fraction of speed lost per second (0..)
  float sizeStart = 0.2f;    ///< diameter in world units
  float sizeEnd = 0.05f;
  Color colorStart{1, 1, 1, 1};
  Color colorEnd{1, 1, 1, 0};
  ParticleShape shape = ParticleShape::Circle;
  float spinMin = 0.0f;  ///< degrees per second (squares)
  float spinMax = 0.0f;
  /// True: particles stay where they were born when the emitter moves.
  bool worldSpace = true;
  /// Seeds this emitter's own random source (the game's stays untouched).
  std::uint32_t seed = 1;
};

class ParticleEmitter : public Renderable {
 public:
  ParticleEmitter() = default;
  explicit ParticleEmitter(EmitterDef d) : def(std::move(d)) {}

  /// Read when playing starts and while emitting; `maxParticles` is read once, on Awake.
  EmitterDef def;

  /// Starts a cycle from its beginning (bursts at time 0 fire at the next step).
  void Play();
  /// Stops emitting; `clear` also removes the particles in flight.
  void Stop(bool clear = false);
  /// Emits `count` particles now (within the buffer's room).
  void Emit(int count);
  /// Advances the emitter by `seconds`. Update calls it with the chosen clock;
  /// callers may use it to prewarm.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Playing, or particles still in flight.
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Draw(DrawList& list) override;
  /// The box around the particles in flight (the emitter's point when none).
  Bounds WorldBounds() const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0, lifetime = 1, rotation = 0, spin = 0;
  };
  /// One particle; `toWorld` places it when the emitter works in world space.
  void Spawn(const Affine2& toWorld);
  /// Takes `p` into the box of the particles' positions (the first one starts it).
  void Cover(Vec2 p, bool first) {
    lowest_ = first ? p : Vec2{std::min(lowest_.x, p.x), std::min(lowest_.y, p.y)};
    highest_ = first ? p : Vec2{std::max(highest_.x, p.x), std::max(highest_.y, p.y)};
  }
  std::vector<Particle> particles_;
  /// The box of the positions of particles_, kept as they move and come (so
  /// that the visibility pass does not walk them again); stale when empty.
  Vec2 lowest_{}, highest_{};
  Random random_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool burstsDue_ = false;  ///< bursts at time 0 still to fire this cycle
};

}  // namespace engine
