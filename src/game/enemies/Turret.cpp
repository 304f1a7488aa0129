/*
 * Update watches the zone and raises or lowers the turret; the animation events then carry a
 * volley along. The end of the rise schedules SetAttack, the shot event fires and counts a bullet,
 * and the end of the shot schedules either the next one or, after numberShot, a new volley through
 * SetTurnAttack. Three shared values hold the state: stdown for lowered, startAttack for a volley
 * under way and numberaddshot for its bullets so far.
 */
#include "game/enemies/Turret.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/TurretBullet.h"
#include "game/progress/GameContext.h"

namespace game {

Turret::Turret() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  DeclareMethod("SetAttack", [this] { SetAttack(); });
  DeclareMethod("SetTurnAttack", [this] { SetTurnAttack(); });
}

void Turret::Awake() {
  if (!skeAnim) skeAnim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  // It begins without its collider and target marker; SetIdle switches both on when it rises.
  if (box) box->SetEnabled(false);
  if (targetEnemy) targetEnemy->SetActive(false);
  // Scaled in place, since TakeDamage divides by startHealth for the bar. The integer health drops
  // any fraction.
  startHealth = DifficultyScale::Health(startHealth);
  healthEnemy = static_cast<int>(startHealth);
}

void Turret::Start() {
  if (skeAnim && skeAnim->state())
    skeAnim->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
}

bool Turret::InZone(engine::Vec2 p) const {
  // With a marker missing the zone counts as empty, so a lowered turret stays down. The borders
  // themselves are outside: between 2 and 8, a player at 8 is not in the zone.
  if (!posBelow || !posUpper || !posLeft || !posRight) return false;
  return p.x > posLeft->transform().position().x && p.x < posRight->transform().position().x &&
         p.y > posBelow->transform().position().y && p.y < posUpper->transform().position().y;
}

void Turret::Update() {
  if (dead() || GameContext::isPause) return;
  engine::Object* player = LevelPlayer::Find(scene());
  stattack = player && !GameContext::playerDie && InZone(player->transform().position());
  if (!stattack) {
    // A volley under way is finished before the turret sinks, even if the player has left. In the
    // pause between volleys both attack values are clear, so it can sink then.
    if (stdown || numberaddshot != 0 || startAttack) return;
    SetIdleDown();
  } else if (stdown) {
    // Set before the rise, so the turret stays up for its first volley even if the player leaves
    // at once.
    startAttack = true;
    SetIdle();
  }
}

void Turret::Play(const std::string& animation, bool loop) {
  if (!skeAnim) return;
  skeAnim->SetLoop(loop);
  skeAnim->SetAnimationName(animation);
}

void Turret::SetIdleDown() {
  // Set as the sinking starts, not when it ends, so the next Update does not start it again and a
  // returning player raises the turret at once.
  stdown = true;
  // The next volley may still be pending from the last one's end; it must not fire from a lowered
  // turret.
  CancelInvoke("SetTurnAttack");
  Play(downSpine, false);
  if (box) box->SetEnabled(false);
  if (targetEnemy) targetEnemy->SetActive(false);
  LevelPlayer::FindNextTargetNow(scene());
}

void Turret::SetIdle() {
  stdown = false;
  Play(upSpine, false);
  if (box) box->SetEnabled(true);
  if (targetEnemy) targetEnemy->SetActive(true);
  if (activeObj) EnemySounds::Play(&AudioClips::turretRise);
}

void Turret::SetAttack() {
  if (dead()) return;
  Play(attackSpine, false);
}

void Turret::SetTurnAttack() {
  if (dead() || !stattack || stdown) return;
  startAttack = true;
  SetAttack();
}

void Turret::OnEvent(const std::string& name) {
  if (dead()) return;
  if (name == endup) {
    Play(idleSpine, true);
    CancelInvoke("SetAttack");
    Invoke("SetAttack", timedelayStartAttack);
  } else if (name == shotEventSpine) {
    // The event counts only while the attack animation is the current one.
    if (skeAnim && skeAnim->AnimationName() == attackSpine) Shot();
  } else if (name == endshot) {
    Play(idleSpine, true);
    // With numberShot 3, the first two shots end with counts of 1 and 2 and schedule another; the
    // third ends with 3, clears the count and waits timedelayTurn.
    if (numberaddshot < numberShot) {
      Invoke("SetAttack", timeShot);
    } else {
      startAttack = false;
      numberaddshot = 0;
      Invoke("SetTurnAttack", timedelayTurn);
    }
  } else if (name == enddown) {
    Play(idledownSpine, true);
    stdown = true;
  }
}

void Turret::Shot() {
  // Counted before the checks below, so a shot that yields no bullet still brings the volley to
  // its end. Otherwise endshot would keep scheduling attacks.
  ++numberaddshot;
  if (!activeObj || !posSpawBullet) return;
  engine::Object* bullet =
      GameUtil::objectPoolSpawnBulletEnemy(scene(), bulletName, posSpawBullet->transform().position(), 0);
  if (!bullet) return;
  if (auto* b = bullet->GetComponent<TurretBullet>()) {
    // A reused bullet may still carry the sign of its last flight, so the sign is removed before
    // the direction is set.
    float s = std::fabs(b->speed);
    b->speed = transform().localScale().x > 0 ? -s : s;  // a turret at a positive scale shoots left
  }
}

void Turret::TakeDamage(int d) {
  if (dead()) return;
  if (parentHealth) parentHealth->SetActive(true);
  // Negative damage counts as 0, and the health does not fall below 0.
  healthEnemy = std::max(0, healthEnemy - std::max(0, d));
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    bar.SetLocalScale({static_cast<float>(healthEnemy) / std::max(1.0f, startHealth), bar.localScale().y});
  }
  // The check at the top turned away a turret already dead, so what follows runs for the killing
  // hit alone.
  if (!dead()) return;
  KillReport::AddKill();
  LevelPlayer::FindNextTargetNow(scene());
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position() + engine::Vec2{0, 0.6f}, 0);
  EnemySounds::Play(&AudioClips::normalMechanicDead);
  object().SetActive(false);
}

const FieldTable<Turret>& Turret::Fields() {
  static const auto table = FieldTable<Turret>()
                                .Add("timeShot", &Turret::timeShot)
                                .Add("timedelayStartAttack", &Turret::timedelayStartAttack)
                                .Add("timedelayTurn", &Turret::timedelayTurn)
                                .Add("numberShot", &Turret::numberShot)
                                .Add("startHealth", &Turret::startHealth);
  return table;
}

}  // namespace game
