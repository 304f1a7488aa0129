#pragma once
// The wall cannon: an emplacement (`objParent`) whose barrel wakes once,
// when it meets an "ActiveEnemy" volume or comes into view, turns in steps towards the
// player (the allowed angles of `arrAnlge`) and fires bursts of double shots
// from its two muzzles: `numberBulletSpaw` shots `fireRate` apart, then a
// rest of `timeDelayFire`. The barrel's animation "fire" calls SpawBullet at
// its recoil; the muzzle flashes show before each pair leaves.
//
// The barrel is drawn pointing along its own −x axis: at rotation 0 it
// shoots straight left. Mounted on a left wall, the emplacement is mirrored
// (negative x scale) and everything turns with it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Canon : public engine::Component {
 public:
  int health = 30;
  float rotateSpeed = 10;
  int numberBulletSpaw = 2;  ///< double shots per burst
  float timeDelayFire = 2;   ///< rest between bursts
  float fireRate = 0.25f;
  engine::Object *effectBullet1 = nullptr, *effectBullet2 = nullptr;    ///< muzzle flashes
  engine::Object *posSpawBullet1 = nullptr, *posSpawBullet2 = nullptr;  ///< the two muzzles
  engine::Object* objFreezing = nullptr;
  engine::Object* healthBar = nullptr;  ///< its horizontal scale shows the health left
  engine::Object* healthBG = nullptr;   ///< the bar's frame, shown at the first hit
  bool isFire = false, isFreezing = false, isActive = false;
  engine::Object* positionObj = nullptr;  ///< the aim target
  engine::ObjectRef playerTransform;
  double nextFire = 0;
  int countSpawBullet = 0;
  int startHealth = 0;
  engine::Object* objParent = nullptr;  ///< the whole emplacement
  std::vector<float> arrAnlge{-60, -30, 0, 30, 60};
  float angle = 0;
  // Held for the template authors; the cannon does not act on them.
  float distanceAttack = 5;
  bool isTargeting = false;
  engine::SkeletonAnimation* anim = nullptr;  ///< the barrel's "idle" and "fire"
  std::string bulletName = "Bullet Canon 1";  ///< in "BulletEnemyPool"

  /// Seconds a muzzle flash shows.
  static constexpr float kFlashSeconds = 0.08f;

  Canon();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameVisible() override { Wake(); }
  /// Starts the cannon (once): its first burst comes `timeDelayFire` later.
  void Wake();

  /// The entry of `angles` nearest to `angle` (the first of a tie).
  static float NearestAngle(const std::vector<float>& angles, float angle);

  void TakeDamage(int d);
  /// Freezes the barrel for `seconds`: it neither turns nor fires.
  void TakeFreezing(float seconds);
  void SpawBullet();
  bool mirrored() const;

  static const FieldTable<Canon>& Fields();

 private:
  void Turn();
  void Fire();
  void Rest();
  void EndRest() { isFire = true; }
  void EndFreeze();
  void HideFlashes();
  void Shoot(engine::Object* muzzle, engine::Object* flash);
};

}  // namespace game
