/*
 * Flies like a plain bullet while a named timer, started by the first Update of each flight,
 * releases two side bolts. The original shot keeps flying after the split.
 */
#include "game/projectiles/BulletLPlus.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/GameUtil.h"
#include "game/projectiles/BulletL.h"

namespace game {

BulletLPlus::BulletLPlus() {
  // Move schedules the split by this name alone, so the two strings must match.
  DeclareMethod("SpawThreeBulletL", [this] { SpawThreeBulletL(); });
}

void BulletLPlus::Awake() {
  Bullet::Awake();
  ApplyData();
}

void BulletLPlus::OnDisable() {
  Bullet::OnDisable();
  // Arms the split again for the next use from the pool.
  spawBullet = true;
  if (effectSplit) effectSplit->SetActive(false);
}

void BulletLPlus::Update() { Move(); }

void BulletLPlus::Move() {
  if (spawBullet) {
    spawBullet = false;
    Invoke("SpawThreeBulletL", kSplitDelay);
  }
  MoveBullet();
}

void BulletLPlus::OnBecameInvisible() {
  if (Live()) DespawBullet();
}

void BulletLPlus::SpawThreeBulletL() {
  if (effectSplit) effectSplit->SetActive(true);
  if (bulletL1) SpawBulletL(*bulletL1);
  if (bulletL2) SpawBulletL(*bulletL2);
}

void BulletLPlus::SpawBulletL(engine::Object& marker) {
  engine::Object* bolt = GameUtil::objectPoolSpawn(scene(), "Bullet L", marker.transform().position(),
                                                   marker.transform().rotation());
  if (!bolt) return;
  // The bolt takes its side from isLeft, which must be set before the split.
  if (auto* l = bolt->GetComponent<BulletL>()) l->SetFlipBullet(isLeft);
}

}  // namespace game
