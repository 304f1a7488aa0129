#pragma once
// The base of the flying enemies on a sine path (the weaving gunship and the
// bomb carrier): the path itself, a health bar, and the death with its
// coins, explosion and report to the level flow. A positive horizontal scale
// flies left.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/SpawEnemy.h"

namespace game {

class ActionAnimation;

class FlyFrameGeneral : public engine::Component, public SpawEnemy::Spawned {
 public:
  float dxfTime = 3;   ///< horizontal speed
  float dySin = 1.2f;  ///< wave height
  float sinDx = 1.2f;  ///< wave frequency
  float fTime = 0;     ///< seconds along the path
  engine::Vec2 firstPos;
  float yObj = 2.27f;
  float healthEnemy = 0, healthEnemyStart = 0;
  float startHealth = 10;
  engine::Object* healthBar = nullptr;
  engine::Object* parentBar = nullptr;
  bool die = false;
  engine::ObjectRef tranformPlayer;
  bool sttcheckEndWay = true;
  bool isTargeting = false;
  bool stSpawCoin = false;
  int numberCoin = 1;
  int nbPercent = 100;
  bool setEndway = false;  ///< the death does not report to the level flow
  bool checkSpeedStart = false;

  FlyFrameGeneral();
  void Awake() override;
  void Start() override;

  virtual void TargetNow() { isTargeting = true; }
  void MoveSin();
  /// Takes `hel` from the bar; a hit it survives shows on its skeleton
  /// (recoil and flash).
  virtual void TakeDamage(int hel);
  /// The death (kill, sound, coins, explosion); the wreck falls from where it died.
  virtual void Die();
  void SetKillAchievement();

  /// The wave's health: current and starting health become scaled(startHealth) × percent.
  void SetWaveHealth(float percent);
  /// The spawner's set-up: wave health (the kinds add position and side).
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override { SetWaveHealth(info.percentHP); }

  // ---- what the kinds share ----
  bool FlyingLeft() const { return transform().localScale().x > 0; }
  /// The spawn: the path starts at `spawn`, which is also the cruise height,
  /// and the flyer flies right when `leftPlayer` (negative scale), else left.
  void SetPathStart(engine::Vec2 spawn, bool leftPlayer);
  /// Flying away from the player (left of it flying left, right of it flying right).
  bool FlyingAwayFromPlayer();
  /// Turns back where it is: the path starts afresh here at the cruise height.
  void TurnBack();
  /// Alive again at full health (`healthEnemyStart`), the bar full and hidden,
  /// at the start of its path.
  void RearmFrame();
  /// Back to "EnemyPool" when the pool made it, else hidden (placed by a map).
  void ReturnToPool() { EnemyPool::Return(object()); }
  /// Leaving the view: a targeted flyer gives up the aim.
  void GiveUpTarget() { LevelPlayer::ReleaseTarget(scene(), isTargeting); }
  void Mirror();
  /// What its skeleton plays over its flight (wind-ups, hits), or null.
  ActionAnimation* actions() const { return actions_; }

 private:
  ActionAnimation* actions_ = nullptr;
  float wavePercent_ = 1;
  bool started_ = false;
};

}  // namespace game
