/*
 * Flies an enemy through cruise, dive and turn, chosen each frame in Update from checkPlayer and
 * stAttack. Attack begins the dive and schedules SetDefault, which ends it after timeReset
 * seconds. checkPlayer stays set after that, so no new dive starts until ClearSwoop resets it on a
 * turn, a spawn or a death.
 */
#include "game/enemies/BatEnemy.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

BatEnemy::BatEnemy() {
  DeclareMethod("SetDefault", [this] { SetDefault(); });
}

void BatEnemy::Awake() {
  EnemyFlyGeneral::Awake();
  if (!ske) ske = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void BatEnemy::Start() {
  damage = DifficultyScale::Damage(damageStart);
  if (healthEnemyStart <= 0) SetWaveHealth(1);
  // A swoop overwrites both dySin and dxfTime, so their starting values are kept here for later.
  dySinstart = dySin;
  dxstartime = dxfTime;
}

void BatEnemy::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  EnemyFlyGeneral::OnSpawned(info);
  SetObjSpawn(info.spawnerPosition, info.isLeft);
}

void BatEnemy::SetObjSpawn(engine::Vec2 tranSpawn, bool leftPlayer) {
  ClearSwoop();
  // dxstartime is 0 until Start has filled it; the current dxfTime then stands, or the path speed
  // would become zero.
  dxfTime = dxstartime > 0 ? dxstartime : dxfTime;
  firstPos = tranSpawn;
  yObj = tranSpawn.y;
  Face(leftPlayer);
}

// Works from absolute values, so facing the same way twice changes nothing, and scale and speed
// take the same sign.
void BatEnemy::Face(bool right) {
  engine::Vec2 s = transform().localScale();
  transform().SetLocalScale({right ? std::fabs(s.x) : -std::fabs(s.x), s.y});
  speed = right ? std::fabs(speed) : -std::fabs(speed);
}

void BatEnemy::ClearSwoop() {
  StopRear();
  // A SetDefault still pending from this swoop would otherwise cut the next one short.
  CancelInvoke("SetDefault");
  checkPlayer = stAttack = setDefault = false;
  dxfTimeStart = fTime = 0;
}

void BatEnemy::Play(const std::string& name) {
  if (ske) ske->SetAnimationName(name);
}

void BatEnemy::Update() {
  if (GameContext::isPause) return;
  if (die) {
    if (!checkdie) Setdie();
    return;
  }
  const float dt = time().deltaTime();
  fTime += dt;
  if (checkPlayer) dxfTimeStart += dt;
  engine::Object* target = Player();
  if (!target) return;
  float x = transform().position().x, px = target->transform().position().x;
  // Distance along the flight direction, negative once the player is behind: flying right at x 10
  // with the player at 7 gives -3, which also passes the distancePlayer test below.
  const float ahead = FlyingRight() ? px - x : x - px;
  if (!checkPlayer) Rear(ahead);
  if (!checkPlayer && ahead < distancePlayer) Attack();
  if (!stAttack &&
      ((!FlyingRight() && px - x > distanceRotate) || (FlyingRight() && x - px > distanceRotate)))
    SetObj();
  if (stAttack)
    MoveSin();
  else
    Move();
}

void BatEnemy::Rear(float ahead) {
  // With distancePlayer 2 and a speed of 3 the rear begins at 2 + 3 * 0.4 = 3.2 units.
  const float reach = distancePlayer + std::fabs(speed) * kRearSeconds;
  if (!rearing_ && ahead < reach && ahead >= distancePlayer) {
    rearing_ = true;
    if (actions()) actions()->HoldAttack();
  } else if (rearing_ && ahead >= reach) {
    StopRear();
  }
}

void BatEnemy::StopRear() {
  if (rearing_ && actions()) actions()->ClearAttack();
  rearing_ = false;
}

void BatEnemy::Attack() {
  // Reared in its cruise, it lets the pose go into the dive; caught with the
  // player already past, it rears as the dive begins.
  if (actions()) {
    if (rearing_)
      actions()->ClearAttack();
    else
      actions()->AttackOnce();
  }
  rearing_ = false;
  stAttack = checkPlayer = true;
  fTime = 0;
  dxfTime *= speedAttack;
  engine::Object* target = Player();
  // The depth leaves the lowest point 0.2 above the player: from a path height of 2.27 and a
  // player at 0.47 it is 1.6, so the dive bottoms out at 0.67.
  dySin = target ? firstPos.y - target->transform().position().y - 0.2f : 0;
  firstPos.x = transform().position().x;
  Invoke("SetDefault", timeReset);
  EnemySounds::Play(&AudioClips::batScreech);
}

void BatEnemy::MoveSin() {
  dx = fTime * dxfTime;
  if (stAttack) {
    Play(flydown);
    // With the header's values the phase grows by 2 * 1.2 * 1.2 = 2.88 radians a second, so the
    // half sine ends after about 1.09 seconds. SetDefault comes at 2 seconds, at phase 5.76,
    // before a second dip could begin at 6.28.
    dy = dySin * std::sin(dxfTimeStart * dxfTime * sinDx);
  } else {
    Play(fly);
    dy = dySin * std::cos(dx * sinDx);
  }
  float x = FlyingRight() ? firstPos.x + dx : firstPos.x - dx;
  // After the half sine dy is negative; with firstPos.y at yObj the test then holds and the height
  // stays at the cruise line instead of rising above it.
  float y = firstPos.y + dy < yObj ? firstPos.y : firstPos.y - dy;
  newPosition = {x, y};
  transform().SetPosition(newPosition);
}

void BatEnemy::SetDefault() {
  stAttack = false;
  Play(fly);
  dySin = 0;
  fTime = 0;
  dxfTime = dxstartime;
  firstPos.x = transform().position().x;
  setDefault = true;
}

void BatEnemy::SetObj() {
  ClearSwoop();
  dxfTime = dxstartime;
  // The height is restored before firstPos is taken, because the next dive measures its depth from
  // firstPos.y.
  transform().SetPosition({transform().position().x, yObj});
  firstPos = transform().position();
  Face(!FlyingRight());
}

void BatEnemy::Setdie() {
  // Stays set until OnBecameVisible, so Update doesn't run the death again in the meantime.
  checkdie = true;
  SplashDeadWorm();
  EnemySounds::Play(&AudioClips::creatureDead);
  LevelPlayer::FindNextTargetNow(scene());
  RearmFly();
  ClearSwoop();
  dxfTime = dxstartime;
  dySin = 0;
  Play(fly);
  Face(false);
  if (stPool)
    ReturnToPool();
  else
    object().SetActive(false);
}

void BatEnemy::OnBecameVisible() {
  checkdie = false;
  dySin = dySinstart;
}

}  // namespace game
