/*
 * Update runs one of two phases: Drive until the tank passes its parking place, then Parked, which
 * turns it and starts attacks. Parked only begins the attack animation; the shell leaves when that
 * animation's event reaches OnSpineEvent, and a later event clears isShot so the next wait can
 * begin. Death runs through events too, first the blast and then the return to the pool. Rearm
 * resets the phase flags, so a reused tank drives in again.
 */
#include "game/enemies/TankEnemy.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/base/GameUtil.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BulletTowerBoss.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/TowerPools.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"

namespace game {

TankEnemy::TankEnemy() {
  found_.reserve(32);  // the wreck's blast finds its neighbours without growing the list mid-fight
}

void TankEnemy::Start() {
  EnemyGeneral::Start();
  xMoveStop = ParkingX();
}

void TankEnemy::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  SetWaveHealth(info.percentHP);
  SetStart(info.isLeft);
  Rearm();
}

void TankEnemy::SetStart(bool isLeft) {
  engine::Vec2 s = transform().localScale();
  // Taking the absolute value first makes the result independent of the last use: with isLeft, a
  // scale of 1 and a speed of -3 become -1 and 3, and a second call changes nothing.
  transform().SetLocalScale({isLeft ? -std::fabs(s.x) : std::fabs(s.x), s.y});
  speed = isLeft ? std::fabs(speed) : -std::fabs(speed);
  xMoveStop = ParkingX();
}

float TankEnemy::ParkingX() const {
  // The camera-fitted edge markers of the level (the second of each side),
  // else the edges of the main camera's view.
  bool right = FacingLeft();
  if (auto* edges = SetPositionObjectFollowSizeCamera::current) {
    const auto& side = right ? edges->arrObjectRight : edges->arrObjectLeft;
    if (side.size() >= 2)
      if (engine::Object* marker = side[1].get())
        return marker->transform().position().x + (right ? -xMove : xMove);
  }
  float cx = transform().position().x, half = GameContext::sizeBoundCam;
  if (engine::Camera* camera = engine::Camera::Main(scene())) cx = camera->transform().position().x;
  // A tank that faces left came in by the right edge. With the camera at 10, a half width of 9 and
  // xMove 1, it parks at 18, and one facing right parks at 2.
  return right ? cx + half - xMove : cx - half + xMove;
}

void TankEnemy::Update() {
  if (!die && !GameContext::isPause) {
    if (!stStop)
      Drive();
    else
      Parked();
  }
  UpdateCharacter();
}

void TankEnemy::Drive() {
  xMoveStop = ParkingX();  // the edge moves with the view
  float x = transform().position().x;
  bool past = FacingLeft() ? x < xMoveStop : x > xMoveStop;
  if (!past) {
    Move();
    return;
  }
  SetIdleSpine();
  stStop = true;
}

void TankEnemy::Parked() {
  if (GameContext::playerDie) return;
  if (engine::Object* player = Player()) {
    float dx = player->transform().position().x - transform().position().x;
    // It turns once the player is more than xDirection behind it. With xDirection 1, a player 0.5
    // behind changes nothing, which stops it flipping back and forth when the two are close.
    if ((FacingLeft() && dx > xDirection) || (!FacingLeft() && dx < -xDirection)) ChangeLocalScale();
  }
  // While an attack runs the timer stands still, so timeRate counts from the end of one attack to
  // the start of the next.
  if (isShot) return;
  if ((timeFire += time().deltaTime()) < timeRate) return;
  timeFire = 0;
  isShot = true;
  if (skeAnimGeneral) {
    skeAnimGeneral->SetLoop(false);
    skeAnimGeneral->SetAnimationName(attackSpine);
  }
}

void TankEnemy::OnSpineEvent(const std::string& name) {
  // The two death events come before the die check below, since that check would swallow them.
  if (name == startdieEvent) {
    WreckBlast();
    return;
  }
  if (name == enddie) {
    if (die) {
      Rearm();
      ReturnToPool();
    }
    return;
  }
  if (die) return;
  if (name == shot) {
    Shell();
  } else if (name == endShot) {
    // Lets the timer in Parked run again; until this event arrives no new attack starts.
    isShot = false;
    if (skeAnimGeneral) skeAnimGeneral->SetLoop(true);
    SetIdleSpine();
  }
}

void TankEnemy::Shell() {
  engine::Vec2 at = posbullet ? posbullet->transform().position() : transform().position();
  engine::Object* o = SalivaPools::Take(TowerPools::Get(scene()).bullet, at);
  if (!o) return;
  if (auto* shell = o->GetComponent<BulletTowerBoss>()) {
    // The shell gets its aim before SetActive, so the values are in place when it becomes active.
    shell->stFollowPlayer = true;
    shell->xPosBullet = at.x;
    shell->xTower = transform().localScale().x;
  }
  o->SetActive(true);
  EnemySounds::Play(&AudioClips::canonShot);
}

void TankEnemy::WreckBlast() {
  if (CameraManager::current) CameraManager::current->ShakeExplosion();
  engine::QueryFilter filter(layerEnemy);
  // The wreck is on the list of things not to hit, so its own blast sends it no damage.
  filter.ignore = &object();
  engine::PhysicsWorld::Of(scene()).OverlapCircleAll(transform().position(), rangeTakeDamage, found_, filter);
  for (engine::Collider* c : found_) {
    engine::Object& hit = c->object();
    // Bosses take the same damage through a differently named message, so the tag decides which
    // one is sent. Other objects in range are left alone.
    if (hit.CompareTag("Enemy"))
      hit.SendMessage("TakeDamage", damage, false);
    else if (hit.CompareTag("HealthBoneBoss"))
      hit.SendMessage("TakeDamageBoss", damage, false);
  }
  EnemySounds::Play(&AudioClips::grenadeHit);
  if (engine::Object* blast =
          GameUtil::objectPoolSpawn(scene(), expDie, transform().position() + engine::Vec2{0, 1}, 0))
    blast->transform().SetLocalScale({2, 2});
}

// Runs both before the return to the pool and at the next spawn. Clearing isShot matters for a
// tank killed in mid-attack: OnSpineEvent ignores endShot while die is set, so the flag would stay
// on and Parked would not fire again.
void TankEnemy::Rearm() {
  RearmGeneral();
  stStop = isShot = false;
  timeFire = 0;
  if (targetEnemy) targetEnemy->SetActive(true);
  if (skeAnimGeneral) skeAnimGeneral->SetLoop(true);
  SetIdleSpine();
}

}  // namespace game
