/*
 * Moves a flying drone between random points and keeps its eye animation and sounds in step with
 * its bullet emitter. On each `timeRate` tick CheckXY sets the box before CheckRotate draws a
 * point from it. OnBecameVisible starts the emitter and resets the volley state that FollowVolleys
 * reads each frame. Death is settled in Update, which stops the emitter before the drone returns
 * to its pool.
 */
#include "game/enemies/DroneOneEyeFly.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/render/Camera.h"
#include "game/base/GameUtil.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KnockBack.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"

namespace game {

void DroneOneEyeFly::Start() {
  // A start health already above zero is kept.
  if (healthEnemyStart <= 0) SetWaveHealth(1);
  playerTranform = Player();
  dirNewPos = PlayerAimPoint();
  CheckXY();
  CheckRotate();
  timeFire = static_cast<float>(time().time()) + timeRate;
}

const engine::Camera* DroneOneEyeFly::View() {
  // The camera found is cached in `cam`, so the search repeats only while there is none.
  if (!cam) cam = CameraManager::current ? CameraManager::current->mainCam : nullptr;
  if (!cam) cam = engine::Camera::Main(scene());
  return cam;
}

void DroneOneEyeFly::Update() {
  if (GameContext::isPause) return;
  if (die) {
    if (checkdie) return;
    GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
    EnemySounds::Play(&AudioClips::normalMechanicDead);
    LevelPlayer::FindNextTargetNow(scene());
    if (auto* emitter = posBullet ? posBullet->GetComponent<engine::BulletEmitter>() : nullptr)
      emitter->StopShot();
    RearmFly();
    ReturnToPool();
    return;
  }
  if (time().time() >= timeFire) {
    timeFire = static_cast<float>(time().time()) + timeRate;
    CheckXY();
    CheckRotate();
  }
  FacePlayer(0.1f);
  Move();
  if (auto* emitter = posBullet ? posBullet->GetComponent<engine::BulletEmitter>() : nullptr)
    FollowVolleys(*emitter);
}

void DroneOneEyeFly::FollowVolleys(engine::BulletEmitter& emitter) {
  // Each volley of the pattern is heard as it leaves the eye; the next one
  // comes a volley interval later.
  if (emitter.volleysFired() > volleysHeard_) {
    EnemySounds::Play(&AudioClips::droneShot);
    untilVolley_ = emitter.pattern.volleyInterval;
    charged_ = false;
  }
  volleysHeard_ = emitter.volleysFired();
  untilVolley_ -= time().deltaTime();
  // With a volley interval of 2 s the charge starts about 1.4 s after a volley; `charged_` keeps
  // it to one showing per volley.
  if (!charged_ && emitter.isShooting() && untilVolley_ <= kChargeSeconds) {
    charged_ = true;
    if (actions()) actions()->AttackOnce();
  }
}

void DroneOneEyeFly::CheckXY() {
  engine::Object* player = Player();
  if (!player) return;
  engine::Vec2 p = player->transform().position();
  minX = p.x - xAdd;
  maxX = p.x + xAdd;
  // Never past the view's edges: a bound beyond an edge marker falls back to the player's x.
  if (engine::Object* left = KnockBack::FarEdge(false); left && minX < left->transform().position().x)
    minX = p.x;
  // With the player at x 7, `xAdd` 2 and the right marker at 8, the bound of 9 falls back to 7 and
  // the box spans 5 to 7.
  if (engine::Object* right = KnockBack::FarEdge(true); right && maxX > right->transform().position().x)
    maxX = p.x;
  minY = p.y + 1;
  const engine::Camera* view = View();
  maxY = view ? view->transform().position().y + view->orthographicSize : p.y + 4;
  // A player near the top of the view would turn the range upside down: at y 5 with the top at
  // 5.5, both bounds become 6.
  if (maxY < minY) maxY = minY;
}

void DroneOneEyeFly::CheckRotate() {
  engine::Random& random = runtime().random();
  dirNewPos = {random.Range(minX, maxX), random.Range(minY, maxY)};
  direction = transform().position() - dirNewPos;
}

void DroneOneEyeFly::OnBecameVisible() {
  if (auto* emitter = posBullet ? posBullet->GetComponent<engine::BulletEmitter>() : nullptr) {
    emitter->StartShot();
    volleysHeard_ = 0;
    // The first volley is timed by the pattern's warm-up, the later ones by its interval.
    untilVolley_ = emitter->pattern.warmUp;
    charged_ = false;
  }
}

}  // namespace game
