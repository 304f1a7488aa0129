#include "game/enemies/BulletEnemyNormal.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"
#include "game/level/GameUtil.h"

namespace game {

void BulletEnemyNormal::SetFlipBullet(bool isLeft) {
  vectorMove = {isLeft ? -1.0f : 1.0f, 0};
  engine::Transform& t = transform();
  float sx = std::fabs(t.localScale().x);
  t.SetLocalScale({isLeft ? -sx : sx, t.localScale().y});
}

void BulletEnemyNormal::MoveBullet() {
  engine::Vec2 direction = vectorMove.Rotated(transform().rotation());
  transform().Translate(direction * (speedMove * time().deltaTime()));
}

void BulletEnemyNormal::DespawBullet() {
  if (!object().activeInHierarchy()) return;
  if (isBulletEnemy)
    GameUtil::ObjectPoolDespawnBulletEnemy(object());
  else
    GameUtil::ObjectPoolDespawn(object());
}

void BulletEnemyNormal::OnTriggerEnter2D(engine::Collider& other) {
  if (!object().activeInHierarchy()) return;
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  DespawBullet();
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::Send(hit, damage);
}

}  // namespace game
