#pragma once
// The hell howler: the boss of a chase level, a huge beast that runs after
// the player while the camera scrolls on its own. It runs in from behind,
// stops at `posCheckStart` and roars (its bar shows, the camera looks at it);
// then the camera target starts scrolling and the beast follows. Five seconds
// later its skills begin, always in the same order: a jumping smash, a fan of
// five shots and a laser beam. For each it sprints until it is its strike
// distance past the camera's centre, strikes standing, and sprints again.
//
// Its body boxes (BoneHealthBox) hurt and throw back a player it catches and
// pass the player's shots on to it. Big hits (grenades, missiles) are gated so
// that two in one moment count once; bullets never are. When it dies it
// freezes where it fell, the camera is handed back to the player and the
// exit opens 25 units ahead of the corpse.

#include <string>

#include "engine/core/Object.h"
#include "game/base/MapFields.h"
#include "game/enemies/EnemyGeneral.h"

namespace game {

class HellHowlerBoss : public EnemyGeneral {
 public:
  // ---- skill cycle ----
  bool sttAtack = false;  ///< a skill is under way (rushing or striking)
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  int numAttack = 1;  ///< the next skill: 1 smash, 2 five shots, 3 laser
  bool startAttack = false;
  bool stSkillbean = false, stSkillshot = false, stSkilllaze = false;  ///< rushing to strike
  /// How far past the camera's centre the beast must be to strike with each skill.
  float xcheckBossskill1 = 2, xcheckBossskill2 = 2, xcheckBossskill3 = 2;
  int numberAttackbullet = 0;  ///< the next shot's place in the fan

  // ---- animations and events (names in the beast's skeleton) ----
  std::string startSpine, skillJumpAttack, lazebean, shotFive, longAttack, fastMove;
  std::string endSkillJumpAttack, startLongAttack, endLazeBean, shakeJumpAttack, shakeMoveRight,
      shakeMoveLeft;
  std::string startLazeBean, effectSmash, effectLaze, endIntro, eventshotFive, startheathBarEvent, startdie;
  std::string expDieEvent, endShotFive;

  // ---- movement ----
  float xspeed = 1;  ///< sprint speed
  float speedDefault = 2.5f;
  bool stStart = false;  ///< the intro is over
  engine::Object* posCheckStart = nullptr;
  engine::Object* cam = nullptr;        ///< the camera
  engine::Object* posCamera = nullptr;  ///< the scrolling camera target
  engine::Object* objGo = nullptr;      ///< the "go" indicator (the HUD's when unset)

  // ---- objects ----
  engine::Object* possSmokeRight = nullptr;
  engine::Object* possSmokeLeft = nullptr;
  engine::Object* posGun = nullptr;
  engine::Object* posEffSmash = nullptr;
  engine::Object* posexpSmash = nullptr;
  engine::Object* lazeT = nullptr;  ///< the laser's sight, shown while it charges
  engine::Object* lazeB = nullptr;  ///< the beam that hurts
  engine::Object* particleChargeShot = nullptr;
  engine::Object* posExp = nullptr;
  engine::Object* posExp2 = nullptr;
  std::string expBoss;                ///< template of the death explosions
  engine::Object* caveWin = nullptr;  ///< the exit
  engine::Object* targetCinimaticBoss = nullptr;
  engine::Object* targetCinimaticBossDie = nullptr;
  engine::Object* leftcam = nullptr;  ///< edge markers of the view (for the body boxes)
  engine::Object* rightcam = nullptr;
  engine::Object* posPlayer = nullptr;
  bool setDamage = false;  ///< hit gate
  bool checkCinimatic = false;
  // held
  bool sttLongAttack = false;
  int numskill2 = 0;
  float timeBullet = 1;
  bool playerdie = false;
  float rotationBullet = 0;

  /// Distance ahead of the corpse at which the exit opens.
  static constexpr float kExitAhead = 25;
  /// Hits of at least this much are gated; smaller ones always count.
  static constexpr int kGatedDamage = 90;

  HellHowlerBoss();
  void Awake() override;
  void Start() override;
  void Update() override;

  void TakeDamage(int amount) override;
  void TakeDamageBoss(int amount);
  void Die() override;

  /// The fan's angle of shot `index` (0..4) in degrees.
  static float FanAngle(int index);
  /// Fires the next shot of the fan from `posGun`.
  void SpawBulletBoss();
  /// Picks the next skill of the rotation and starts rushing to it.
  void Attack();

  static const FieldTable<HellHowlerBoss>& Fields();

 protected:
  void OnSpineEvent(const std::string& name) override;

 private:
  void RunSkillTimer();
  void Run();
  void WaitForIntro();
  void RushToStrike();
  void Strike(int skill);
  void EndSkill();
  void EndIntro();
  void StartDie();
  void EndDie();
  void FirstFrameDead();
  void PlayOnce(const std::string& name);
  void Smoke(engine::Object* at);
  void ShakeCamera(int preset);
  void Show(engine::Object* o, bool shown);
  void HideAttacks();
  void WireBodyBoxes();
  void PlayChaseMusic();
  void ClearGate() { setDamage = false; }

  bool introStarted_ = false;
  bool deadSeen_ = false;
};

}  // namespace game
