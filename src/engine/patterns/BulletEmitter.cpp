/*
 * Runs a shot as a coroutine that walks through volley and bullet indices in order, turns each
 * pair into a world position and heading, and launches a pooled bullet there. instances_ keeps
 * each bullet made, while free_ holds those ready to be handed out: Spawn takes from its back or
 * makes a new one, and Despawn puts the bullet back. The routine, Update and Draw share the
 * warm-up state that drives the telegraph.
 */
#include "engine/patterns/BulletEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/patterns/PatternBullet.h"

namespace engine {

namespace {
constexpr const char* kShotRoutine = "Shot";
}  // namespace

// ---- the shot ----

void BulletEmitter::StartShot() {
  if (!object().activeInHierarchy()) return;
  StopShot();
  volleysFired_ = 0;
  StartRoutine(kShotRoutine, Shot());
}

void BulletEmitter::StopShot() {
  StopRoutine(kShotRoutine);
  // A routine stopped during its warm-up does not reach its own reset, so the flag is cleared here
  // too.
  warming_ = false;
}

bool BulletEmitter::isShooting() const { return IsRoutineRunning(kShotRoutine); }

Routine BulletEmitter::Shot() {
  if (pattern.warmUp > 0.0f) {
    warming_ = true;
    warmElapsed_ = 0.0f;
    co_await WaitSeconds{pattern.warmUp};
    warming_ = false;
  }
  const int perVolley = PatternCount(pattern);
  int volley = 0;
  int index = 0;
  // Time since the first volley, summed from tick deltas. Bullets leave strictly in index order,
  // and a long tick catches up: for a ring with an interval of 0.3 and a tick of 0.7, volleys 1
  // and 2 (due at 0.3 and 0.6) leave together.
  double clock = 0.0;
  while (pattern.volleys <= 0 || volley < pattern.volleys) {
    // Release every bullet whose time has come; a volley interval of 0 gives
    // one volley per tick rather than an endless loop inside one.
    while (PatternReleaseTime(pattern, volley, index) <= clock + 1e-6) {
      Fire(volley, index);
      if (++index < perVolley) continue;
      index = 0;
      ++volley;
      ++volleysFired_;
      if ((pattern.volleys > 0 && volley >= pattern.volleys) || pattern.volleyInterval <= 0.0f) break;
    }
    if (pattern.volleys > 0 && volley >= pattern.volleys) break;
    co_await NextTick{};
    clock += time().deltaTime();
  }
}

void BulletEmitter::Fire(int volley, int index) {
  const float local = PatternAngle(pattern, volley, index);
  Spawn(SpawnPoint(local), WorldHeading(local));
}

float BulletEmitter::WorldHeading(float localAngle) const {
  // The direction goes through the object's matrix, so rotation and mirroring both count: under a
  // scale of (-1, 1) a local 30 degrees becomes 150.
  return transform().localToWorld().ApplyVector(Vec2::FromAngle(localAngle)).AngleDeg();
}

Vec2 BulletEmitter::SpawnPoint(float localAngle) const {
  return transform().position() + Vec2::FromAngle(WorldHeading(localAngle)) * pattern.spawnRadius;
}

// ---- the pool ----

Object& BulletEmitter::Holder() {
  if (!holder_) holder_ = &scene().CreateObject(object().name() + " bullets");
  return *holder_.get();
}

Object* BulletEmitter::Make() {
  Object* made = scene().Instantiate(bulletTemplate, transform().position(), 0.0f, &Holder(), false);
  if (!made) return nullptr;
  if (!made->GetComponent<PatternBullet>()) made->AddComponent<PatternBullet>();
  PatternBullet* flight = made->GetComponent<PatternBullet>();
  flight->emitterObject_ = &object();
  flight->emitter_ = this;
  instances_.push_back(made);
  return made;
}

Object* BulletEmitter::Spawn(Vec2 position, float heading) {
  Object* bullet = nullptr;
  // Entries whose object no longer exists give null and are dropped here.
  while (!free_.empty() && !bullet) {
    bullet = free_.back().get();
    free_.pop_back();
  }
  if (!bullet) bullet = Make();
  if (!bullet) return nullptr;
  bullet->transform().SetPosition(position);
  PatternBullet* flight = bullet->GetComponent<PatternBullet>();
  // A mirrored emitter curves its bullets the other way round.
  const Affine2 m = transform().localToWorld();
  // A negative determinant means a mirrored frame: scale (-1, 1) gives -1, so 90 degrees/s becomes
  // -90.
  const float turn = m.a * m.d - m.b * m.c < 0.0f ? -pattern.angularSpeed : pattern.angularSpeed;
  // Launch comes before activation, so components enabled by it find the flight already set and
  // inPool_ false.
  flight->Launch(heading, pattern.speed, pattern.acceleration, turn, pattern.lifetime);
  bullet->SetActive(true);
  return bullet;
}

void BulletEmitter::Despawn(Object& bullet) {
  PatternBullet* flight = bullet.GetComponent<PatternBullet>();
  if (!flight || flight->emitter_ != this || !Owns(bullet)) {
    log().Warning("BulletEmitter " + object().name() + ": " + bullet.name() + " is not one of its bullets");
    return;
  }
  // A second return would put the bullet in free_ twice and let two shots share it.
  if (flight->inPool_) return;
  flight->inPool_ = true;
  bullet.SetActive(false);
  free_.push_back(&bullet);
}

bool BulletEmitter::Owns(const Object& bullet) const {
  return std::any_of(instances_.begin(), instances_.end(),
                     [&](const ObjectRef& r) { return r.get() == &bullet; });
}

int BulletEmitter::activeCount() const {
  int n = 0;
  for (const ObjectRef& r : instances_)
    if (Object* o = r.get(); o && !o->GetComponent<PatternBullet>()->inPool()) ++n;
  return n;
}

// ---- lifecycle ----

void BulletEmitter::Prewarm() {
  // Counts bullets made, in flight or not, so a repeated call adds only the shortfall: with 8 made
  // and prewarm at 20 it makes 12.
  for (int i = static_cast<int>(instances_.size()); i < prewarm; ++i) {
    Object* made = Make();
    if (!made) break;
    free_.push_back(made);
  }
}

void BulletEmitter::Update() {
  if (warming_) warmElapsed_ += time().deltaTime();
}

void BulletEmitter::OnDisable() { warming_ = false; }

void BulletEmitter::OnDestroy() {
  if (Object* h = holder_.get(); h && !h->destroyRequested()) scene().Destroy(*h);
}

// ---- telegraph ----

Bounds BulletEmitter::WorldBounds() const {
  // The 0.5 margin leaves room for the charging ring, which starts 0.15 beyond the full telegraph
  // length, and for line width.
  const float reach = pattern.spawnRadius + telegraphLength + 0.5f;
  const Vec2 at = transform().position();
  return {at - Vec2{reach, reach}, at + Vec2{reach, reach}};
}

void BulletEmitter::Draw(DrawList& list) {
  if (!warming_) return;
  const float progress = pattern.warmUp > 0.0f ? Clamp01(warmElapsed_ / pattern.warmUp) : 1.0f;
  // A steady blink that quickens as the volley nears, so the player reads "soon".
  const float blink = 0.55f + 0.45f * std::sin(warmElapsed_ * (10.0f + 20.0f * progress));
  const Color line = telegraphColor.WithAlpha(telegraphColor.a * blink);
  DrawPlacement at = Placement();
  const float inner = pattern.spawnRadius;
  // Sight lines grow from 35% of their length to all of it: 0.42 to 1.2 units by default.
  const float outer = inner + telegraphLength * (0.35f + 0.65f * progress);
  for (int i = 0; i < PatternCount(pattern); ++i) {
    const Vec2 dir = Vec2::FromAngle(PatternAngle(pattern, 0, i));
    list.Line(dir * inner, dir * outer, telegraphWidth, line, at);
  }
  // The charging ring closes in on the emitter as the warm-up ends.
  const float ring = inner + telegraphLength * (1.0f - progress) + 0.15f;
  list.Ring({0, 0}, ring, telegraphWidth * 1.5f, line, at, 32);
}

}  // namespace engine
