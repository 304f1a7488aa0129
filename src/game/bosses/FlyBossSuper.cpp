/*
 * Runs the strongest gunship's choice of attacks and its flight out of and back into the arena.
 * Animation ends and named delayed calls move the attack cycle on, while UpdatePhase watches the
 * position each frame and turns the boss at each leg. The two halves share stBoss2, stPath2 and
 * the checkPos flags, so a flag cleared too early or left set breaks the order of the legs. Once
 * dead, only the ground checks remain.
 */
#include "game/bosses/FlyBossSuper.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game {

FlyBossSuper::FlyBossSuper() {
  // Invoke finds these two by name, so the strings must match the ones used in SetSkill5 and
  // SetEndSkill5.
  DeclareMethod("SetEndSkill5", [this] { SetEndSkill5(); });
  DeclareMethod("SetEndSkill52", [this] { SetEndSkill52(); });
}

const FieldTable<FlyBossSuper>& FlyBossSuper::Fields() {
  static const FieldTable<FlyBossSuper> table = [] {
    FieldTable<FlyBossSuper> t;
    AddMapFields(t);
    t.Add("posY", &FlyBossSuper::posY)
        .Add("posX", &FlyBossSuper::posX)
        .Add("posXStop", &FlyBossSuper::posXStop)
        .Add("timeEndSkill5", &FlyBossSuper::timeEndSkill5)
        .Add("timeEndSkill52", &FlyBossSuper::timeEndSkill52);
    return t;
  }();
  return table;
}

void FlyBossSuper::RegisterFormEvents() {
  OnEvent(
      shakeSpine, [this] { ShakeCamera(); }, true);
}

void FlyBossSuper::OnCreated() {
  // Cruise speed and start height are kept here because the flight later zeroes the speed and
  // returns to this height.
  speedStart = speed;
  posStart = transform().position();
  ShowSmallLaserSights(true);
  Show(objSkill5, false);
  Show(objSkill52, false);
}

void FlyBossSuper::EndIntro() {
  // The flag is static and outlives a boss, so one left set by an earlier death would blow up this
  // boss's bombs.
  stBossFlyDie = false;
  FlyBossGeneral::EndIntro();
}

bool FlyBossSuper::Alive() const { return !die && object().activeInHierarchy(); }

// ---- the first-phase cycle ----

void FlyBossSuper::EndOpenSkill1() {
  StartSmallLasers();
  Invoke("SetSkill2", 1.0f);
}

// Only at the attack stop and above half health does the cycle skip the volleys and go straight to
// the cannon.
void FlyBossSuper::EndCloseSkill2() {
  if (stPath2 && HealthShare() > 0.5f)
    SetSkill3();
  else
    SetSkill5();
}

void FlyBossSuper::SetSkill5() {
  if (die) return;
  Play(7, skill5, false);
  StartVolley(objSkill5);
  Invoke("SetEndSkill5", timeEndSkill5);
}

void FlyBossSuper::SetEndSkill5() {
  if (!Alive()) return;
  // At 60% health in the first phase the cycle closes here; at 40%, or at the attack stop, the
  // second volley follows.
  if (!stPath2 && HealthShare() > 0.5f) {
    Invoke("SetCloseSkill1", timeOffSkill1);
  } else {
    StartVolley(objSkill52);
    Invoke("SetEndSkill52", timeEndSkill52);
  }
  Show(objSkill5, false);
}

void FlyBossSuper::SetEndSkill52() {
  if (!Alive()) return;
  if (stPath2)
    SetSkill3();
  else
    Invoke("SetCloseSkill1", timeOffSkill1);
  Show(objSkill52, false);
}

// A missing emitter only skips the volley; the delayed end call is set by the caller, so the cycle
// still goes on.
void FlyBossSuper::StartVolley(engine::Object* emitterObject) {
  if (!emitterObject) return;
  Show(emitterObject, true);
  if (auto* emitter = emitterObject->GetComponent<engine::BulletEmitter>()) emitter->StartShot();
}

void FlyBossSuper::EndCloseSkill3() {
  if (stPath2) {
    // At the attack stop the boss stood still, so it gets its speed back and leaves to the right.
    checkPosXOut = true;
    speed = speedStart;
    direction = {1, 0};
    return;
  }
  setRotateGun = false;
  Invoke("SetCloseSkill1", timeOffSkill1);
}

void FlyBossSuper::EndCloseSkill4() {
  direction = {0, 1};
  stBoss2 = true;
  ResetPose();
  SetDefaultAnimation(idle);
}

// ---- the second movement phase ----

void FlyBossSuper::UpdatePhase() {
  // Legs in order: up past posY, in from posX to posXStop, out past posX.x, then down to the start
  // height.
  if (stBoss2) CheckPosUp();
  if (checkPosXStop) CheckPosXStop();
  if (stPath2 && checkPosXOut) CheckPosXOut();
  if (checkPosYReturn) CheckReturn();
}

void FlyBossSuper::CheckPosUp() {
  if (checkPosXStop || transform().position().y <= posY) return;
  transform().SetPosition(posX);
  direction = {-1, 0};
  checkPosXStop = true;
}

void FlyBossSuper::CheckPosXStop() {
  if (stPath2 || transform().position().x >= posXStop) return;
  speed = 0;
  stPath2 = true;
  Invoke("SetSkill2", 0.5f);
}

void FlyBossSuper::CheckPosXOut() {
  checkPosXStop = false;
  if (transform().position().x <= posX.x) return;
  engine::Camera* camera = engine::Camera::Main(scene());
  const float x = camera ? camera->transform().position().x : transform().position().x;
  // Placed at exactly posY, which CheckPosUp's test does not count as above, so the drop does not
  // restart the entry.
  transform().SetPosition({x, posY});
  direction = {0, -1};
  checkPosXOut = false;
  checkPosYReturn = true;
}

void FlyBossSuper::CheckReturn() {
  if (transform().position().y >= posStart.y) return;
  speed = speedStart;
  direction = {1, 0};
  stPath2 = false;
  stBoss2 = false;
  // Clearing this lets the skill timer open the next cycle.
  stSkill1 = false;
  checkPosYReturn = false;
}

// ---- the crash ----

void FlyBossSuper::UpdateDead() {
  if (!stsuperBoss || checkGround || !posCheckWall) return;
  const engine::QueryFilter filter(layerWall2, true, &object());
  engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Linecast(
      transform().position(), posCheckWall->transform().position(), filter);
  if (hit && hit.collider->object().CompareTag("Ground")) Land();
}

void FlyBossSuper::Land() {
  checkGround = true;
  speed = 0;
  ResetPose();
  Play(10, die2, false);
}

void FlyBossSuper::OnTriggerEnter2D(engine::Collider& other) {
  // The probe in UpdateDead and this contact can both end the fall; checkGround lets only the
  // first one count.
  if (!die || checkGround || !other.object().CompareTag("Ground")) return;
  checkGround = true;
  speed = 0;
  if (skeletonAnimation) skeletonAnimation->SetLoop(false);
  SetDefaultAnimation(die2);
}

}  // namespace game
