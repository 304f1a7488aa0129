#pragma once
// The reaper (template "Death"): a data-driven brute that walks at the
// player, jumps the level's "CanJump" markers, and within `distanceAttack`
// swings one of two blows (the heavy one, skill 1, one time in four, at twice
// the damage); its body burns the player on contact every 0.5 s. Freezing
// always holds it for 3 s. It drops no coin and counts no kill; at the end of
// its death it goes back to "EnemyPool" at full health.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/level/SpawEnemy.h"

namespace engine {
class BoxCollider;
class CharacterMotor;
}  // namespace engine

namespace game {

class BoxDameEnemyDeath;
class DamageEnemy;
class SpineAnimEnemyDeath;

class Death : public engine::Component, public SpawEnemy::Spawned {
 public:
  enum class Direction { Infinity = 0, Left = 1, Right = 2 };

  int enemyID = 2;
  std::string nameEnemy;
  float health = 0;
  int damage = 0;   ///< the record's damage scaled once (the body hurter's)
  int damage2 = 0;  ///< held
  float gravity = -25;
  float runSpeed = 8;
  float groundDamping = 20;
  float inAirDamping = 5;
  float jumpHeight = 3;
  bool faceIsLeft = false, isAttacking = false, isFreezing = false, isDie = false, canMove = true,
       isJumping = false;
  engine::Object* posCheckWall = nullptr;
  engine::Object* healthBG = nullptr;
  engine::Object* healBar = nullptr;
  SpineAnimEnemyDeath* spineAnim = nullptr;
  engine::ObjectRef transformPlayer;
  engine::Object* boxDamage = nullptr;  ///< the attack hurter, shown only during the blow
  engine::Object* objFreezing = nullptr;
  DamageEnemy* damageEnemy = nullptr;
  engine::LayerMask layerWall = 0;
  engine::Object* positionObj = nullptr;
  BoxDameEnemyDeath* boxDame = nullptr;
  float percentHP = 1;
  float normalizedHorizontalSpeed = 0;
  engine::BoxCollider* myBox = nullptr;
  Direction curDirection = Direction::Infinity;
  Direction direction = Direction::Infinity;
  float startHealth = 0;
  engine::Collider* colliderBoxDamage = nullptr;  ///< the body hurter's collider
  bool needUpdate = true;
  bool needCheckDirection = true;  ///< held
  float distanceAttack = 2;

  /// However long a freeze is asked for, the reaper is held this long.
  static constexpr float kFreezeSeconds = 3;

  Death();
  void Awake() override;
  void Start() override;
  void Update() override;

  void LoadData();
  void SetHPFollowPercent(float percent);
  void Move();
  void SetDirection();
  void Attack();
  void Flip();
  void TakeDamage(int amount);
  void TakeFreezing(float seconds);
  void Die();
  /// The end of the death: re-armed and back to the pool (only while active).
  void DestroyObj();
  void ShowAttackBox(bool on);
  /// Which blow the last attack was (1 heavy, 2 plain).
  int lastSkill() const { return lastSkill_; }

  void OnSpawned(const SpawEnemy::SpawnInfo& info) override { SetHPFollowPercent(info.percentHP); }

  engine::Vec2 velocity() const { return velocity_; }

 private:
  engine::Object* Player();
  void CheckWall();
  void Jump();
  void Land();
  void ShowHealth();
  engine::Routine TimeFreezing();
  engine::CharacterMotor* controller_ = nullptr;
  engine::Vec2 velocity_{};
  float baseHealth_ = 0;
  int recordDamage_ = 0;
  int lastSkill_ = 0;
  bool dataLoaded_ = false;
};

}  // namespace game
