#pragma once
// The look of the player's projectiles and combat effects, in the game's
// palette and style: each gun's shot has its own shape and colour (tracers
// for M and H, pellets for S, beam bolts for L, finned missiles for C, the
// plus variants bigger and hotter), and each effect its own particles (muzzle
// flashes, hit sparks, explosions, the flame, Meii's energy). Shapes point
// along +x and are centred on the projectile's origin. Each kind's shapes are
// made once and shared by every projectile of that kind.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeGroup.h"
#include "game/art/DrawLayers.h"

namespace game {

class ProjectileArt {
 public:
  using Group = std::shared_ptr<const engine::ShapeGroup>;

  /// Sorting layer of shots and effects: over the terrain and the characters.
  static constexpr int kSortingLayer = DrawLayers::Shots;

  /// The shot of gun number `gunID` (1 to 11; others get gun M's).
  static Group Shot(int gunID);
  static Group SmallMissile();
  static Group Grenade();
  static Group SkillShot();
  /// The marker on the targeted enemy: a red reticle.
  static Group TargetIcon();

  /// The colour that marks a gun's shots, flashes and sparks.
  static engine::Color GunColor(int gunID);

  /// A quick burst of sparks where a shot hits.
  static engine::EmitterDef HitSparks();
  /// The fireball and smoke of an explosion, `size` its radius in units.
  static engine::EmitterDef ExplosionFire(float size);
  static engine::EmitterDef ExplosionSmoke(float size);
  /// The white flash at an explosion's first instant, and the dark debris it throws up.
  static engine::EmitterDef ExplosionFlash(float size);
  static engine::EmitterDef ExplosionDebris(float size);
  /// The gun's muzzle sparks (looping while the gun fires).
  static engine::EmitterDef MuzzleSparks();
  /// Spent brass thrown up and back from the breech while the gun fires, one
  /// casing a shot at the default fire rate.
  static engine::EmitterDef Casings();
  /// The flame of gun F along +x, reaching about `reach` units, and its embers.
  static engine::EmitterDef Flame(float reach);
  static engine::EmitterDef FireEmbers(float reach);
  /// Meii's charge, the burst of her shot and the glow of her field.
  static engine::EmitterDef SkillCharge();
  static engine::EmitterDef SkillBurst();
  static engine::EmitterDef EnergyField(float radius);
  /// The smoke trail of a missile.
  static engine::EmitterDef MissileTrail();
};

}  // namespace game
