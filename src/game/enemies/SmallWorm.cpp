/*
 * Takes a worm through its phases by means of flags and animation events. A ceiling worm crawls
 * while `wormMove` is set and SetFall ends that; the "TakeGround" message then plays the landing,
 * whose `endDown` event sets `stmove` for the floor crawl. Both being shot and reaching the player
 * lead to the death animation, and its `exp` event calls Burst. Burst throws the saliva, puts the
 * worm away and calls Rearm, which restores the first phase for the next use.
 */
#include "game/enemies/SmallWorm.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/CheckGroundWorm.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyProbe.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/SalivaBullet.h"
#include "game/enemies/SalivaPools.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
constexpr const char* kEnemyPool = "EnemyPool";
}

SmallWorm::SmallWorm() {
  Receive("TakeGround", [this](const engine::MessageArg&) { TakeGround(); });
}

void SmallWorm::Awake() {
  EnemyFlyGeneral::Awake();
  if (!rig) rig = GetComponent<engine::Rigidbody>();
  if (!skeAnim) skeAnim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void SmallWorm::Start() {
  // The scaled value replaces `startHealth`, so Rearm can refill from it without scaling a second
  // time.
  healthEnemy = healthEnemyStart = startHealth = DifficultyScale::Health(startHealth);
  // A ceiling worm that starts upright is turned over here. `worm2` remembers the ceiling start,
  // because `wormMove` is cleared by the drop.
  if (wormMove && !UpsideDown()) {
    engine::Vec2 s = transform().localScale();
    transform().SetLocalScale({s.x, -s.y});
    worm2 = true;
  }
  if (skeAnim && skeAnim->state())
    skeAnim->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
  Rearm();
}

void SmallWorm::Die() {
  // Later calls stop here, so one death reports one kill.
  if (die) return;
  EnemyFlyGeneral::Die();
  // The section does not wait for worms (they are not counted), but a shot worm is a kill.
  if (!checkEndWay) SetKillAchievement();
}

engine::Object* SmallWorm::Player() {
  if (!player) player = LevelPlayer::Find(scene());
  return player.get();
}

bool SmallWorm::UpsideDown() const { return transform().localScale().y < 0; }

void SmallWorm::Play(const std::string& name, bool loop) {
  if (!skeAnim || name.empty()) return;
  skeAnim->SetLoop(loop);
  skeAnim->SetAnimationName(name);
}

bool SmallWorm::Playing(const std::string& name) const { return skeAnim && skeAnim->AnimationName() == name; }

void SmallWorm::Update() {
  if (GameContext::isPause) return;
  if (die) {
    // `checkTarget` limits the hiding to the first frame after death.
    if (!checkTarget && targetEnemy) targetEnemy->SetActive(false);
    checkTarget = true;
    Play(dieSpine, false);
    return;
  }
  engine::Object* p = Player();
  // Without a player the distance is infinite, so no nearness test passes and the worm just keeps
  // crawling.
  float dx = p ? std::fabs(p->transform().position().x - transform().position().x) : INFINITY;
  if (wormMove) {
    engine::RaycastHit hit = EnemyProbe::Cast(object(), transform().position(), posCheckWall, layerWall);
    // Distance is measured along x alone, so a player far below still sets off the drop.
    if (EnemyProbe::Tag(hit) == "CanotJump" || dx < distance) {
      SetFall();
      return;
    }
    SetSpeed();
    Move();
    SetDistance();
  } else if (stmove) {
    // This burst does not pass through Die, so it reports no kill. Asking for the run animation
    // first keeps the death from being started again every frame.
    if (dx < distance && Playing(run)) Play(dieSpine, false);  // it reached the player: it bursts
    SetSpeed();
    // The worm stands still while it bursts, though it still turns to the player.
    if (!Playing(dieSpine)) Move();
    SetDistance();
  }
}

void SmallWorm::SetDistance() {
  engine::Object* p = Player();
  if (!p) return;
  float x = transform().position().x, px = p->transform().position().x;
  engine::Vec2 s = transform().localScale();
  // A negative x scale faces right: a worm at x 2 with scale 1 and the player at x 5 flips to -1.
  // A worm level with the player also faces right.
  if ((x <= px && s.x > 0) || (x > px && s.x < 0)) transform().SetLocalScale({-s.x, s.y});
}

void SmallWorm::SetFall() {
  if (rig) rig->SetGravityScale(kFallGravity);
  Play(fall, true);
  if (checkBG) {
    // Cleared before the checker is switched on, so an earlier landing is not taken for this one.
    checkBG->sttcheckGround = false;
    checkBG->object().SetActive(true);
  }
  engine::Vec2 s = transform().localScale();
  // Turns the worm upright, which also makes Burst throw flying blobs instead of sliding ones.
  transform().SetLocalScale({s.x, -s.y});
  // Ends the ceiling branch of Update, so the drop happens once; a second call would turn the worm
  // over again. With `stmove` still false, Update leaves the falling worm alone until it has
  // landed.
  wormMove = false;
}

void SmallWorm::TakeGround() { Play(groundDown, false); }

void SmallWorm::OnEvent(const std::string& name) {
  // The crawl waits for the landing animation to reach this event.
  if (name == endDown) {
    Play(run, true);
    stmove = true;
  } else if (name == exp) {
    Burst();
  }
}

void SmallWorm::Burst() {
  const engine::Vec2 at = transform().position();
  PoolSavila& pools = SalivaPools::Get(scene());
  SalivaPools::Show(pools.salivaEffect, at + engine::Vec2{0, 1});
  // Read before Rearm, which turns a ceiling worm upside down again.
  const bool upright = !UpsideDown();
  for (int i = 0; i < numSaliva; ++i) {
    if (upright) {
      engine::Object* o = SalivaPools::Take(pools.salivaBulletMini, at + engine::Vec2{0, 1});
      if (!o) break;
      auto* blob = o->GetComponent<SalivaBullet>();
      if (blob && minYDown < 0) {
        minYDown = -minYDown;
        maxYDown = -maxYDown;
        minXDown = -minXDown;
        maxXDown = -maxXDown;
        blob->minY = minYDown;
        blob->maxY = maxYDown;
        blob->minX = minXDown;
        blob->maxX = maxXDown;
      }
      // Force and flag must be set before activation, as the blob gets its push on coming into
      // view.
      if (blob) blob->SetObj();
      o->SetActive(true);
    } else {
      // From the body's middle, clear of the ceiling it clings to.
      engine::Object* o = SalivaPools::Take(pools.salivaBulletMiniBelow, at - engine::Vec2{0, 0.25f});
      if (!o) break;
      if (auto* blob = o->GetComponent<SalivaBullet>()) blob->SetSpeed();
      o->SetActive(true);
    }
  }
  // A worm that did not come from the pool cannot go back to it and is just deactivated.
  if (scene().pools().Owns(kEnemyPool, object()))
    scene().pools().Despawn(kEnemyPool, object());
  else
    object().SetActive(false);
  // Asked for once this worm is out of play, and before Rearm shows its target object again.
  LevelPlayer::FindNextTargetNow(scene());
  Rearm();
}

void SmallWorm::Rearm() {
  if (targetEnemy) targetEnemy->SetActive(true);
  die = checkTarget = false;
  // Full health again, with the bar below reset to its full width to match.
  healthEnemy = healthEnemyStart = startHealth;
  if (parentHealth) parentHealth->SetActive(false);
  if (healthBar) healthBar->transform().SetLocalScale({1, healthBar->transform().localScale().y});
  stmove = false;
  engine::Vec2 s = transform().localScale();
  if (worm2) {
    wormMove = true;
    Play(run, true);
    if (checkBG) checkBG->object().SetActive(false);
    if (rig) {
      // Speed left from the last fall would carry the worm along in its new crawl.
      rig->SetVelocity({});
      // Negative gravity presses the worm up against the ceiling.
      rig->SetGravityScale(kCeilingGravity);
    }
    // Taking the absolute value first gives an upside-down worm whichever way it was left: y
    // scales of 1 and -1 both end as -1.
    transform().SetLocalScale({s.x, -std::fabs(s.y)});
  } else {
    wormMove = false;
    Play(fall, true);
    if (checkBG) {
      // As in SetFall, the old landing is forgotten before the checker goes on.
      checkBG->sttcheckGround = false;
      checkBG->object().SetActive(true);
    }
    if (rig) rig->SetGravityScale(kFallGravity);
  }
}

void SmallWorm::OnBecameVisible() {
  // A worm already dying stays hidden from the aim when it comes back into view.
  if (targetEnemy && !die) targetEnemy->SetActive(true);
}

void SmallWorm::OnBecameInvisible() {
  if (targetEnemy) targetEnemy->SetActive(false);
}

}  // namespace game
