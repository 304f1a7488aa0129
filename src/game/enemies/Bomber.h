#pragma once
// The shielded bomber (templates "Bomber" and "BomberHard"): walks `xmove`
// into the scene behind its front shield, keeps the player at bomb range,
// lowers the shield to lob a bomb (BomBomber) at where the player stands,
// stands open for `timeidle` and raises the shield again. While the shield is
// up, hits from the front below 30 are blocked.

#include <string>

#include "engine/core/Object.h"
#include "game/enemies/EnemyGeneral.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Bomber : public EnemyGeneral {
 public:
  /// Frontal hits of at least this much get through the raised shield.
  static constexpr int kShieldBreakingHit = 30;

  std::string openshield, shotSpine;                                      ///< animations
  std::string shot = "shot", endShot = "endShot", startdie = "startdie";  ///< event names
  float timeRate = 2;                                                     ///< seconds between attacks
  bool isShot = false;                                                    ///< an attack is pending
  float timeFire = 0;
  float xstart = 0;  ///< where the walk-in ends
  float xmove = 3;   ///< walk-in distance
  bool stopStart = false;
  float timeidle = 5;  ///< seconds with the shield open after a throw
  engine::Object* shield = nullptr;
  engine::BoxCollider* boxShield = nullptr;
  bool sttShield = true;  ///< the shield is up
  engine::Object* posBom = nullptr;
  std::string bom = "BomBomber";  ///< the bomb template in "BulletEnemyPool"
  float distance = 3.5f;          ///< bomb range
  bool sttdistance = false, sttshot = false;
  bool notMove = false;   ///< stands where it was spawned
  bool startBom = false;  ///< bombs allowed (set once it has been on screen)
  // Held for the template authors; the bomber does not act on them.
  float timeRateIdle = 2;
  bool isIdle = false, sttOpenShield = false;

  Bomber();
  void Awake() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnSpineEvent(const std::string& name) override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;
  void TakeDamage(int hel) override;

  void SetIns(bool notmo) { notMove = notmo; }
  void SetActiveBomber();
  void StartBomber();
  void CheckPlayer();
  void SetAttackBomber();
  void SetShot();
  void SetIdle();
  void ResetValue();

 private:
  void WalkIn();
  void SetShieldBox(bool on);
  void ThrowBomb();
  bool walking_ = false;  // the walk-in has been started
};

}  // namespace game
