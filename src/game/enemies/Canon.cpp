/*
 * Runs a gun emplacement that sleeps until an "ActiveEnemy" trigger wakes it, then alternates
 * rests and bursts. Update turns the barrel towards the nearest allowed angle and, while isFire is
 * set, lets Fire pace the shots. With an animation, Fire only plays "fire" and the animation's
 * "SpawBullet" event releases the bullets; without one, Fire calls SpawBullet itself. Either way
 * SpawBullet counts the shots that Fire checks to end the burst. Health at zero stops all of this,
 * and the last hit destroys objParent.
 */
#include "game/enemies/Canon.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"

namespace game {

Canon::Canon() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TakeFreezing",
          [this](const engine::MessageArg& s) { TakeFreezing(engine::MessageArgAs<float>(s)); });
  DeclareMethod("EndRest", [this] { EndRest(); });
  DeclareMethod("EndFreeze", [this] { EndFreeze(); });
  DeclareMethod("HideFlashes", [this] { HideFlashes(); });
}

void Canon::Awake() {
  if (!objParent) objParent = object().parent() ? object().parent() : &object();
  // Also the full value that the health bar is measured against.
  startHealth = health;  // an emplacement is as tough in every mode
  if (positionObj) positionObj->SetName(object().name());
  if (!anim) anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Canon::Start() {
  if (anim && anim->state())
    anim->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
      if (e.name() == "SpawBullet") SpawBullet();
    });
  HideFlashes();
}

bool Canon::mirrored() const { return objParent && objParent->transform().localScale().x < 0; }

void Canon::OnTriggerEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("ActiveEnemy")) Wake();
}

void Canon::Wake() {
  // Without the isActive test, each further trigger would start the rest over and put off the
  // burst.
  if (isActive || health <= 0) return;
  isActive = true;
  Rest();  // the first burst comes a rest later
}

float Canon::NearestAngle(const std::vector<float>& angles, float angle) {
  float best = angles.empty() ? 0 : angles.front();
  for (float a : angles)
    if (std::fabs(a - angle) < std::fabs(best - angle)) best = a;
  return best;
}

void Canon::Update() {
  if (!isActive || isFreezing || health <= 0 || GameContext::isPause) return;
  Turn();
  if (isFire) Fire();
}

void Canon::Turn() {
  if (!playerTransform) playerTransform = LevelPlayer::Find(scene());
  engine::Object* player = playerTransform.get();
  if (!player) return;
  // The vector runs from the player to the gun, so 0 degrees means a player level with it on the
  // left, matching a barrel that points along -x. A player 3 to the left and 3 below gives (3, 3),
  // which is 45 degrees.
  engine::Vec2 d = transform().position() - player->transform().position();
  if (mirrored()) d.x = -d.x;  // angles are in the emplacement's own frame
  angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
  float wanted = NearestAngle(arrAnlge, angle);
  float now = transform().localRotation();
  // The barrel covers a share of the remaining angle: at rotateSpeed 5 and a 0.02 s frame, t is
  // 0.1 and a gap of 45 degrees closes by 4.5. The clamp keeps a long frame from overshooting.
  float t = std::clamp(time().deltaTime() * rotateSpeed, 0.0f, 1.0f);
  transform().SetLocalRotation(now + engine::DeltaAngle(now, wanted) * t);
}

void Canon::Fire() {
  if (time().time() <= nextFire) return;
  nextFire = time().time() + fireRate;
  // The burst ends one fireRate after its last shot: with numberBulletSpaw 3, three passes shoot
  // and the fourth starts the rest.
  if (countSpawBullet == numberBulletSpaw) {
    countSpawBullet = 0;
    isFire = false;
    Rest();
    return;
  }
  if (anim && anim->state())
    anim->state()->SetAnimation(0, "fire", false);
  else
    SpawBullet();
}

void Canon::Rest() {
  if (anim && anim->state()) anim->state()->SetAnimation(0, "idle", true);
  countSpawBullet = 0;
  CancelInvoke("EndRest");
  Invoke("EndRest", timeDelayFire);
}

void Canon::SpawBullet() {
  if (health <= 0) return;
  // One count covers both muzzles, so a single shot can release two bullets.
  ++countSpawBullet;
  Shoot(posSpawBullet1, effectBullet1);
  Shoot(posSpawBullet2, effectBullet2);
  EnemySounds::Play(&AudioClips::canonShot);
  CancelInvoke("HideFlashes");
  Invoke("HideFlashes", kFlashSeconds);
}

void Canon::Shoot(engine::Object* muzzle, engine::Object* flash) {
  if (!muzzle) return;
  if (flash) flash->SetActive(true);
  // Along the barrel's own −x axis, as the world sees it (mirrored with the emplacement).
  const engine::Transform& m = muzzle->transform();
  // Subtracting two world points takes in the mirroring, which a rotation alone would miss: an
  // unrotated muzzle gives 180 degrees, a mirrored one 0.
  engine::Vec2 along = m.TransformPoint({-1, 0}) - m.position();
  float rotation = std::atan2(along.y, along.x) * 180.0f / 3.14159265f;
  GameUtil::objectPoolSpawnBulletEnemy(scene(), bulletName, m.position(), rotation);
}

void Canon::HideFlashes() {
  if (effectBullet1) effectBullet1->SetActive(false);
  if (effectBullet2) effectBullet2->SetActive(false);
}

void Canon::TakeFreezing(float seconds) {
  if (health <= 0) return;
  isFreezing = true;
  if (objFreezing) objFreezing->SetActive(true);
  // A new freeze replaces the time left, even with a shorter one: 1 s received with 3 s to go ends
  // after 1 s.
  CancelInvoke("EndFreeze");
  Invoke("EndFreeze", seconds);
}

void Canon::EndFreeze() {
  isFreezing = false;
  if (objFreezing) objFreezing->SetActive(false);
}

void Canon::TakeDamage(int d) {
  if (health <= 0) return;
  // Negative damage counts as zero, so a hit cannot heal, and health stops at 0.
  health = std::max(0, health - std::max(0, d));
  if (healthBG) healthBG->SetActive(true);
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    // At 30 of 120 health the bar's x scale is 0.25; the lower bound of 1 avoids dividing by zero.
    bar.SetLocalScale(
        {static_cast<float>(health) / static_cast<float>(std::max(1, startHealth)), bar.localScale().y});
  }
  if (health > 0) return;
  KillReport::AddKill();
  // The marker goes off before the target search, so that the search runs with it already
  // inactive.
  if (positionObj) positionObj->SetActive(false);
  LevelPlayer::FindNextTargetNow(scene());
  if (StateControl::current) StateControl::current->CheckEndWay();
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
  EnemySounds::Play(&AudioClips::normalMechanicDead);
  scene().Destroy(*objParent);
}

const FieldTable<Canon>& Canon::Fields() {
  static const auto table = FieldTable<Canon>()
                                .Add("health", &Canon::health)
                                .Add("rotateSpeed", &Canon::rotateSpeed)
                                .Add("numberBulletSpaw", &Canon::numberBulletSpaw)
                                .Add("timeDelayFire", &Canon::timeDelayFire)
                                .Add("fireRate", &Canon::fireRate)
                                .Add("arrAnlge", &Canon::arrAnlge);
  return table;
}

}  // namespace game
