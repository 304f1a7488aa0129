#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEmitter::Awake() {
  particles_.reserve(static_cast<std::size_t>(std::max(def.maxParticles, 0)));
  std::uint64_t h = 1469598103934665603ull;
  for (char ch : object().name()) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  random_.Seed(h ^ (static_cast<std::uint64_t>(def.seed) << 32));
}

void ParticleEmitter::OnEnable() {
  if (def.playOnAwake) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  burstsDue_ = true;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Update() {
  Simulate(def.useRealTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void ParticleEmitter::Spawn(const Affine2& toWorld) {
  if (particles_.size() >= particles_.capacity() || static_cast<int>(particles_.size()) >= def.maxParticles)
    return;
  Particle p;
  float angle = def.direction + random_.Range(-0.5f, 0.5f) * def.spread;
  Vec2 offset{};
  if (def.emitRadius > 0) {
    float r = def.emitRadius * std::sqrt(random_.Value());
    offset = Vec2::FromAngle(random_.Range(0.0f, 360.0f)) * r;
  }
  Vec2 velocity = Vec2::FromAngle(angle) * random_.Range(def.speedMin, def.speedMax);
  if (def.worldSpace) {
    p.position = toWorld.Apply(offset);
    // The emitter's turn and mirroring carry into the direction, not its size.
    float speed = velocity.Length();
    velocity = toWorld.ApplyVector(velocity).Normalized() * speed;
  } else {
    p.position = offset;
  }
  p.velocity = velocity;
  p.lifetime = std::max(random_.Range(def.lifetimeMin, def.lifetimeMax), 1e-3f);
  p.spin = random_.Range(def.spinMin, def.spinMax);
  p.rotation = random_.Range(0.0f, 360.0f);
  Cover(p.position, particles_.empty());
  particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  // The emitter stays where it is while it emits: its placement once for all of them.
  const Affine2 toWorld = def.worldSpace ? transform().localToWorld() : Affine2{};
  for (int i = 0; i < count; ++i) Spawn(toWorld);
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what is in flight; drop the expired (order does not matter).
  float keep = def.drag > 0 ? std::max(0.0f, 1.0f - def.drag * dt) : 1.0f;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + def.gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    Cover(p.position, i == 0);  // index order, as a walk over the list would take them
    ++i;
  }
  // Emit cycle by cycle, so a long step across a loop's end still fires each
  // cycle's bursts and keeps the rate.
  float duration = std::max(def.duration, 1e-3f);
  float remaining = dt;
  while (playing_ && remaining > 0) {
    float step = std::min(remaining, duration - cycleTime_);
    float from = cycleTime_, to = cycleTime_ + step;
    for (const ParticleBurst& b : def.bursts)
      if ((b.time > from || (burstsDue_ && b.time >= from)) && b.time <= to) Emit(b.count);
    burstsDue_ = false;
    emitDebt_ += def.rate * step;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    cycleTime_ = to;
    remaining -= step;
    if (cycleTime_ >= duration - 1e-6f) {
      if (!def.looping) {
        playing_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      burstsDue_ = true;
    }
  }
}

void ParticleEmitter::Draw(DrawList& list) {
  if (particles_.empty()) return;
  DrawPlacement at = Placement();
  if (def.worldSpace) at.matrix = Affine2{};
  // How far a particle's shape reaches from its position, in world units per
  // local unit: the longer of the matrix's axes (1 in world space).
  const Affine2& m = at.matrix;
  const float stretch = std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = Lerp(def.sizeStart, def.sizeEnd, t);
    Color c = Color::Lerp(def.colorStart, def.colorEnd, t);
    if (size <= 0 || c.a <= 0) continue;
    // A particle the frame cannot show is left out. The box is generous: the
    // whole size around its position reaches past a disc's or a square's
    // edge and a spark's width, and a spark's tail (at most its size or a
    // twentieth of its speed) is added on.
    float reach = size;
    if (def.shape == ParticleShape::Spark)
      reach += size + (std::fabs(p.velocity.x) + std::fabs(p.velocity.y)) * 0.05f;
    reach *= stretch;
    const Vec2 centre = m.Apply(p.position);
    if (!list.MaySee(at.space, centre - Vec2{reach, reach}, centre + Vec2{reach, reach})) continue;
    switch (def.shape) {
      case ParticleShape::Circle:
        list.Circle(p.position, size * 0.5f, c, at, 10);
        break;
      case ParticleShape::Square: {
        DrawPlacement sq = at;
        sq.matrix = at.matrix * Affine2::Compose(p.position, p.rotation, {size, size});
        list.Rect({-0.5f, -0.5f}, {1, 1}, c, sq);
        break;
      }
      case ParticleShape::Spark: {
        Vec2 tail = p.velocity * 0.05f;
        if (tail.LengthSquared() < size * size) tail = p.velocity.Normalized() * size;
        list.Line(p.position - tail, p.position, size * 0.5f, c, at);
        break;
      }
    }
  }
}

Bounds ParticleEmitter::WorldBounds() const {
  Vec2 origin = transform().position();
  if (particles_.empty()) return {origin, origin};
  Bounds b{lowest_, highest_};
  float pad = std::max(def.sizeStart, def.sizeEnd);
  b.min -= Vec2{pad, pad};
  b.max += Vec2{pad, pad};
  if (!def.worldSpace) b = TransformBounds(transform().localToWorld(), b);
  return b;
}

}  // namespace engine
