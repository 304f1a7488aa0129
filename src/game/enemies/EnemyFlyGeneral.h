#pragma once
// The base of the flying enemies that move along a direction (the bats, the
// follower, the drone, the worms): a health bar, the death with its coins and
// its report to the level flow, and a straight move step.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/SpawEnemy.h"

namespace engine {
class BoxCollider;
}

namespace game {

class ActionAnimation;

class EnemyFlyGeneral : public engine::Component, public SpawEnemy::Spawned {
 public:
  float speed = 1;
  engine::Vec2 direction{1, 0};
  bool isTargeting = false;
  float healthEnemy = 0, healthEnemyStart = 0;
  engine::Object* parentHealth = nullptr;
  engine::Object* healthBar = nullptr;
  bool die = false;
  float startHealth = 0;
  bool stSpawCoin = false;
  int numberCoin = 1;
  int nbPercent = 100;
  engine::BoxCollider* box = nullptr;
  int damage = 10;
  int damageStart = 10;
  bool checkEndWay = true;
  bool stBoss = false;

  EnemyFlyGeneral();
  void Awake() override;

  virtual void TargetNow() { isTargeting = true; }
  /// The kind's receiver of "TakeDamage"; by default the bar takes it all.
  virtual void TakeDamage(int amount) { SetHealthBar(amount); }
  void Move();
  /// Takes `hel` from the bar; a hit it survives shows on its skeleton
  /// (recoil and flash).
  void SetHealthBar(int hel);
  /// The death (coins, kill, report); the wreck falls from where it died.
  virtual void Die();
  void SetKillAchievement();
  /// Gives `speed` the sign of the facing (negative while the scale is positive).
  void SetSpeed();

  /// The wave's health: current and starting health become scaled(startHealth) × percent.
  void SetWaveHealth(float percent);
  /// The spawner's set-up: wave health for the kinds that take it.
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  // ---- what the kinds share ----
  /// The player's root object, or null.
  engine::Object* Player() const;
  /// Where a flyer aims at the player: the character's aim marker (at its
  /// arms), else its root.
  engine::Vec2 PlayerAimPoint() const;
  /// Turns the body to face the player (a positive scale faces left) unless
  /// the player is within `deadZone` horizontally.
  void FacePlayer(float deadZone);
  /// Back to "EnemyPool" when the pool made it, else hidden (placed by a map).
  void ReturnToPool() { EnemyPool::Return(object()); }
  /// Alive again at full health (`healthEnemyStart`), the bar full and hidden.
  void RearmFly();
  /// A "DeadWorm" splash from "EffectPool" where the flyer is.
  void SplashDeadWorm();
  /// Leaving the view: a targeted flyer gives up the aim.
  void GiveUpTarget() { LevelPlayer::ReleaseTarget(scene(), isTargeting); }
  /// What its skeleton plays over its flight (wind-ups, hits), or null.
  ActionAnimation* actions() const { return actions_; }

 private:
  ActionAnimation* actions_ = nullptr;
};

}  // namespace game
