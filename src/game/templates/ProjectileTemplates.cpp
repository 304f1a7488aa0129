/*
 * Registers the player's projectiles, their explosions and the skill objects as templates, and
 * plans how many of each wait in the object pool. Small helpers add one part each, such as
 * picture, trigger, emitter or child, and the builders combine them around a behaviour component.
 * The behaviours get their gun number, enemy mask and child pointers here; flight, hits and timing
 * are left to them. Registration goes through four groups, then the pool table names the same
 * templates again.
 */
#include "game/templates/ProjectileTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/art/LightArt.h"
#include "game/base/GameLayers.h"
#include "game/base/GameUtil.h"
#include "game/base/GunID.h"
#include "game/player/BulletSkillMeii.h"
#include "game/player/EffectSkill.h"
#include "game/player/HomingMissile.h"
#include "game/player/SkillMeii.h"
#include "game/projectiles/BlastMark.h"
#include "game/projectiles/Bomb.h"
#include "game/projectiles/BulletL.h"
#include "game/projectiles/BulletLPlus.h"
#include "game/projectiles/BulletM.h"
#include "game/projectiles/DestroyByTime.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/ProjectileArt.h"
#include "game/projectiles/ProjectileSprite.h"
#include "game/templates/TemplateCatalog.h"

namespace game {

using engine::Object;
using engine::Vec2;

namespace {

constexpr int kLayer = ProjectileArt::kSortingLayer;
// A mask with the Enemy layer alone, handed to the missiles and the grenade as what they look for.
const engine::LayerMask kEnemies = engine::LayerBit(GameLayers::Enemy);

// ---- shared parts ----

ProjectileSprite& Picture(Object& o, ProjectileArt::Group group) {
  auto& sprite = o.AddComponent<ProjectileSprite>(std::move(group));
  sprite.sortingLayer = kLayer;
  return sprite;
}

// Sets the layer as well as the box. Projectiles with a round trigger do not come through here and
// have to set PlayerBullet themselves, as the grenade and "EnergyOb" do.
void TriggerBox(Object& o, Vec2 size) {
  o.SetLayer(GameLayers::PlayerBullet);
  o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
}

// The emitter is returned so that the caller can still set its order within the layer.
engine::ParticleEmitter& Emitter(Object& o, engine::EmitterDef def) {
  auto& e = o.AddComponent<engine::ParticleEmitter>(std::move(def));
  e.sortingLayer = kLayer;
  return e;
}

Object& Child(Object& parent, const char* name, Vec2 at, float rotation = 0) {
  Object& c = parent.scene().CreateObject(name, &parent);
  c.transform().SetLocalPosition(at);
  c.transform().SetLocalRotation(rotation);
  return c;
}

// ---- the shots ----

// A straight shot: picture, contact box as long as a tick of flight (so no
// thin wall is jumped over), and the bullet behaviour with its gun's number.
template <class B>
B& Shot(Object& o, int gunID, Vec2 box) {
  // The gun number serves twice: it picks the picture here and is stored as bulletID below, so
  // look and behaviour cannot drift apart.
  Picture(o, ProjectileArt::Shot(gunID));
  TriggerBox(o, box);
  auto& bullet = o.AddComponent<B>();
  bullet.bulletID = gunID;
  return bullet;
}

void RegisterShots(engine::Templates& t) {
  struct Straight {
    const char* name;
    int gunID;
    Vec2 box;
  };
  // These five share the BulletM behaviour and differ in gun number and box only. The two L shots
  // have behaviours of their own and are registered separately.
  const Straight straight[] = {
      {"Bullet M", GUN_M, {0.45f, 0.14f}},           {"Bullet H", GUN_H, {0.55f, 0.14f}},
      {"Bullet H Plus", GUN_H_Plus, {0.65f, 0.18f}}, {"Bullet S", GUN_S, {0.4f, 0.22f}},
      {"Bullet S Plus", GUN_S_Plus, {0.45f, 0.28f}},
  };
  // The row is captured by value because the table is local and gone once this function returns,
  // while the lambda runs later.
  for (const Straight& s : straight) t.Register(s.name, [s](Object& o) { Shot<BulletM>(o, s.gunID, s.box); });
  t.Register("Bullet L", [](Object& o) { Shot<BulletL>(o, GUN_L, {0.9f, 0.2f}); });
  t.Register("Bullet L Plus", [](Object& o) {
    auto& shot = Shot<BulletLPlus>(o, GUN_L_Plus, {1.1f, 0.26f});
    // The two split bolts leave a little above and below, fanning out.
    shot.bulletL1 = &Child(o, "BulletL1", {0, 0.22f}, 6);
    // Mirror image of the first bolt: the same distance and angle with the sign turned. Change
    // them as a pair.
    shot.bulletL2 = &Child(o, "BulletL2", {0, -0.22f}, -6);
    // The usual hit sparks, recoloured at their start to match the gun.
    engine::EmitterDef flash = ProjectileArt::HitSparks();
    flash.colorStart = ProjectileArt::GunColor(GUN_L_Plus);
    Object& split = Child(o, "EffectSplit", {});
    Emitter(split, flash);
    // Off while the shot flies whole; the burst needs an activation through effectSplit to be
    // seen.
    split.SetActive(false);
    shot.effectSplit = &split;
  });
}

// ---- missiles and the grenade ----

void Missile(Object& o, int gunID, ProjectileArt::Group look, float length) {
  // Everything is laid out from the length. For 0.7 the box is 0.7 by 0.245, the trail starts at
  // -0.35 behind the centre and small missiles leave from 0.35 in front.
  Picture(o, std::move(look));
  engine::BodyDef def;
  // A kinematic body ignores gravity and forces, so the missile moves only as its behaviour steers
  // it.
  def.type = engine::BodyType::Kinematic;
  o.AddComponent<engine::Rigidbody>(def);
  TriggerBox(o, {length, length * 0.35f});
  Emitter(Child(o, "Trail", {-length * 0.5f, 0}), ProjectileArt::MissileTrail());
  auto& missile = o.AddComponent<HomingMissile>();
  missile.bulletID = gunID;
  missile.layerEnemy = kEnemies;
  missile.posSpawnSmallMissile = &Child(o, "PosSpawnSmallMissile", {length * 0.5f, 0});
}

void RegisterMissiles(engine::Templates& t) {
  t.Register("Bullet C", [](Object& o) { Missile(o, GUN_C, ProjectileArt::Shot(GUN_C), 0.7f); });
  t.Register("Bullet C Plus",
             [](Object& o) { Missile(o, GUN_C_PLUS, ProjectileArt::Shot(GUN_C_PLUS), 0.8f); });
  // Has its own picture but carries the gun number of "Bullet C Plus", so it counts as a shot of
  // that gun.
  t.Register("SmallMissile", [](Object& o) { Missile(o, GUN_C_PLUS, ProjectileArt::SmallMissile(), 0.45f); });
  t.Register("Grenade", [](Object& o) {
    Picture(o, ProjectileArt::Grenade());
    // Mass and gravity give the arc with the throw's one push: about 6 units
    // per second forwards and 10 up, landing some 5 units away.
    engine::BodyDef def;
    // While kinematic, the grenade does not fall. The arc described above needs a dynamic body, so
    // the type has to change before the push.
    def.type = engine::BodyType::Kinematic;
    // At this mass, 6 forwards and 10 up take an impulse of 1.5 and 2.5. The same push on twice
    // the mass would give half the speed.
    def.mass = 0.25f;
    def.angularDamping = 0.5f;
    o.AddComponent<engine::Rigidbody>(def);
    o.SetLayer(GameLayers::PlayerBullet);
    o.AddComponent<engine::CircleCollider>(0.16f).SetTrigger(true);
    o.AddComponent<Bomb>().layerEnemy = kEnemies;
  });
}

// ---- effects ----

BlastMark& Mark(Object& o, BlastMark::Kind kind, float radius, float lifetime, int layer) {
  // Returned so that the caller can add what only some marks need, such as the scorch's ground
  // mask or the ring's order.
  auto& mark = o.AddComponent<BlastMark>();
  mark.kind = kind;
  mark.radius = radius;
  mark.lifetime = lifetime;
  mark.sortingLayer = layer;
  return mark;
}

// An explosion in layers, back to front: the scorch on the ground, the smoke,
// the fireball, the debris, the ring and the flash over everything.
void Blast(Object& o, float size) {
  // All parts scale with size: at 0.6 the scorch has a radius of 0.84 and the ring 1.56. The
  // scorch alone is drawn just above the terrain instead of on the projectile layer, so it lies
  // beneath the rest.
  Mark(Child(o, "Scorch", {}), BlastMark::Kind::Scorch, size * 1.4f, 1.6f, DrawLayers::Terrain + 1).ground =
      GameLayers::kTerrain;
  Emitter(Child(o, "Smoke", {}), ProjectileArt::ExplosionSmoke(size)).orderInLayer = -2;
  // The fireball sits on the root itself and keeps the default order, between the smoke at -2 and
  // the debris at 1.
  Emitter(o, ProjectileArt::ExplosionFire(size));
  Emitter(Child(o, "Debris", {}), ProjectileArt::ExplosionDebris(size)).orderInLayer = 1;
  Mark(Child(o, "Ring", {}), BlastMark::Kind::Ring, size * 2.6f, 0.28f, kLayer).orderInLayer = 2;
  Emitter(Child(o, "Flash", {}), ProjectileArt::ExplosionFlash(size)).orderInLayer = 3;
  o.AddComponent<Explosion>();
  LightArt::BlastLight(o, size);
}

void RegisterEffects(engine::Templates& t) {
  t.Register("Effect 1", [](Object& o) {
    Emitter(o, ProjectileArt::HitSparks());
    o.AddComponent<DestroyByTime>().time = 0.3f;
  });
  // The three explosions are the same build at different sizes.
  t.Register("Explosion1", [](Object& o) { Blast(o, 0.6f); });
  t.Register("Explosion3", [](Object& o) { Blast(o, 1.0f); });
  t.Register("Explosion C", [](Object& o) { Blast(o, 0.8f); });
}

void RegisterSkill(engine::Templates& t) {
  t.Register("BulletSkillMeii", [](Object& o) {
    Picture(o, ProjectileArt::SkillShot());
    TriggerBox(o, {0.6f, 0.5f});
    o.AddComponent<BulletSkillMeii>();
  });
  t.Register("EffectSkillMeii", [](Object& o) {
    Emitter(o, ProjectileArt::SkillBurst());
    o.AddComponent<EffectSkill>();
  });
  t.Register("EnergyOb", [](Object& o) {
    constexpr float kRadius = 2;  // replaced by the character's skill radius when shown
    // The visible field and the trigger below are made with the same radius; whoever replaces it
    // has to resize both, or the field would show a reach it does not have.
    Emitter(o, ProjectileArt::EnergyField(kRadius));
    o.SetLayer(GameLayers::PlayerBullet);
    o.AddComponent<engine::CircleCollider>(kRadius).SetTrigger(true);
    o.AddComponent<SkillMeii>();
  });
}

}  // namespace

// None of the builds needs the runtime, so it is used here only to reach the template registry.
void RegisterProjectileTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  RegisterShots(t);
  RegisterMissiles(t);
  RegisterEffects(t);
  RegisterSkill(t);
  const char* pool = GameUtil::kObjectPool;
  struct Planned {
    const char* name;
    int prewarm;
  };
  // Lists all 18 templates registered above, by exactly the same names; a new projectile needs a
  // row here to be pooled. The counts add up to 298 objects built in advance, most of them for the
  // rapid shots and their hit sparks.
  const Planned planned[] = {
      {"Bullet M", 30},       {"Bullet H", 40},     {"Bullet H Plus", 40}, {"Bullet S", 30},
      {"Bullet S Plus", 40},  {"Bullet L", 20},     {"Bullet L Plus", 10}, {"Bullet C", 6},
      {"Bullet C Plus", 6},   {"SmallMissile", 12}, {"Grenade", 5},        {"Effect 1", 30},
      {"Explosion1", 12},     {"Explosion3", 5},    {"Explosion C", 6},    {"BulletSkillMeii", 2},
      {"EffectSkillMeii", 2}, {"EnergyOb", 2},
  };
  for (const Planned& p : planned) catalog.Pool(pool, p.name, p.prewarm);
}

}  // namespace game
