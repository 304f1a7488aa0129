#pragma once
// The burrow worm: it lies in the ground as a mound that cannot be aimed at.
// A player who steps on it wakes it: the mound shakes (the wind-up), the worm
// bursts out and bites with its damage box (a HealthBoxTrap), stands a
// moment, sinks back and, `timeMove` seconds later, crawls to a new spot,
// turning at the level's markers ("CanJump", "CanotJump", "Rotate").

#include <string>

#include "engine/core/Object.h"
#include "game/base/MapFields.h"
#include "game/enemies/EnemyGeneral.h"

namespace engine {
class BoxCollider;
class Collider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class BurrowWorm : public EnemyGeneral {
 public:
  std::string attackSpine = "attack", hideSpine = "hide", idleDown = "idleDown";  ///< animations
  std::string endAttack = "endAttack", attackEvent = "attackEvent", endHide = "endHide",
              startDie = "startDie";  ///< events
  bool stAttack = false;              ///< the player woke it
  bool stShot = false;                ///< the attack is under way
  engine::SkeletonAnimation* skeAnim = nullptr;
  float timeHide = 1;
  float timeMove = 2;
  engine::BoxCollider* boxDamage = nullptr;  ///< the bite's box (on `dammageObjEnemy`)
  engine::Object* dammageObjEnemy = nullptr;
  bool stMove = false;  ///< may crawl
  engine::Object *posCheckwall1 = nullptr, *posCheckwall2 = nullptr;
  bool check = false;  ///< turned on the last frame
  engine::Object* healthObjEnemy = nullptr;
  engine::BoxCollider* boxhealth = nullptr;

  BurrowWorm();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnSpineEvent(const std::string& name) override;
  void OnBecameInvisible() override { GiveUpTarget(); }

  bool Buried() const { return !stAttack; }

  static const FieldTable<BurrowWorm>& Fields();

 private:
  void SetDamageBox(bool on);
  void SetHide();
  void AllowMove() { stMove = true; }
  void Crawl();
  void Play(const std::string& animation, bool loop);
};

}  // namespace game
