#pragma once
/// \file BulletEmitter.h
/// A bullet-pattern emitter: a component that fires the rings, fans and
/// spirals of a PatternDef from its object, volley after volley, and keeps its
/// own pool of bullets to hand out and take back.
///
///     auto& e = object.AddComponent<BulletEmitter>();
///     e.bulletTemplate = "BossPatternBullet";   // a registered template
///     e.pattern.shape = PatternShape::Spiral;
///     e.pattern.count = 24;
///     e.pattern.warmUp = 0.6f;                  // telegraph before the first volley
///     ...
///     e.StartShot();                           // the shot routine "Shot"
///     ...  // a bullet that hit something:  bullet.GetComponent<PatternBullet>()->ReturnToPool();
///
/// Directions follow the object: pattern angles are in its frame, turned by
/// its world rotation and mirrored with a negative x scale. Bullets fly in
/// world space (PatternBullet), parked under a holder object at the scene's
/// root, so they keep flying when the emitter is hidden or moves; the holder
/// goes with the emitter when it is destroyed. Hiding (deactivating) the
/// emitter stops its shot routine; bullets already out fly on.
///
/// While a shot warms up, the emitter draws its telegraph: a charging ring and
/// a short sight line along each direction of the coming volley.
///
/// The pool: instances are made from `bulletTemplate` when none is free (and
/// `prewarm` of them up front: when the emitter is built, so that an emitter
/// in a pooled template makes them at the pool's prewarm, and again at Start
/// for a `prewarm` set later); a returned bullet is deactivated and handed out
/// again before any new one is made (the most recently returned first). Each
/// handed-out bullet is activated, so its components run OnEnable again.
///
/// Game thread only.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/patterns/BulletPattern.h"
#include "engine/render/Renderable.h"

namespace engine {

class BulletEmitter : public Renderable {
 public:
  /// What a shot fires.
  PatternDef pattern;
  /// The template every bullet is made from (it may carry its own
  /// PatternBullet; one is added when it does not).
  std::string bulletTemplate;
  /// Bullets made up front (see the pool above), so the first volleys do not build objects.
  int prewarm = 0;
  /// Colour and reach of the warm-up telegraph.
  Color telegraphColor{1.0f, 0.3f, 0.3f, 0.85f};
  float telegraphLength = 1.2f;
  float telegraphWidth = 0.06f;

  // ---- the shot ----
  /// Starts (or restarts) the shot routine "Shot": the warm-up, then the
  /// volleys of `pattern`. Does nothing while the object is inactive.
  void StartShot();
  /// Stops the shot; bullets already out fly on.
  void StopShot();
  /// True while a shot runs (its warm-up included).
  bool isShooting() const;
  /// True during the warm-up of a shot.
  bool isWarmingUp() const { return warming_; }
  /// Volleys the current (or last) shot has fired.
  int volleysFired() const { return volleysFired_; }

  // ---- the pool ----
  /// Hands out a bullet at the world `position`, flying at the world heading
  /// `heading` (degrees) with the pattern's speed, acceleration, curve and
  /// lifetime. Null, with the error logged, when the template is unknown.
  Object* Spawn(Vec2 position, float heading);
  /// Takes a bullet of this emitter back (deactivated, kept for reuse). An
  /// object this emitter did not make is left alone, with a logged warning.
  void Despawn(Object& bullet);
  /// True when `bullet` was made by this emitter.
  bool Owns(const Object& bullet) const;
  /// Every bullet this emitter made, in the order it made them.
  const std::vector<ObjectRef>& instances() const { return instances_; }
  /// Bullets currently out of the pool.
  int activeCount() const;
  /// The root object the bullets are parked under (null before the first).
  Object* holder() const { return holder_.get(); }

  /// Makes bullets until the pool holds `prewarm`.
  void Prewarm();
  /// The world heading of the pattern angle `localAngle` (degrees).
  float WorldHeading(float localAngle) const;
  /// Where a bullet at `localAngle` appears (the spawn radius out from the object).
  Vec2 SpawnPoint(float localAngle) const;

  void Awake() override { Prewarm(); }
  void Start() override { Prewarm(); }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

 private:
  Routine Shot();
  void Fire(int volley, int index);
  Object* Make();
  Object& Holder();

  ObjectRef holder_;
  std::vector<ObjectRef> instances_;
  std::vector<ObjectRef> free_;
  bool warming_ = false;
  float warmElapsed_ = 0.0f;
  int volleysFired_ = 0;
};

}  // namespace engine
