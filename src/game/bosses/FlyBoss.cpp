/*
 * Chooses the order of the skills, which the base class carries out. A cycle opens the small
 * lasers, goes through rockets, cannon or both, closes the lasers and ends with the big one;
 * clearing stSkill1 then lets the timer start another.
 */
#include "game/bosses/FlyBoss.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

const FieldTable<FlyBoss>& FlyBoss::Fields() {
  static const FieldTable<FlyBoss> table = [] {
    FieldTable<FlyBoss> t;
    AddMapFields(t);
    t.Add("stWinMap", &FlyBoss::stWinMap).Add("objCamera", &FlyBoss::objCamera);
    return t;
  }();
  return table;
}

void FlyBoss::RegisterFormEvents() {
  OnEvent(
      shakeSpine, [this] { ShakeCamera(); }, true);
}

void FlyBoss::OnCreated() { ShowSmallLaserSights(false); }

void FlyBoss::EndOpenSkill1() {
  StartSmallLasers();
  // Range(1, 3) gives 1 or 2, so above half health the cannon comes up half the time; at half or
  // below, the rockets go first.
  if (HealthShare() > 0.5f && runtime().random().Range(1, 3) == 1)
    Invoke("SetSkill3", 1.0f);
  else
    Invoke("SetSkill2", 1.0f);
}

void FlyBoss::EndCloseSkill2() {
  if (HealthShare() > 0.5f)
    Invoke("SetCloseSkill1", timeOffSkill1);
  else
    SetSkill3();
}

void FlyBoss::EndCloseSkill3() {
  setRotateGun = false;
  Invoke("SetCloseSkill1", timeOffSkill1);
}

void FlyBoss::EndCloseSkill4() {
  // The guard avoids dividing by an xSpeed of zero.
  speed = xSpeed != 0 ? speed / xSpeed : speed;
  ResetPose();
  SetDefaultAnimation(idle);
  stSkill1 = false;
}

void FlyBoss::EndDie() {
  if (stWinMap) {
    FlyBossGeneral::EndDie();
    return;
  }
  Vanish();
  Show(objCamera, true);
}

}  // namespace game
