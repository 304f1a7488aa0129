#pragma once
// The pop-up turret: hidden in its cover, it rises when the player steps
// into its zone and fires volleys of `numberShot` bolts `timeShot` apart,
// `timedelayTurn` between volleys while the player stays; a player who leaves
// mid-volley sees it finished before the turret sinks back. Each shot winds
// up first (the barrel glows and draws back); a shot off screen is counted
// but not fired. Its body can only be hit while it is up.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Turret : public engine::Component {
 public:
  std::string attackSpine = "attack", idleSpine = "idle", upSpine = "up", downSpine = "down",
              idledownSpine = "idledown";  ///< animations
  std::string shotEventSpine = "shot", endup = "endup", enddown = "enddown", endshot = "endshot";  ///< events
  float timeShot = 1;
  float timedelayStartAttack = 0.1f;
  float timedelayTurn = 3;
  int numberaddshot = 0;  ///< shots of the running volley
  int numberShot = 3;
  engine::Object* posSpawBullet = nullptr;
  bool stattack = false;  ///< the player is in the zone
  bool stdown = true;     ///< retracted
  int healthEnemy = 0;
  float startHealth = 200;  ///< base health, scaled by the mode
  engine::Object* parentHealth = nullptr;
  engine::Object* healthBar = nullptr;
  engine::Object* targetEnemy = nullptr;
  engine::BoxCollider* box = nullptr;  ///< the body, only while risen
  bool activeObj = false;              ///< on screen
  engine::Object *posBelow = nullptr, *posUpper = nullptr, *posRight = nullptr, *posLeft = nullptr;
  bool startAttack = false;  ///< a volley is running
  float distanceAttack = 5;  ///< held for the template authors
  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string bulletName = "bulletTurret";  ///< in "BulletEnemyPool"

  Turret();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override { activeObj = true; }
  void OnBecameInvisible() override { activeObj = false; }

  void TakeDamage(int d);
  /// Whether `p` lies strictly inside the zone of the four corner markers.
  bool InZone(engine::Vec2 p) const;
  bool dead() const { return healthEnemy <= 0; }

  static const FieldTable<Turret>& Fields();

 private:
  void SetIdleDown();
  void SetIdle();
  void SetAttack();
  void SetTurnAttack();
  void OnEvent(const std::string& name);
  void Play(const std::string& animation, bool loop);
  void Shot();
};

}  // namespace game
