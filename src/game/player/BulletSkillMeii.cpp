/*
 * Ends a shot's flight by distance or by touch, both through DestroyBullet. Two flags hold the
 * state of the flight: the burst sets isSpawn and clears needUpdate, and SetNeedUpdate turns both
 * back. A pooled shot therefore needs SetNeedUpdate and a fresh startPosition before it flies
 * again.
 */
#include "game/player/BulletSkillMeii.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/player/EffectSkill.h"

namespace game {

void BulletSkillMeii::Update() {
  if (needUpdate) CheckDistance();
  MoveBullet();
}

void BulletSkillMeii::OnTriggerEnter2D(engine::Collider& other) {
  if (!Live()) return;
  const engine::Object& target = other.object();
  if (target.CompareTag("Enemy") || target.CompareTag("Ground") || target.CompareTag("HealthBoneBoss"))
    DestroyBullet();
}

void BulletSkillMeii::SetNeedUpdate() {
  needUpdate = true;
  isSpawn = false;
}

void BulletSkillMeii::CheckDistance() {
  _distace = engine::Vec2::Distance(transform().position(), startPosition);
  if (_distace >= range) DestroyBullet();
}

void BulletSkillMeii::DestroyBullet() {
  SpawEnergyOb();
  // The burst has cleared needUpdate by now, even when no effect could be spawned, so the shot
  // still goes back.
  if (!needUpdate) Despaw();
}

void BulletSkillMeii::SpawEnergyOb() {
  if (isSpawn) return;
  isSpawn = true;
  needUpdate = false;
  engine::Object* burst = GameUtil::objectPoolSpawn(scene(), "EffectSkillMeii", transform().position(), 0);
  if (!burst) return;
  if (auto* effect = burst->GetComponent<EffectSkill>()) effect->DelayActiveObjOb();
}

void BulletSkillMeii::Despaw() { DespawBullet(); }

}  // namespace game
