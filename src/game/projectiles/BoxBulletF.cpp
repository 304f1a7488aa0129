/*
 * Runs a flame as three rays that burn enemies and use up ammunition until isDisable is set. Start
 * takes damage and rate from the plain or the plus gun. Each Update first shortens the rays at
 * walls, then collects the enemies along them, then burns those enemies when the damage timer is
 * due, and last charges ammunition and plays the roar on separate timers. The order matters: the
 * enemy casts end at the points the wall casts have just placed, and the damage step reads the
 * hits they leave.
 */
#include "game/projectiles/BoxBulletF.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/store/Store.h"
#include "game/home/AudioClips.h"
#include "game/level/GameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressKeys.h"
#include "game/projectiles/CombatFx.h"

namespace game {

namespace {
/// Seconds between two roars of the flame.
constexpr float kSoundInterval = 1;
/// Lifetime of the flame's particles as F plus (a longer flame).
constexpr float kPlusLifetime = 0.9f;
}  // namespace

bool BoxBulletF::IsGunFPlus() {
  // The store is read only once CacheGame is bound; the try room needs no unlock.
  return GameContext::isTryRoom ||
         (CacheGame::bound() && CacheGame::store().GetInt(ProgressKeys::GunFPlusUnlock) == 1);
}

void BoxBulletF::Start() {
  if (!_particle) _particle = GetComponent<engine::ParticleEmitter>();
  if (!gameScreenManager) gameScreenManager = GameScreenManager::current;
  if (IsGunFPlus()) {
    ActiveGunFPlus();
    // Damage and rate are copied here, so a later change in GunConfig does not reach a flame that
    // has already started.
    damage = static_cast<float>(GunConfig::FPlus_damageBullet);
    takeDamageRate = GunConfig::FPlus_fireRate;
  } else {
    damage = static_cast<float>(GunConfig::F_damageBullet);
    takeDamageRate = GunConfig::F_fireRate;
  }
}

void BoxBulletF::ActiveGunFPlus() {
  if (_particle) {
    // Equal minimum and maximum give every particle the same lifetime.
    _particle->def.lifetimeMin = _particle->def.lifetimeMax = kPlusLifetime;
    _particle->def.colorStart = colorGunFPlus;
  }
  // These three are the far ends passed to CutRay, so moving them changes where the flame hits as
  // well as how it looks. The first ray's far end is pos2, not a pos1 name.
  if (pos2) pos2->transform().SetLocalPosition(pos2GunFPlus);
  if (pos2_2) pos2_2->transform().SetLocalPosition(pos2_2GunFPlus);
  if (pos3_2) pos3_2->transform().SetLocalPosition(pos3_2GunFPlus);
}

void BoxBulletF::Update() {
  if (isDisable) return;
  CheckHit1();
  CheckHit2();
  CheckHit3();
  CheckHitEnemy1();
  CheckHitEnemy2();
  CheckHitEnemy3();
  TakeDamageEnemy();
  MinusBulletF();
}

void BoxBulletF::CutRay(engine::Object* from, engine::Object* farEnd, engine::Object* cut,
                        engine::RaycastHit& hit) {
  if (!from || !farEnd || !cut) return;
  hit = engine::PhysicsWorld::Of(scene()).Linecast(
      from->transform().position(), farEnd->transform().position(), engine::QueryFilter(layerBox));
  // With nothing in the way the cut point returns to the far end, which undoes an earlier
  // shortening.
  if (!hit) {
    cut->transform().SetPosition(farEnd->transform().position());
    return;
  }
  const engine::Object& wall = hit.collider->object();
  // Only these two tags stop the flame; a hit on anything else leaves the cut point where it was.
  if (wall.CompareTag("CanJump") || wall.CompareTag("CanotJump")) cut->transform().SetPosition(hit.point);
}

void BoxBulletF::CheckHit1() { CutRay(pos1, pos2, pos3, hit1); }
void BoxBulletF::CheckHit2() { CutRay(pos2_1, pos2_2, pos2_3, hit2); }
void BoxBulletF::CheckHit3() { CutRay(pos3_1, pos3_2, pos3_3, hit3); }

void BoxBulletF::CastEnemies(engine::Object* from, engine::Object* cut,
                             std::vector<engine::RaycastHit>& hits) {
  // Cleared before the early return, so a ray with a missing end does not keep the enemies of an
  // earlier frame.
  hits.clear();
  if (!from || !cut) return;
  engine::PhysicsWorld::Of(scene()).LinecastAll(from->transform().position(), cut->transform().position(),
                                                hits, engine::QueryFilter(layerEnemy));
}

void BoxBulletF::CheckHitEnemy1() {
  CastEnemies(pos1, pos3, hitEnemy1);
  lenghtHit1 = static_cast<float>(hitEnemy1.size());
}
void BoxBulletF::CheckHitEnemy2() {
  CastEnemies(pos2_1, pos2_3, hitEnemy2);
  lenghtHit2 = static_cast<float>(hitEnemy2.size());
}
void BoxBulletF::CheckHitEnemy3() {
  CastEnemies(pos3_1, pos3_3, hitEnemy3);
  lenghtHit3 = static_cast<float>(hitEnemy3.size());
}

void BoxBulletF::AddEnemy(const std::vector<engine::RaycastHit>& hits, engine::ObjectRef& last) {
  for (const engine::RaycastHit& h : hits) {
    engine::Object* o = &h.collider->object();
    bool listed = false;
    // The list is shared by the three rays and compares objects, so an enemy crossed by two rays,
    // or hit on two of its colliders, burns once per round.
    for (engine::Object* e : listEnemys) listed = listed || e == o;
    if (listed) continue;
    listEnemys.push_back(o);
    // Ends as the last enemy this ray added; it keeps its old value when the ray adds none.
    last = o;
  }
}

void BoxBulletF::TakeDamageEnemy() {
  double now = time().time();
  if (!(now > nextTime)) return;
  // The rate is a pause in seconds: 0.2 allows at most about five burns a second.
  nextTime = static_cast<float>(now + takeDamageRate);
  listEnemys.clear();
  AddEnemy(hitEnemy1, obj1);
  AddEnemy(hitEnemy2, obj2);
  AddEnemy(hitEnemy3, obj3);
  lenghListEnemys = static_cast<float>(listEnemys.size());
  for (engine::Object* o : listEnemys) Damage(*o);
  listEnemys.clear();
}

void BoxBulletF::Damage(engine::Object& target) { CombatFx::Burn(target, damage); }

void BoxBulletF::MinusBulletF() {
  double now = time().time();
  if (now > nextTime2) {
    // Ammunition is spent at the damage rate even when the flame touches no enemy.
    nextTime2 = static_cast<float>(now + takeDamageRate);
    if (!gameScreenManager) gameScreenManager = GameScreenManager::current;
    if (gameScreenManager) gameScreenManager->MinusBullet(1);
  }
  if (now > nextTime3) {
    nextTime3 = static_cast<float>(now + kSoundInterval);
    CombatFx::PlaySound(&AudioClips::gunF);
  }
}

}  // namespace game
