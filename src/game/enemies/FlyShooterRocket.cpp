/*
 * Flies the sine path while easing the gun towards the player, and fires on a clock kept in
 * timeFire. `start` permits firing only between coming into view and leaving it, and podOpen_
 * makes the wind-up play once per rocket. AimGun runs before the shot in Update, so Shoot uses
 * this frame's angle.
 */
#include "game/enemies/FlyShooterRocket.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/base/GameUtil.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

void FlyShooterRocket::Start() {
  FlyFrameGeneral::Start();
  timeFire = static_cast<float>(time().time()) + timeRate;
}

void FlyShooterRocket::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  FlyFrameGeneral::OnSpawned(info);
  SetObj(info.spawnerPosition, info.isLeft);
}

void FlyShooterRocket::SetObj(engine::Vec2 objSpawn, bool leftPlayer) {
  SetPathStart(objSpawn, leftPlayer);
  start = false;
}

void FlyShooterRocket::Update() {
  if (GameContext::isPause) return;
  if (die) {
    LevelPlayer::FindNextTargetNow(scene());
    Rearm();
    ReturnToPool();
    return;
  }
  MoveSin();
  AimGun();
  // With timeRate 2 the pod opens 1.5 s after the last rocket, and the rocket follows at 2 s.
  if (start && !podOpen_ && time().time() >= timeFire - kPodSeconds) {
    podOpen_ = true;
    if (actions()) actions()->AttackOnce();
  }
  if (start && time().time() >= timeFire) {
    timeFire = static_cast<float>(time().time()) + timeRate;
    podOpen_ = false;
    Shoot();
  }
}

void FlyShooterRocket::AimGun() {
  engine::Object* player = LevelPlayer::Find(scene());
  if (!gun || !player) return;
  const bool positive = transform().localScale().x > 0;
  gun->transform().SetLocalScale(positive ? gun1 : gun2);
  // Mirrored twice (body and gun), the gun's turn shows negated on screen.
  engine::Vec2 from = player->transform().position() + engine::Vec2{0, 1.0f};
  // The vector points from the target to the gun because the barrel lies along -x. With the aim
  // point at (0, 1) and the gun at (2, 3) it is (2, 2), so 45 degrees turns the barrel down and
  // left onto the player.
  engine::Vec2 away = gun->transform().position() - from;
  float target = away.AngleDeg();
  if (!positive) target = -target;
  float r = gun->transform().localRotation();
  // At rotateSpeed 4 and a 0.02 s frame the gun covers 8% of the remaining turn; the clamp stops a
  // long frame from overshooting.
  r += engine::DeltaAngle(r, target) * engine::Clamp01(time().deltaTime() * rotateSpeed);
  gun->transform().SetLocalRotation(r);
  angle = positive ? r : -r;
}

void FlyShooterRocket::Shoot() {
  engine::Object* muzzle = posBullet ? posBullet : gun;
  if (!muzzle) return;
  GameUtil::ObjectPoolSpawnBulletEnemy(scene(), kBullet, muzzle->transform().position(), angle);
  EnemySounds::Play(&AudioClips::rocketLaunch);
}

void FlyShooterRocket::OnBecameVisible() {
  start = true;
  podOpen_ = false;
  // The first rocket comes after half the interval, 1 s at timeRate 2, replacing whatever time was
  // left from before.
  timeFire = static_cast<float>(time().time()) + timeRate * 0.5f;
}

void FlyShooterRocket::OnBecameInvisible() {
  GiveUpTarget();
  if (!object().activeInHierarchy() || die) return;
  start = false;
  if (FlyingAwayFromPlayer()) TurnBack();
}

void FlyShooterRocket::Rearm() {
  RearmFrame();
  start = podOpen_ = false;
  engine::Vec2 s = transform().localScale();
  // Clears the mirroring that TurnBack may have left.
  transform().SetLocalScale({std::fabs(s.x), s.y});
}

}  // namespace game
