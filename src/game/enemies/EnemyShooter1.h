#pragma once
// The soldier that walks up to the player, stops at a random distance inside
// the view and fires bursts of three in one of eight directions (templates
// "EnemyShooter1", "EnemyShooter2").

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/base/MapFields.h"
#include "game/enemies/Enemys.h"

namespace game {

class EnemyShooter1 : public Enemys {
 public:
  enum class Direction { Right = 0, Left = 1 };

  engine::Object* posCheckWall = nullptr;    ///< end of the edge probe, kept on the facing side
  engine::Object* groupPosBullet = nullptr;  ///< muzzle group, turned to the aim sector
  bool needFire = false;                     ///< in firing stance
  float distanceAttack = 5;
  engine::ObjectRef playerTranform;
  engine::Vec2 curPositionPlayer;
  engine::LayerMask layerWall = 0;
  engine::Transform* curTransform = nullptr;
  Direction curDirection = Direction::Right;
  Direction direction = Direction::Right;
  bool needCheckDistance = false;
  float posXLeftInsideCam = 0, posXRightInsideCam = 0;
  float deltaAngle = 22.5f;

  /// The stance distance is rolled in this range at creation and at every return to the pool.
  static constexpr float kMinDistanceAttack = 5, kMaxDistanceAttack = 7;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { LeaveView(); }

  void SetDirectionEnemy(bool isLeft);
  void CheckDir();
  void CheckPosCam();
  void CheckDistancePlayer();
  void CheckAnglePlayer();
  void FlipEnemy();

  void TargetNow() override { AcceptTargetWhenVisible(); }
  void SendMesengerToPlayer() override;
  void SetFireAnimationFollowAngle(float a) override;
  void SetIdleFireAnimationFollowAngle(float a) override;
  void FireComplete() override { CheckDistancePlayer(); }
  void CheckJump() override;
  void DeSpawEnemy() override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  /// The aim pose of an angle: which shoot (or idle-aim) animation, and the
  /// muzzle group's rotation. `None`: the facing has no pose for it.
  enum class Pose { Straight, Up45, Up90, Down315, Down270, None };
  struct Sector {
    Pose pose = Pose::None;
    float muzzleZ = 0;
  };
  Sector ChooseSector(bool facingLeft, float a) const;

  static const FieldTable<EnemyShooter1>& Fields();

 private:
  engine::Object* FindPlayer();
};

}  // namespace game
