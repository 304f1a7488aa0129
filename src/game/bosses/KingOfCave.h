#pragma once
// The cave king (template "KingOfCave"): a stationary giant at the end of the
// caves. Until its arena is seen it lies under the floor; `StartKingCave`
// (called by the arena trigger) plays its rise while the camera shows it, and
// hits do nothing until the rise ends. Then it attacks every `timeRate`
// seconds in a fixed pattern: spit (two saliva balls per volley, two volleys),
// the smash (rocks fall at two of its four warned spots), the spit again and
// the long sweep of its arm. At or below half health the spit becomes the
// three-volley rage, and the pattern runs rage, rage, smash, long. Its death
// reports the boss kill, stops the supply drones and completes the level once
// the death animation ends.
//
// Facing follows the general enemies: a positive horizontal scale faces left.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/MapFields.h"
#include "game/enemies/EnemyGeneral.h"

namespace game {

class KingOfCave : public EnemyGeneral {
 public:
  // ---- animations (besides the base's idleSpine and walkSpine, its rise) ----
  std::string normalAttackSpine, rageAttackSpine, smashSpine, longAttackSpine;
  // ---- animation events ----
  std::string endStart, startNormalAttackSpine1, startNormalAttackSpine2, startRageAttackSpine1,
      startRageAttackSpine2, startRageAttackSpine3, startSmashSpine, endNormalAttackSpine, endRageAttackSpine,
      endSmashSpine, endLongAttackSpine, startdie;
  std::string startLongAttackSpine, startrageAttackSpine;  ///< held for the template authors

  // ---- state ----
  bool sttStart = true;  ///< the intro: every hit is ignored
  bool startAction = false;
  bool cini = false;  ///< the intro has started
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  int setAttack = 1;  ///< the next attack: 1 spit (or rage), 2 smash, 3 long
  float health50 = 0;
  bool stAttack1 = false, stAttack2 = false;
  bool setDamage = false;

  // ---- saliva ----
  engine::Object* posSkill1 = nullptr;  ///< the mouth
  float posSavila1 = -120, posSavila2 = -140, posSavila3 = -160, posSavila4 = -180, posSavila5 = -200,
        posSavila6 = -220;  ///< horizontal forces of the six balls

  // ---- other ----
  std::vector<engine::Object*> posWarning;  ///< the four spots rocks may fall on
  engine::Object* healthBarObj = nullptr;
  engine::Object* uiGame = nullptr;
  engine::Object* cam = nullptr;
  engine::Object* poscam = nullptr;       ///< where the camera watches the fight from
  engine::Object* posDrome = nullptr;     ///< the supply drones' spawner
  std::vector<engine::Object*> ListBone;  ///< held for the template authors

  /// The six pairs of distinct warning spots, by the number drawn from 1 to 6.
  static constexpr int kWarningPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

  KingOfCave();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnSpineEvent(const std::string& name) override;

  /// Called by the arena trigger: the camera shows the king rising.
  void StartKingCave();
  void TakeDamage(int hel) override;
  void TakeDamageBoss(int hel);
  void Die() override;

  /// Plays the attack `setAttack` names.
  void Attack();
  /// One volley: two saliva balls from the mouth with these horizontal forces.
  void SpitVolley(float forceA, float forceB);
  /// The smash's warnings: the pair drawn by `pair` (1 to 6).
  void WarnRocks(int pair);
  float HealthShare() const;

  static const FieldTable<KingOfCave>& Fields();

 private:
  void ChooseAfterSpit();
  void ChooseAfterSmash();
  void ChooseAfterLong();
  void BackToIdle();
  void ReleaseGate() { setDamage = false; }
  bool deathFrozen_ = false;
};

}  // namespace game
