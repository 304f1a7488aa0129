#pragma once
// The base of the general ground enemies and the ground bosses (blade
// fighters, bombers, worms, the tank, the howler, the cave king, the spider
// boss): health from the template's `startHealth` scaled by difficulty, a
// plain or segmented health bar, the walk and jump along the ground, the wall
// probe, facing by the sign of the horizontal scale (positive faces left),
// the death with its coins, and the 1 s window after hurting the player.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/SpawEnemy.h"

namespace engine {
class BoxCollider;
class CharacterMotor;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class EnemyGeneral : public engine::Component, public SpawEnemy::Spawned {
 public:
  float gravity = -25;
  float runSpeed = 8;
  float groundDamping = 20;
  float inAirDamping = 5;
  float jumpHeight = 3;
  float speed = 1;  ///< translation speed; its sign is the walking direction
  engine::Vec2 direction{1, 0};
  bool isJumping = false;
  std::string jumpSpine, walkSpine, idleSpine, dieSpine;
  std::string enddie;  ///< the end-of-death event name
  engine::SkeletonAnimation* skeAnimGeneral = nullptr;
  float healthEnemy = 0, healthEnemyStart = 0;
  engine::Object* healthBar = nullptr;
  engine::Object* parenthealthBar = nullptr;
  bool die = false;
  float startHealth = 0;  ///< the template's base health
  int damageEnemyStart = 10;
  bool checkSpeedStart = false;
  engine::LayerMask layerWall = 0;
  engine::Object* posCheckWall = nullptr;
  bool feralObject = false;
  engine::BoxCollider* box = nullptr;
  engine::Object* targetEnemy = nullptr;  ///< the child the player's auto-aim finds
  engine::ObjectRef tranformPlayer;
  bool damagePlayer = false;
  bool hellHowler = false;
  bool stmoveleft = true, stmoveright = true;
  bool stRight = false;  ///< the player is to the left
  bool stSpawCoin = false;
  int numberCoin = 1;
  int nbPercent = 100;
  bool insCoinLeft = false, insCoinRight = false;
  engine::Object* posCoin = nullptr;
  bool isTargeting = false;
  bool boss = false;
  std::vector<engine::Object*> listHealthBoss;  ///< segments of a boss bar, first to last
  float norSpeed = 1.5f;
  bool checkEndWayEnemy = true;
  bool stCanJump = true;
  bool sttDestroyObj = false;

  /// Seconds after a hit on the player during which the enemy's body boxes stay off.
  static constexpr float kDamagePlayerSeconds = 1.0f;

  EnemyGeneral();
  void Awake() override;
  void Start() override;

  virtual void TargetNow() { isTargeting = true; }
  /// The kind's receiver of "TakeDamage"; by default the bar takes it all.
  virtual void TakeDamage(int amount) { SetHealthBar(amount); }
  void Move();
  void UpdateCharacter();
  virtual void CheckJump();
  void JumpSpider();
  void Jump();
  void SetMove();
  void SetHealthBar(int hel);
  void SetHealthBoss(float percentHealth);
  virtual void Die();
  void SetKillAchievement();
  void SetDir();
  void ChangeLocalScale();
  void SetSpeed();
  void DamagePlayer();
  void SetDamagePlayer() { damagePlayer = false; }
  void SetIdleSpine();
  void SetDirStart(bool isLeft);

  /// Health from the wave: current and starting health become
  /// scaled(startHealth) × percent (applied when the enemy starts, if it has not yet).
  void SetWaveHealth(float percent);
  /// The spawner's set-up of the general kinds: start direction and wave
  /// health for the kinds that take them; the kinds add their own.
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  // ---- what the kinds share ----
  /// A named event of the skeleton's animations (subscribed at the start).
  virtual void OnSpineEvent(const std::string& /*name*/) {}
  /// Tints the skeleton red for a moment, then back to `baseTint`; the
  /// skeleton's hit recoil plays over what it does, where it has one.
  void HurtFlash();
  void SetBaseTint(engine::Color tint);
  /// Back to "EnemyPool" when the pool made it, else hidden (placed by a map).
  void ReturnToPool() { EnemyPool::Return(object()); }
  /// What every re-armed general enemy starts its next life with: alive at
  /// full health (the scaled `healthEnemyStart`), the bar full and hidden,
  /// the body box on, both directions allowed, at rest and untargeted.
  void RearmGeneral();
  /// Notes on which side the player is (`stRight`), allows walking again
  /// towards a player behind, and returns the horizontal distance to the
  /// player (infinite without one).
  float CheckPlayerSide();
  /// Leaving the view: a targeted enemy gives up the aim.
  void GiveUpTarget() { LevelPlayer::ReleaseTarget(scene(), isTargeting); }
  /// The small blast of a falling soldier: "Explosion1" at 0.7 scale, a little above the feet.
  void DeathBlast();

  /// Seconds a hurt flash keeps the skeleton tinted.
  static constexpr float kHurtFlashSeconds = 0.2f;

  bool FacingLeft() const { return transform().localScale().x > 0; }
  engine::Object* Player();
  engine::Vec2 velocity() const { return velocity_; }
  engine::CharacterMotor* controller() const { return controller_; }
  float normalizedHorizontalSpeed = 0;

 private:
  void SpawCoins();
  void RestoreTint();
  void SubscribeSpineEvents();
  bool subscribed_ = false;
  engine::CharacterMotor* controller_ = nullptr;
  engine::Color baseTint_{1, 1, 1, 1};
  engine::Vec2 velocity_{};
  float wavePercent_ = 1;
  bool started_ = false;
};

}  // namespace game
