/*
 * Drives a shielded walker that gives up its cover to throw. StartBomber fixes where the walk-in
 * ends; Update walks there, then hands over to SetMove or, within `distance`, to the attack timer.
 * SetShot starts the throw animation and its events do the rest: `shot` releases the bomb and
 * `endShot` schedules SetIdle, which raises the shield. The shield has two halves that drop at
 * different moments: its collider goes off in SetShot, while sttShield, which TakeDamage reads,
 * falls at the `shot` event.
 */
#include "game/enemies/Bomber.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/BomBomber.h"
#include "game/enemies/EnemySounds.h"
#include "game/progress/GameContext.h"

namespace game {

Bomber::Bomber() {
  DeclareMethod("StartBomber", [this] { StartBomber(); });
  DeclareMethod("SetIdle", [this] { SetIdle(); });
}

void Bomber::Awake() {
  EnemyGeneral::Awake();
  if (shield && !boxShield) boxShield = shield->GetComponent<engine::BoxCollider>();
}

void Bomber::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  EnemyGeneral::OnSpawned(info);
  SetIns(!info.canMove);
  SetActiveBomber();
}

void Bomber::SetActiveBomber() {
  // Spawning and coming into view both land here; the cancel leaves one start pending, counted
  // from the later of the two.
  CancelInvoke("StartBomber");
  Invoke("StartBomber", 0.5f);
}

void Bomber::StartBomber() {
  SetDir();
  SetSpeed();
  // At x 10 with xmove 3 the walk ends at 7 when facing left and at 13 when facing right.
  xstart = transform().position().x + (FacingLeft() ? -xmove : xmove);
  walking_ = true;
}

void Bomber::Update() {
  if (die || GameContext::isPause) {
    UpdateCharacter();
    return;
  }
  bool grounded = !controller() || controller()->isGrounded();
  if (notMove) {
    CheckPlayer();
    if (GameContext::playerDie) {
      SetShieldBox(false);
    } else {
      SetDir();
      SetAttackBomber();
    }
  } else {
    if (!grounded) sttshot = false;
    if (!stopStart) {
      WalkIn();
    } else {
      CheckPlayer();
      if (GameContext::playerDie) {
        SetShieldBox(false);
      } else {
        SetDir();
        // Once a throw has begun, sttshot keeps the bomber in place even if the player steps out
        // of range, until SetIdle or losing the ground clears it.
        if (sttdistance || sttshot) {
          SetAttackBomber();
        } else {
          SetSpeed();
          SetMove();
        }
      }
    }
  }
  UpdateCharacter();
}

void Bomber::WalkIn() {
  if (!walking_) return;
  float x = transform().position().x;
  bool beyond = speed < 0 ? x > xstart : x < xstart;
  if (beyond)
    Move();
  else
    stopStart = true;
}

void Bomber::CheckPlayer() { sttdistance = CheckPlayerSide() < distance; }

void Bomber::SetAttackBomber() {
  // The timer only marks an attack as pending; a later call carries it out. If the player has left
  // range by then, the attack stays pending and comes without a new wait.
  if (!isShot) {
    timeFire += time().deltaTime();
    if (timeFire >= timeRate) {
      timeFire = 0;
      isShot = true;
    }
  } else if (!sttShield) {
    isShot = false;  // the shield is already down: this attack is dropped
  } else if (sttdistance) {
    isShot = false;
    sttshot = true;
    SetShot();
  }
}

void Bomber::SetShot() {
  if (die) return;
  SetShieldBox(false);
  if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(shotSpine);
}

void Bomber::SetIdle() {
  if (die) return;
  sttshot = false;
  SetIdleSpine();
  SetShieldBox(true);
  sttShield = true;
}

void Bomber::SetShieldBox(bool on) {
  if (boxShield) boxShield->SetEnabled(on);
}

void Bomber::OnSpineEvent(const std::string& name) {
  if (name == shot) {
    // Off screen the event is ignored: no bomb flies and sttShield stays true.
    if (die || !startBom) return;
    sttShield = false;
    ThrowBomb();
  } else if (name == endShot) {
    if (die) return;
    if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(openshield);
    CancelInvoke("SetIdle");
    Invoke("SetIdle", timeidle);
  } else if (name == startdie) {
    sttShield = true;
    DeathBlast();
  } else if (name == enddie && die) {
    ResetValue();
    ReturnToPool();
  }
}

void Bomber::ThrowBomb() {
  engine::Vec2 at = posBom ? posBom->transform().position() : transform().position();
  engine::Object* bomb = GameUtil::objectPoolSpawnBulletEnemy(scene(), bom, at, 0);
  if (!bomb) return;
  engine::Object* player = Player();
  if (auto* b = bomb->GetComponent<BomBomber>()) b->Launch(player ? player->transform().position() : at);
}

void Bomber::TakeDamage(int hel) {
  engine::Object* player = Player();
  float x = transform().position().x, px = player ? player->transform().position().x : x;
  // The player's position decides, not the point of the hit: a player at 8 is behind a bomber at 5
  // that faces left. With no player the hit counts as frontal.
  bool behind = (x < px && FacingLeft()) || (x > px && !FacingLeft());
  if (behind || hel >= kShieldBreakingHit || !sttShield) {
    SetHealthBar(hel);
    return;
  }
  EnemySounds::Play(&AudioClips::bomberShieldHit);  // the shield rings: the hit did nothing
}

void Bomber::ResetValue() {
  // Timers left over from this life would otherwise fire after the pool hands the bomber out
  // again.
  CancelInvoke("SetIdle");
  CancelInvoke("StartBomber");
  RearmGeneral();
  stopStart = walking_ = false;
  sttShield = true;
  SetShieldBox(true);
  isShot = sttdistance = sttshot = false;
  timeFire = 0;
  if (targetEnemy) targetEnemy->SetActive(true);
  SetIdleSpine();
}

void Bomber::OnBecameVisible() {
  startBom = true;
  SetActiveBomber();
}

void Bomber::OnBecameInvisible() {
  startBom = false;
  GiveUpTarget();
  if (!object().activeInHierarchy()) ResetValue();
}

}  // namespace game
