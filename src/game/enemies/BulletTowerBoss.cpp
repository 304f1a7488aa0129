#include "game/enemies/BulletTowerBoss.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/PlayerHurt.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/TowerPools.h"
#include "game/enemies/VisibilityBox.h"

namespace game {

void BulletTowerBoss::Awake() {
  if (!rig) rig = GetComponent<engine::Rigidbody>();
  view_ = GetComponent<VisibilityBox>();
}

void BulletTowerBoss::FixedUpdate() {
  // Leaving the view is noticed once, when it happens; a shell armed out of
  // view (its shooter's muzzle past the view's edge) or one that left it
  // sideways while still rising never hears it again and would fall for ever,
  // held out of its pool. Below the view's top it cannot come back into it.
  if (!view_ || view_->isVisible() || !rig || rig->velocity().y >= 0) return;
  if (engine::Camera* camera = engine::Camera::Main(scene()))
    if (transform().position().y > camera->ViewBounds().max.y) return;
  flag = false;
  object().SetActive(false);
}

float BulletTowerBoss::AimFactor(float playerX, float xPosBullet, float xTower) {
  if (xTower > 0) {  // facing left
    if (playerX < xPosBullet) return playerX - xPosBullet;
    return playerX > xPosBullet ? -1.0f : 1.0f;
  }
  return playerX > xPosBullet ? playerX - xPosBullet : 1.0f;
}

engine::Vec2 BulletTowerBoss::Throw() {
  if (stFollowPlayer) {
    if (!transformPlayer) transformPlayer = LevelPlayer::Find(scene());
    engine::Object* player = transformPlayer.get();
    float px = player ? player->transform().position().x : xPosBullet;
    return {AimFactor(px, xPosBullet, xTower) * xForce, yForce};
  }
  float x = scene().runtime().random().Range(XminRandom, XmaxRandom);
  float y = x * yRamdom;
  return isLeft ? engine::Vec2{-x, y} : engine::Vec2{x, y};
}

void BulletTowerBoss::OnBecameVisible() {
  if (!flag) Launch();
}

void BulletTowerBoss::Launch() {
  flag = true;
  if (!rig) return;
  rig->SetVelocity({});
  rig->SetAngularVelocity(0);
  if (stFollowPlayer) rig->AddTorque(round);
  rig->AddForce(Throw());
}

void BulletTowerBoss::OnTriggerEnter2D(engine::Collider& other) {
  if (!flag || !object().activeInHierarchy()) return;
  PlayerHurt::BulletHit what = PlayerHurt::Classify(other.object());
  if (what == PlayerHurt::BulletHit::None) return;
  Burst();
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::SendScaled(other.object(), damage);
}

void BulletTowerBoss::OnBecameInvisible() {
  // A shell falling out of view (into a pit, past the edge) is done; one
  // rising over the top of the view comes back into it.
  if (flag && rig && rig->velocity().y < 0) {
    flag = false;
    object().SetActive(false);
  }
}

void BulletTowerBoss::Burst() {
  SalivaPools::Show(TowerPools::Get(scene()).expbullet, transform().position());
  flag = false;
  object().SetActive(false);
}

}  // namespace game
