#pragma once
// The small pictures around the enemies, in the game's style: the health bar
// (frame and red fill, the fill drawn from its left end so that scaling it
// shrinks it towards the left), the ice block of a frozen enemy, the muzzle
// flash, the enemy bullets and bombs, the flyers' gun and their bursts.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeGroup.h"
#include "game/art/DrawLayers.h"

namespace game {

class EnemyArt {
 public:
  /// Width and height of the health bar's fill.
  static constexpr engine::Vec2 kBarSize{1.0f, 0.12f};
  /// Sorting layer of enemies and their parts (over the terrain, under the player's shots).
  static constexpr int kSortingLayer = DrawLayers::Enemies;

  /// The bar's frame, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> HealthFrame();
  /// The fill, from (0, -h/2) to (w, h/2).
  static std::shared_ptr<const engine::ShapeGroup> HealthFill();
  /// An ice block of `size`, its bottom centre on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> IceBlock(engine::Vec2 size);
  /// A star of fire pointing along +x, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> MuzzleFlash(float length);
  /// The enemy's glowing shot, along +x, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> EnemyShot();
  /// The gunship's small rocket, its nose along -x, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> Rocket();
  /// The gunship's turning gun, its barrel along -x from the pivot at (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> FlyerGun();
  /// The carrier's bomb, centred on (0, 0), fins up.
  static std::shared_ptr<const engine::ShapeGroup> Bomb();
  /// The drone's pattern shot: a small glowing orb centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> DroneShot();
  /// The burst of a flying worm or bat shot down.
  static engine::EmitterDef WormSplash();
  /// The sparks trailing a falling bomb.
  static engine::EmitterDef BombFuse();
};

}  // namespace game
