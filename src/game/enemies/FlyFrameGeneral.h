#pragma once
// The base of the flying enemies on a sine path (the weaving gunship and the
// bomb carrier): the path itself, a health bar, and the death with its
// coins, explosion and report to the level flow. A positive horizontal scale
// flies left.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/SpawEnemy.h"

namespace game {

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
  void Start() override;

  virtual void TargetNow() { isTargeting = true; }
  void MoveSin();
  virtual void TakeDamage(int hel);
  virtual void Die();
  void SetKillAchievement();

  /// The wave's health: current and starting health become scaled(startHealth) × percent.
  void SetWaveHealth(float percent);
  /// The spawner's set-up: wave health (the kinds add position and side).
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override { SetWaveHealth(info.percentHP); }

 private:
  float wavePercent_ = 1;
  bool started_ = false;
};

}  // namespace game
