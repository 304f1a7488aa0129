#pragma once
// The giant spider that ends the desert (template "SpiderBoss"). It waits in
// its one-screen arena until the arena trigger starts it: the camera shows it
// frozen, then its intro plays (ordinary hits do nothing meanwhile), then the
// fight runs in a cycle driven by its animation events and delayed calls:
// leap across the arena, land, turn back after `delayRotateTime`, walk in
// until it stands `distanceAttack` inside the view, and after `attackTime`
// fire its beam, either as a low sweep along the floor or from above after
// climbing its thread. Below half health it always fires from above and then
// lays a brood of `numSpider` small spiders. Its death reports the boss kill
// and completes the level once the death animation ends.
//
// Facing follows the general enemies: a positive horizontal scale faces left.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/MapFields.h"
#include "game/enemies/EnemyGeneral.h"

namespace game {

class SpiderBoss : public EnemyGeneral {
 public:
  // ---- animations (besides the base's idleSpine and jumpSpine) ----
  std::string startJump, endJump, attackLaseUpSpine, idleUpSpine, attackLaseDownSpine, shotLaseUpSpine,
      introSpine, spawEnemySpine;
  // ---- animation events ----
  std::string endStartJump, endJumpEvent, attackLaseDownEvent, endHigh, endHighShot, endSpawEnemy,
      startActiveLaseDown, offLaseDown, startActiveLaseUp, offLaseUp, spawSpider, endIntroSpine,
      startDieEvent;

  // ---- timings (seconds) ----
  float timeStart = 2;
  float timeIntro = 2;
  float delayRotateTime = 1;
  float attackTime = 1;
  float jumpTime = 1;
  float attackLaseHighTime = 1;
  float spawEnemyTime = 1;

  // ---- state ----
  bool stRun = true;   ///< the intro: not fighting, ordinary hits ignored
  bool stmove = true;  ///< a leap is due
  bool stJump = false;
  bool checkDistance = false;  ///< walking in
  float distanceAttack = 1;    ///< how far inside the view edge it stops
  bool setDamage = false;      ///< hit gate

  // ---- objects ----
  engine::Object* laseObjRight = nullptr;  ///< the beam while the scale is positive
  engine::Object* laseObjLeft = nullptr;   ///< and while it is negative
  int numSpider = 5;
  engine::Object* posSpider = nullptr;  ///< where the brood drops
  engine::Object* leftCam = nullptr;    ///< view-edge markers (the camera's view when unset)
  engine::Object* rightCam = nullptr;
  engine::Object* posCinimatic = nullptr;  ///< what the intro's camera shows
  engine::Object* uiGame = nullptr;        ///< the level's controls, hidden during the intro
  // Held for the template authors; the spider does not act on them.
  engine::Object* checkbg = nullptr;
  engine::Object* laseObj = nullptr;
  engine::Object* posCam = nullptr;

  SpiderBoss();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnSpineEvent(const std::string& name) override;
  /// Starts the leap the crouch asked for (the wall probe is not used).
  void CheckJump() override;

  /// Called by the arena trigger: the camera intro, then the fight.
  void StartActionBoss();
  void TakeDamage(int hel) override;
  void TakeDamageBoss(int hel);
  void Die() override;

  /// Picks and plays the next beam attack (low sweep or from above).
  void SetAttack();
  /// The view's edges the walk-in measures against (markers, else the camera's view).
  float LeftEdge() const;
  float RightEdge() const;
  /// True while the beam of either facing is shown.
  bool LaserShown() const;

  static const FieldTable<SpiderBoss>& Fields();

 private:
  void StartIntro();
  void StartGame();
  void WalkIn();
  void SetLeap() { stmove = true; }
  void TurnAndWalkIn();
  void FireFromAbove();
  void LayBrood();
  void SpawnBrood();
  void ShowLaser(bool shown);
  void ReleaseGate() { setDamage = false; }
  float HealthShare() const;
  void ClaimLasers();
  std::vector<engine::Object*> ownLasers_;  // moved out of the mirrored body, destroyed with it
  bool leapNow_ = false;                    // the crouch ended: leap on the next motion step
  bool airborne_ = false;                   // left the ground since the leap
  bool deathFrozen_ = false;
};

}  // namespace game
