#pragma once
// The base of the data-driven ground enemies (the soldier that shoots, the
// spider): their values from the enemy records, scaled by difficulty; the
// damage they take, freezing, bursts of bullets, ground motion on the
// character motor, the death with its coin and its report to the level
// flow, the return to "EnemyPool" and the auto-aim hand-shake. The kinds add
// their own step, probe, facing and activation rules.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/base/MapFields.h"
#include "game/level/SpawEnemy.h"

namespace engine {
class BoxCollider;
class CharacterMotor;
}  // namespace engine

namespace game {

class DamageEnemy;
class SpineAnimationEnemy;

class Enemys : public engine::Component, public SpawEnemy::Spawned {
 public:
  float gravity = -25;
  float runSpeed = 8;
  float groundDamping = 20;
  float inAirDamping = 5;
  float jumpHeight = 3;
  /// An enemy that falls this far below where it last stood has left the
  /// level for good (walked into a pit it does not die in): it dies, so that
  /// the section it belongs to can still be cleared.
  float fallOutDepth = 25;
  int enemyID = 0;
  std::string nameEnemy;
  float health = 0;
  int damage = 0;  ///< base damage of the contact box (scaled by the box at each hit)
  int damageBullet = 0;
  float speedBullet = 0;
  int numberBulletSpaw = 3;
  float timeDelayShoot = 2;
  float fireRate = 0.3f;
  bool isActive = false, canMove = true, isFreezing = false, faceIsLeft = false, isFire = true, isDie = false,
       isJumping = false, needPool = true, isVisible = false;
  engine::Object* healthBG = nullptr;   ///< the bar's frame, hidden until the first hit
  engine::Object* healthBar = nullptr;  ///< its horizontal scale shows the health fraction
  engine::Object* objFreezing = nullptr;
  engine::Object* posSpawBullet = nullptr;
  engine::Object* effectSpawBullet = nullptr;
  float startHealth = 0;
  float normalizedHorizontalSpeed = 0;
  float angle = 0;
  SpineAnimationEnemy* spineAnimationEnemy = nullptr;
  DamageEnemy* damageEnemy = nullptr;
  float percentHP = 1;
  bool isTargeting = false;
  engine::Object* positionObj = nullptr;
  bool spawnCoin = true;
  float rateSpawCoin = 50;
  float nextFire = 0;
  int countSpawBullet = 0;
  engine::BoxCollider* myBox = nullptr;
  bool needUpdate = true, isJump2 = false;

  /// How far a corpse's ink outline may reach under the line it died on.
  static constexpr float kCorpseSlack = 0.04f;
  /// Rest after the last bullet of a burst before the idle-aim pose.
  static constexpr float kBurstEndPause = 0.5f;

  Enemys();
  void Awake() override;
  void Start() override;
  /// A corpse is kept on or above the line it died on (after its pose was set).
  void LateUpdate() override;

  // ---- data and health ----
  void LoadData();
  /// Sets the health share and, once the data is loaded, the starting health
  /// from the record's base health: scaled(base × percent), applied once.
  void SetHPFollowPercent(float percent);
  virtual void SetBoxDamage() {}
  virtual void TakeDamage(int amount);
  void TakeFreezing(float seconds);
  engine::Routine TimeFreezing(float seconds);

  // ---- motion ----
  void UpdateCharacter();
  virtual void CheckJump() {}
  void Jump();
  void Jump2();

  // ---- shooting ----
  void Fire();
  virtual void FireComplete() {}
  engine::Routine DelayFire();
  void SpawBullet();
  void CheckMoveBullet(engine::Object& bullet);
  virtual void SetFireAnimationFollowAngle(float) {}
  virtual void SetIdleFireAnimationFollowAngle(float) {}

  // ---- death and return ----
  virtual void Die();
  void SpawCoin();
  void SetKillAchievement();
  virtual void DeSpawEnemy();
  virtual void SendMesengerToPlayer() {}
  virtual void DisableBoxDame() {}
  virtual void EnableBoxDame() {}
  virtual void TargetNow() {}
  /// The death animation ended.
  virtual void TakeDie() { DeSpawEnemy(); }

  /// The spawner's set-up: the kinds take facing, activity and health share.
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  /// The fields a level map may set on any data-driven enemy it places.
  template <class K>
  static FieldTable<K>& AddMapFields(FieldTable<K>& table) {
    return table.template Add<int>("enemyID", &K::enemyID)
        .template Add<bool>("isActive", &K::isActive)
        .template Add<bool>("faceIsLeft", &K::faceIsLeft)
        .template Add<bool>("needPool", &K::needPool)
        .template Add<bool>("spawnCoin", &K::spawnCoin)
        .template Add<float>("rateSpawCoin", &K::rateSpawCoin)
        .template Add<float>("percentHP", &K::percentHP)
        .template Add<int>("numberBulletSpaw", &K::numberBulletSpaw)
        .template Add<float>("timeDelayShoot", &K::timeDelayShoot)
        .template Add<float>("fireRate", &K::fireRate);
  }

  // ---- helpers of the kinds ----
  /// The player's root object, or null.
  engine::Object* Player() const;
  engine::Vec2 velocity() const { return velocity_; }
  engine::CharacterMotor* controller() const { return controller_; }
  bool dataLoaded() const { return dataLoaded_; }

 protected:
  /// Probes from the body's centre to `end` against `mask`; the tag of what it
  /// met ("" for nothing).
  std::string ProbeTag(engine::Object* end, std::uint32_t mask) const;
  void ShowHealth();
  /// Clears a freeze that a pool return cut short.
  void EndFreeze();
  /// The auto-aim hand-shake of the kinds: accepted while visible, else the
  /// player is asked for another target.
  void AcceptTargetWhenVisible();
  /// Leaving the view: not visible, and a targeted enemy gives up the aim.
  void LeaveView();
  /// Keeps a probe end on the facing side: its local x is negated when it
  /// lies behind (positive while facing left, negative while facing right).
  void KeepOnFacingSide(engine::Object* marker) const;

 private:
  engine::CharacterMotor* controller_ = nullptr;
  engine::Vec2 velocity_{};
  std::optional<float> lastGroundY_;  ///< height of the last footing in this life
  /// While dead: where its feet were at the death, and the skeleton's place
  /// before any lift (given back for the next life).
  std::optional<float> deathLine_;
  engine::Vec2 skeletonRest_{};
  void KeepCorpseAboveLine();
  float baseHealth_ = 0;  ///< the record's (or template's) health before share and difficulty
  bool dataLoaded_ = false;
};

}  // namespace game
