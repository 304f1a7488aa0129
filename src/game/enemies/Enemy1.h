#pragma once
// The spider that walks straight ahead, jumps or turns back at the level's
// markers and hurts on contact (templates "EnemySpider", "EnemySpiderCave").

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/base/MapFields.h"
#include "game/enemies/Enemys.h"

namespace game {

class Enemy1 : public Enemys {
 public:
  engine::Object* posCheckWall = nullptr;  ///< end of the probe, kept on the facing side
  engine::LayerMask layerBoundary = 0;
  engine::Object* boxDame = nullptr;  ///< the object holding its DamageEnemy contact box
  engine::ObjectRef player;
  engine::ObjectRef playerTransform;

  /// The walking speed is rolled in this range once the data is loaded.
  static constexpr float kMinRunSpeed = 2, kMaxRunSpeed = 3;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  void SetDirectionEnemy(bool isLeft);
  void FlipEnemy();
  /// Turns to face the player.
  void CheckDirection();

  void TargetNow() override { AcceptTargetWhenVisible(); }
  void SendMesengerToPlayer() override;
  void SetBoxDamage() override;
  void CheckJump() override;
  void DisableBoxDame() override;
  void EnableBoxDame() override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  static const FieldTable<Enemy1>& Fields();
};

}  // namespace game
