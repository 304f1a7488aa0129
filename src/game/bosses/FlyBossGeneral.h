#pragma once
// The flying gunship boss: what both of its forms share. A hovering machine
// drawn as a skeleton that drifts from wall to wall and, each time its skill
// timer ticks with no cycle running, opens a cycle of attacks driven by its
// animation events and delayed calls: two small lasers while the rocket rack
// rains rockets, an aimed cannon, and a big laser during which it flies
// faster. Health is scaled by difficulty and shown on the segmented boss bar;
// hits flash it red. Its death drops coins, stops every attack and bomb, and
// completes the level once the death animation ends.
//
// The forms (FlyBoss, FlyBossSuper) decide the branches of the cycle; every
// step that differs is a virtual below. Every skill step does nothing once
// the boss is dead.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/base/MapFields.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class FlyBossGeneral : public engine::Component {
 public:
  /// A flying boss has died: every live boss bomb explodes.
  static inline bool stBossFlyDie = false;

  // ---- animations (names in the boss's skeleton) ----
  std::string idle, shotSpine1, shotSpine2, shotSpine3, shotSpine4;
  std::string openSkill1, openSkill2, openSkill3, openSkill4;
  std::string closeSkill1, closeSkill2, closeSkill3, closeSkill4;
  std::string introSpine, dieSpine;
  // ---- animation events ----
  std::string endSkill1, endSkill2, endSkill3, endSkill4;  ///< only endSkill2 is acted on
  std::string endOpenSkill1, endOpenSkill2, endOpenSkill3, endOpenSkill4;
  std::string endCloseSkill1, endCloseSkill2, endCloseSkill3, endCloseSkill4;
  std::string shotSkill2Event, endDieEvent, startDieEvent, endIntro, startSkill2Event, endSkill2Event;

  // ---- movement ----
  float speed = 1;
  engine::Vec2 direction{1, 0};
  engine::LayerMask layerWall = 0;
  engine::Object* posCheckwall1 = nullptr;  ///< end points of the wall probe
  engine::Object* posCheckwall2 = nullptr;
  bool check = false;  ///< the probe already reacted

  // ---- skill timer ----
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;     ///< game time from which a cycle may start
  bool stSkill1 = false;  ///< a skill cycle is running

  // ---- health ----
  float healthEnemy = 0;
  float healthEnemyStart = 0;
  float startHealth = 1000;
  engine::Object* healthBar = nullptr;
  engine::Object* parenthealthBar = nullptr;
  std::vector<engine::Object*> listHealthBoss;  ///< segments of the boss bar, left to right
  bool die = false;
  bool setDamage = false;  ///< hit gate
  int damageEnemyStart = 10;
  bool checkSpeedStart = false;
  bool checkEndWayEnemy = true;

  // ---- objects ----
  engine::Object* uiGame = nullptr;         ///< the in-level controls, hidden during the intro
  engine::Object* targetEnemy = nullptr;    ///< what the player's aim finds (the hull's hit box)
  engine::Object* fireSmallLeft = nullptr;  ///< laser sights of the small lasers
  engine::Object* fireSmallRight = nullptr;
  engine::Object* fireBig = nullptr;     ///< sight of the big laser
  engine::Object* damageLeft = nullptr;  ///< the beams that hurt
  engine::Object* damageRight = nullptr;
  engine::Object* damageBig = nullptr;
  engine::Object* expBullet = nullptr;        ///< cannon flash
  engine::Object* expBulletRocket = nullptr;  ///< rocket-rack effect
  engine::Object* posBullet = nullptr;        ///< cannon muzzle
  engine::Object* gun = nullptr;              ///< the turning cannon
  engine::Object* aimSight = nullptr;         ///< the cannon's sight line, shown while it aims
  engine::Object* posCoin = nullptr;
  engine::SkeletonAnimation* skeletonAnimation = nullptr;

  // ---- rockets ----
  engine::Object* boundaryLeft = nullptr;
  engine::Object* boundaryRight = nullptr;
  engine::Object* posSpawBullet = nullptr;  ///< rocket release height
  float timeSpawRocket = 2;
  float timeRateSpaw = 0.5f;
  int numberRocket = 10;
  int addNumberRocket = 0;
  std::vector<float> localSpawBullet;  ///< 12 column x positions

  // ---- skill timings ----
  float timeOpenSkin4 = 1;
  float timeOffSkill4 = 5;
  float timeOffSkill1 = 2;
  float xSpeed = 2;
  float xSpeedSum = 0.5f;

  // ---- cannon ----
  engine::Vec2 gun1{1, 1};   ///< cannon scale while the boss faces its positive side
  engine::Vec2 gun2{-1, 1};  ///< and while it is mirrored
  float rotateSpeed = 4;
  bool setRotateGun = false;
  int numbershot = 3;
  float timeShot = 1;
  int addNumberShot = 0;
  float xScaleBullet = 0.6f;

  // ---- reward and flags ----
  bool stSpawCoin = true;
  int numberCoin = 1;
  int nbPercent = 100;
  bool boss = true;
  bool startActiveBoss = false;
  bool stsuperBoss = false;  ///< falls and crashes when killed
  bool stPath2 = false;      ///< in the second-phase attack stop
  bool superBoss = false;    ///< coins at posCoin

  FlyBossGeneral();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// A hit from the player's weapons (gated: hits within 0.05 s of the last are lost).
  void TakeDamage(int amount);
  /// The health step of a hit that passed the gate.
  void SetHealthBar(int amount);
  /// Hides every segment i of the boss bar with i / n ≥ `percentHealth`.
  void SetHealthBoss(float percentHealth);
  void Die();

  /// Current health as a share of full health (h of the skill rules).
  float HealthShare() const;
  /// The rocket columns from boundaryLeft to boundaryRight.
  void ComputeRocketColumns();

  /// Adds the fields a level map may set on either form.
  template <class T>
  static void AddMapFields(FieldTable<T>& table);

 protected:
  /// Registers the handler of the animation event named by `eventName` (a
  /// field; an empty name registers nothing). Events reach a dead boss only
  /// when `whenDead`.
  void OnEvent(const std::string& eventName, std::function<void()> handler, bool whenDead = false);
  /// Plays `name` on `track` once or looping.
  void Play(int track, const std::string& name, bool loop);
  void ResetPose();
  void SetDefaultAnimation(const std::string& name);
  void Show(engine::Object* object, bool shown);
  void ShowSmallLaserSights(bool shown);
  /// The small lasers' shot: their sights now, their beams 2 s later.
  void StartSmallLasers();

  // ---- steps the forms decide ----
  virtual void RegisterFormEvents() {}
  virtual void OnCreated() {}
  virtual void EndIntro();
  virtual void EndOpenSkill1() = 0;
  virtual void EndCloseSkill2() = 0;
  virtual void EndCloseSkill3() = 0;
  virtual void EndCloseSkill4() = 0;
  virtual void EndDie();
  /// Blows the boss up and hides it with its bar.
  void Vanish();
  /// The second-phase checks, once per frame while alive.
  virtual void UpdatePhase() {}
  /// Once per frame while dead.
  virtual void UpdateDead() {}
  /// True in the second movement phase (no wall bounce).
  virtual bool InSecondPhase() const { return false; }

  // ---- shared skill steps (delayed calls by name) ----
  void SetDamage2Laze();
  void SetDamageBigLaze();
  void SetOffSkill4();
  void SetSkill2();
  void SetSkill3();
  void SetSkill4();
  void SetCloseSkill1();
  void SpawBullet();
  void SpawRocket();
  void SequenceSpaw();
  void RandomSpaw();
  void SetColorWhite();
  void SetDamage();
  void ShakeCamera();

 private:
  struct EventHandler {
    std::string name;
    std::function<void()> run;
    bool whenDead;
  };
  void ShotSkill2();
  void EndOpenSkill3();
  void EndCloseSkill1();
  void EndOpenSkill4();
  void RegisterEvents();
  void Dispatch(const std::string& name);
  void RunSkillTimer();
  void Move();
  void BounceOnWalls();
  void AimCannon();
  void ReleaseRocket(int column);
  void DropCoins();

  std::vector<EventHandler> events_;
};

template <class T>
void FlyBossGeneral::AddMapFields(FieldTable<T>& table) {
  // Explicit field types: the members belong to this base, the table to the form.
  table.template Add<float>("startHealth", &T::startHealth)
      .template Add<float>("speed", &T::speed)
      .template Add<float>("timeRate", &T::timeRate)
      .template Add<engine::Object*>("boundaryLeft", &T::boundaryLeft)
      .template Add<engine::Object*>("boundaryRight", &T::boundaryRight)
      .template Add<engine::Object*>("posSpawBullet", &T::posSpawBullet)
      .template Add<engine::Object*>("uiGame", &T::uiGame)
      .template Add<int>("numberRocket", &T::numberRocket)
      .template Add<int>("numbershot", &T::numbershot)
      .template Add<bool>("stSpawCoin", &T::stSpawCoin)
      .template Add<int>("numberCoin", &T::numberCoin)
      .template Add<int>("nbPercent", &T::nbPercent)
      .template Add<bool>("stsuperBoss", &T::stsuperBoss)
      .template Add<bool>("superBoss", &T::superBoss)
      .template Add<bool>("checkEndWayEnemy", &T::checkEndWayEnemy);
}

}  // namespace game
