/*
 * Runs an ambush cycle that passes between collision, animation events and timers. The trigger
 * only sets stAttack; Update then starts the attack animation, whose events switch the bite on and
 * schedule SetHide. The hide animation's `endHide` event clears the flags and schedules AllowMove,
 * which lets Crawl run until the next ambush. Each stage is started by the one before it, so a
 * missing animation event halts the cycle there.
 */
#include "game/enemies/BurrowWorm.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/HealthBoxTrap.h"
#include "game/enemies/PlayerHurt.h"
#include "game/progress/GameContext.h"

namespace game {

BurrowWorm::BurrowWorm() {
  DeclareMethod("SetHide", [this] { SetHide(); });
  DeclareMethod("AllowMove", [this] { AllowMove(); });
}

void BurrowWorm::Awake() {
  // The base runs first because the fallbacks below read its members skeAnimGeneral and `box`.
  EnemyGeneral::Awake();
  if (!skeAnim) skeAnim = skeAnimGeneral;
  if (dammageObjEnemy && !boxDamage) boxDamage = dammageObjEnemy->GetComponent<engine::BoxCollider>();
  if (!boxhealth) boxhealth = box;
}

void BurrowWorm::Start() {
  EnemyGeneral::Start();
  if (dammageObjEnemy)
    if (auto* bite = dammageObjEnemy->GetComponent<HealthBoxTrap>()) bite->damageStart = damageEnemyStart;
  if (targetEnemy) targetEnemy->SetActive(false);  // buried: nothing to aim at
  SetDamageBox(false);
  Play(idleDown, true);
}

void BurrowWorm::SetDamageBox(bool on) {
  // Off means the whole bite object is off, so that its own rest cannot bring it back.
  if (dammageObjEnemy) dammageObjEnemy->SetActive(on);
  if (boxDamage) boxDamage->SetEnabled(on);
}

void BurrowWorm::Play(const std::string& animation, bool loop) {
  if (!skeAnim) return;
  skeAnim->SetLoop(loop);
  skeAnim->SetAnimationName(animation);
}

void BurrowWorm::OnTriggerEnter2D(engine::Collider& other) {
  // stAttack stays set until `endHide`, so touching the worm again during an attack does not
  // restart it.
  if (die || stAttack || !PlayerHurt::IsHurtBox(other.object())) return;
  stAttack = true;
  stMove = false;
  // A player can step on the worm before timeMove is up; the pending timer would then set stMove
  // in the middle of the attack.
  CancelInvoke("AllowMove");
  if (boxhealth) boxhealth->SetEnabled(false);
}

void BurrowWorm::Update() {
  if (die) {
    SetDamageBox(false);
  } else if (!GameContext::isPause) {
    // stShot lets the animation start once; without it every frame would start it afresh.
    if (stAttack && !stShot) {
      if (targetEnemy) targetEnemy->SetActive(true);
      stShot = true;
      Play(attackSpine, false);
    } else if (stMove && !stAttack) {
      Crawl();
    }
  }
  UpdateCharacter();
}

void BurrowWorm::Crawl() {
  Move();
  // Without both probe points the worm still crawls but does not turn.
  if (!posCheckwall1 || !posCheckwall2) return;
  engine::QueryFilter filter(layerWall);
  filter.ignore = &object();
  engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Linecast(
      posCheckwall1->transform().position(), posCheckwall2->transform().position(), filter);
  const engine::Object* wall = hit.collider ? &hit.collider->object() : nullptr;
  bool turn =
      wall && (wall->CompareTag("CanJump") || wall->CompareTag("CanotJump") || wall->CompareTag("Rotate"));
  // The probe line can touch the same marker for several frames. Only the first one flips
  // direction.x, say from 1 to -1; `check` then blocks further flips until the line is clear, or
  // the worm would jitter on the spot.
  if (turn && !check) {
    direction.x = -direction.x;
    ChangeLocalScale();
  }
  check = turn;
}

void BurrowWorm::OnSpineEvent(const std::string& name) {
  if (name == startDie) {
    SetDamageBox(false);
  } else if (name == enddie) {
    // The death events are handled before the `die` test below, which drops the attack and hide
    // events of a dead worm.
    if (die) object().SetActive(false);
  } else if (die) {
    return;
  } else if (name == attackEvent) {
    if (targetEnemy) targetEnemy->SetActive(true);
    SetDamageBox(true);
  } else if (name == endAttack) {
    Play(idleSpine, true);
    CancelInvoke("SetHide");
    Invoke("SetHide", timeHide);
  } else if (name == endHide) {
    if (targetEnemy) targetEnemy->SetActive(false);
    stAttack = stShot = false;
    if (boxhealth) boxhealth->SetEnabled(true);
    Play(idleDown, true);
    CancelInvoke("AllowMove");
    Invoke("AllowMove", timeMove);
  }
}

void BurrowWorm::SetHide() {
  // The timer may run out after death, and hiding would then replace the death animation.
  if (die) return;
  Play(hideSpine, false);
  if (targetEnemy) targetEnemy->SetActive(false);
  SetDamageBox(false);
  GiveUpTarget();
}

const FieldTable<BurrowWorm>& BurrowWorm::Fields() {
  static const auto table = FieldTable<BurrowWorm>()
                                .Add<float>("startHealth", &BurrowWorm::startHealth)
                                .Add<int>("damageEnemyStart", &BurrowWorm::damageEnemyStart)
                                .Add("timeHide", &BurrowWorm::timeHide)
                                .Add("timeMove", &BurrowWorm::timeMove)
                                .Add<float>("speed", &BurrowWorm::speed);
  return table;
}

}  // namespace game
