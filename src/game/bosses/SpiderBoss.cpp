/*
 * Drives the fight as a chain: a step plays an animation, an event from that animation schedules
 * the next step by name, and so on round the cycle. Three flags hand work to the frame loop:
 * `stmove` starts the crouch, `leapNow_` launches the leap inside the motion step, and
 * `checkDistance` keeps the walk going. `stRun` holds all of this back until StartGame clears it.
 * Delayed steps may still come due after death, so they test `die` themselves; SetLeap merely sets
 * a flag that Update then ignores.
 */
#include "game/bosses/SpiderBoss.h"

#include <cmath>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/Camera.h"
#include "game/bosses/BossCamera.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/GroundBossParts.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/EnemySounds.h"
#include "game/level/SpawEnemy.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// How long the intro's camera holds on the arena at most: the boss hands the
// view back itself (StartGame), this only bounds a fight that never starts.
constexpr float kIntroHoldSeconds = 30;
}  // namespace

SpiderBoss::SpiderBoss() {
  Receive("TakeDamageBoss", [this](const engine::MessageArg& a) { TakeDamageBoss(WholeDamage(a)); });
  // Invoke finds its steps by these strings, so each name passed to it in this class must be
  // listed here with the same spelling.
  const std::pair<const char*, void (SpiderBoss::*)()> steps[] = {
      {"StartIntro", &SpiderBoss::StartIntro},
      {"StartGame", &SpiderBoss::StartGame},
      {"SetAttack", &SpiderBoss::SetAttack},
      {"TurnAndWalkIn", &SpiderBoss::TurnAndWalkIn},
      {"FireFromAbove", &SpiderBoss::FireFromAbove},
      {"LayBrood", &SpiderBoss::LayBrood},
      {"SetLeap", &SpiderBoss::SetLeap},
      {"ReleaseGate", &SpiderBoss::ReleaseGate},
  };
  // The member pointer is copied into the lambda because `steps` is a local array and is gone once
  // the constructor returns.
  for (const auto& [name, step] : steps) DeclareMethod(name, [this, s = step] { (this->*s)(); });
}

const FieldTable<SpiderBoss>& SpiderBoss::Fields() {
  // Inherited fields spell out their value type: `&SpiderBoss::speed` is a pointer to a base class
  // member, and the explicit argument lets it convert to one of this class. The table is built
  // once, on the first call.
  static const auto table = FieldTable<SpiderBoss>()
                                .Add<float>("startHealth", &SpiderBoss::startHealth)
                                .Add<float>("speed", &SpiderBoss::speed)
                                .Add("numSpider", &SpiderBoss::numSpider)
                                .Add("distanceAttack", &SpiderBoss::distanceAttack)
                                .Add("timeStart", &SpiderBoss::timeStart)
                                .Add("timeIntro", &SpiderBoss::timeIntro)
                                .Add("delayRotateTime", &SpiderBoss::delayRotateTime)
                                .Add("attackTime", &SpiderBoss::attackTime)
                                .Add("jumpTime", &SpiderBoss::jumpTime)
                                .Add("attackLaseHighTime", &SpiderBoss::attackLaseHighTime)
                                .Add("spawEnemyTime", &SpiderBoss::spawEnemyTime)
                                .Add("leftCam", &SpiderBoss::leftCam)
                                .Add("rightCam", &SpiderBoss::rightCam)
                                .Add("posCinimatic", &SpiderBoss::posCinimatic)
                                .Add("uiGame", &SpiderBoss::uiGame)
                                .Add<int>("numberCoin", &SpiderBoss::numberCoin)
                                .Add<bool>("checkEndWayEnemy", &SpiderBoss::checkEndWayEnemy);
  return table;
}

// ---- creation ----

void SpiderBoss::Awake() {
  EnemyGeneral::Awake();
  boss = true;
  ClaimLasers();
}

// The beams ride the mouth bone turned with it; under the mirrored body their
// turn would be mirrored twice, so they live at the scene's top and go with the boss.
void SpiderBoss::ClaimLasers() {
  for (engine::Object* laser : {laseObjRight, laseObjLeft}) {
    // A beam with no parent is left alone and is not owned. This also keeps an object set in both
    // slots from being listed twice, since its first pass clears the parent.
    if (!laser || laser->parent() == nullptr) continue;
    laser->SetParent(nullptr);
    laser->SetActive(false);
    ownLasers_.push_back(laser);
  }
}

void SpiderBoss::OnDestroy() {
  // Once unparented, the beams no longer go down with the boss's hierarchy, so they are destroyed
  // here; one already marked for destruction is not asked again.
  for (engine::Object* laser : ownLasers_)
    if (!laser->destroyRequested()) scene().Destroy(*laser);
  ownLasers_.clear();
  GroundBossParts::DropBar(*this);
}

void SpiderBoss::Start() {
  EnemyGeneral::Start();
  GroundBossParts::MakeBar(*this);
  if (targetEnemy) targetEnemy->SetActive(false);
  // With the beams switched on once here, ShowLaser has only to activate or deactivate their
  // objects.
  for (engine::Object* laser : {laseObjRight, laseObjLeft})
    if (laser)
      for (engine::Laser* beam : laser->GetComponents<engine::Laser>()) beam->SwitchOn();
  GroundBossParts::SetDefaultLoop(*this, idleSpine);
}

// ---- the intro ----

void SpiderBoss::StartActionBoss() {
  // Once StartGame has cleared `stRun`, a further trigger does nothing.
  if (!stRun || die) return;
  if (targetEnemy) targetEnemy->SetActive(false);
  if (uiGame) uiGame->SetActive(false);
  BossCamera::ShowOnly(scene(), posCinimatic ? *posCinimatic : object(), kIntroHoldSeconds);
  // Freezes the pose for `timeIntro` seconds; StartIntro must restore the scale to 1, or the intro
  // would never play through to its end event.
  if (skeAnimGeneral) skeAnimGeneral->timeScale = 0;
  Invoke("StartIntro", timeIntro);
}

void SpiderBoss::StartIntro() {
  if (die) return;
  if (skeAnimGeneral) skeAnimGeneral->timeScale = 1;
  GroundBossParts::Play(*this, introSpine, false);
  BossPresentation::IntroduceOn(object());
  EnemySounds::Play(&AudioClips::sqIntro);
}

void SpiderBoss::StartGame() {
  if (die) return;
  BossCamera::BackToPlayer(scene(), posCinimatic);
  // `stmove` starts out true, so the first unpaused Update after this opens the fight with a leap.
  stRun = false;
}

// ---- each frame ----

void SpiderBoss::Update() {
  // UpdateCharacter is still called during the intro, death and pause; just the boss's own
  // decisions stop.
  if (die || stRun || GameContext::isPause) {
    UpdateCharacter();
    return;
  }
  if (stmove) {
    stmove = false;
    GroundBossParts::Play(*this, startJump, false);
  }
  engine::CharacterMotor* motor = controller();
  const bool grounded = !motor || motor->isGrounded();
  // A landing counts only after the body has been seen off the ground. The frames right after
  // take-off may still report grounded, and without this flag they would end the leap at once.
  if (stJump && !grounded) airborne_ = true;
  if (stJump && grounded && airborne_) {
    stJump = airborne_ = false;
    GroundBossParts::Play(*this, endJump, false);
    EnemySounds::Play(&AudioClips::sqMove);
  }
  if (checkDistance) WalkIn();
  UpdateCharacter();
}

void SpiderBoss::CheckJump() {
  // The leap asked for by the crouch's end starts here, after the landing
  // rules of the motion step and before its move.
  if (!leapNow_) return;
  // Cleared first, so one crouch gives one leap.
  leapNow_ = false;
  if (skeAnimGeneral) skeAnimGeneral->SetLoop(true);
  JumpSpider();
  stJump = true;
}

void SpiderBoss::WalkIn() {
  const float x = transform().position().x;
  // The edge tested is the one behind the boss as it comes in. Facing left with the right edge at
  // 20 and `distanceAttack` 1, it walks while x is above 19; facing right with the left edge at 0,
  // while x is below 1.
  const bool outside = FacingLeft() ? x > RightEdge() - distanceAttack : x < LeftEdge() + distanceAttack;
  if (outside) {
    SetSpeed();
    if (skeAnimGeneral) skeAnimGeneral->SetLoop(true);
    Move();
    return;
  }
  // Ends the walk before scheduling, so SetAttack is queued once and not on each later frame.
  checkDistance = false;
  GroundBossParts::SetDefaultLoop(*this, idleSpine);
  Invoke("SetAttack", attackTime);
}

float SpiderBoss::LeftEdge() const {
  if (leftCam) return leftCam->transform().position().x;
  // The cast is needed because this method is const while Camera::Main takes a mutable scene; the
  // view bounds are just read.
  const engine::Camera* camera = engine::Camera::Main(const_cast<engine::Scene&>(scene()));
  return camera ? camera->ViewBounds().min.x : transform().position().x;
}

float SpiderBoss::RightEdge() const {
  if (rightCam) return rightCam->transform().position().x;
  const engine::Camera* camera = engine::Camera::Main(const_cast<engine::Scene&>(scene()));
  return camera ? camera->ViewBounds().max.x : transform().position().x;
}

// ---- the cycle ----

void SpiderBoss::OnSpineEvent(const std::string& name) {
  // Event fields that were never set are empty strings, so an empty name would match one of them.
  if (name.empty()) return;
  // The beam's events count at any time; the death's own events after death.
  if (name == startActiveLaseDown || name == startActiveLaseUp) return ShowLaser(true);
  if (name == offLaseDown || name == offLaseUp) return ShowLaser(false);
  if (name == startDieEvent) {
    ShowLaser(false);
    return;
  }
  if (name == enddie) return GroundBossParts::HoldDeathEnd(*this, deathFrozen_);
  // What follows moves the cycle on, so an event arriving after death must not schedule anything.
  if (die) return;
  if (name == endIntroSpine) {
    // The target, controls and bar return now, yet `stRun` stays set for another `timeStart`
    // seconds and shots still do nothing in that time.
    if (targetEnemy) targetEnemy->SetActive(true);
    if (uiGame) uiGame->SetActive(true);
    if (parenthealthBar) parenthealthBar->SetActive(true);
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    Invoke("StartGame", timeStart);
  } else if (name == endStartJump) {
    // Only a request: the leap itself waits for CheckJump in the motion step.
    leapNow_ = true;
  } else if (name == endJumpEvent) {
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    Invoke("TurnAndWalkIn", delayRotateTime);
  } else if (name == attackLaseDownEvent) {
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    Invoke("SetLeap", jumpTime);
  } else if (name == endHigh) {
    GroundBossParts::Play(*this, idleUpSpine, false);
    Invoke("FireFromAbove", attackLaseHighTime);
  } else if (name == endHighShot) {
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    // The limit is strict: a share of exactly 0.5 goes straight to the next leap, while 0.49 lays
    // the brood first and leaps after `endSpawEnemy`.
    if (HealthShare() < 0.5f)
      Invoke("LayBrood", spawEnemyTime);
    else
      Invoke("SetLeap", jumpTime);
  } else if (name == endSpawEnemy) {
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    Invoke("SetLeap", jumpTime);
  } else if (name == spawSpider) {
    // Drops the young without moving the cycle on; `endSpawEnemy` does that.
    SpawnBrood();
  }
}

void SpiderBoss::TurnAndWalkIn() {
  if (die) return;
  // The leap ends on the far side, so the boss must turn round: WalkIn picks its edge from the
  // facing.
  ChangeLocalScale();
  SetSpeed();
  checkDistance = true;
}

void SpiderBoss::SetAttack() {
  if (die) return;
  // A roll of 1 is the low sweep and anything else the attack from above, so the 2 forced below
  // half health rules the sweep out.
  int attack = runtime().random().Range(1, 3);
  if (HealthShare() < 0.5f) attack = 2;
  GroundBossParts::Play(*this, attack == 1 ? attackLaseDownSpine : attackLaseUpSpine, false);
}

void SpiderBoss::FireFromAbove() {
  if (!die) GroundBossParts::Play(*this, shotLaseUpSpine, false);
}

void SpiderBoss::LayBrood() {
  if (die) return;
  GroundBossParts::Play(*this, spawEnemySpine, false);
  EnemySounds::Play(&AudioClips::sqBirth);
}

void SpiderBoss::SpawnBrood() {
  engine::Object* player = Player();
  const engine::Vec2 at = (posSpider ? posSpider : &object())->transform().position();
  // The young walk towards the side the player is on as they drop.
  const bool walkLeft = player && player->transform().position().x < transform().position().x;
  // `die` is tested on every round, so a death during the loop stops the drop. A failed spawn is
  // skipped and not retried, which leaves the brood smaller.
  for (int i = 0; i < numSpider && !die; ++i) {
    engine::Object* spider = scene().pools().Spawn(EnemyPool::kName, "EnemySpider", at, 0.0f);
    if (!spider) continue;
    SpawEnemy::PrepareSpawned(*spider,
                              {SpawEnemy::EnemySpaw::NameEnemy::EnemySpider, !walkLeft, 1.0f, true, at});
  }
}

void SpiderBoss::ShowLaser(bool shown) {
  if (shown) {
    engine::Object* beam = FacingLeft() ? laseObjRight : laseObjLeft;
    // A repeated show event for a beam already up neither reactivates it nor plays the sound
    // again.
    if (beam && !beam->activeSelf()) {
      beam->SetActive(true);
      EnemySounds::Play(&AudioClips::sqLazer);
    }
    return;
  }
  // Hides both, because the facing may have changed since the beam was shown and would then select
  // the other one.
  for (engine::Object* beam : {laseObjRight, laseObjLeft})
    if (beam && beam->activeSelf()) beam->SetActive(false);
}

bool SpiderBoss::LaserShown() const {
  return (laseObjRight && laseObjRight->activeSelf()) || (laseObjLeft && laseObjLeft->activeSelf());
}

// ---- damage and death ----

void SpiderBoss::TakeDamage(int hel) {
  // The intro shrugs off every shot; grenades come as TakeDamageBoss.
  if (!stRun) GroundBossParts::TakeShot(*this, setDamage, hel);
}

// There is no `stRun` test here, so a blast reaches TakeBlast even during the intro; the intro's
// delayed steps therefore test `die`.
void SpiderBoss::TakeDamageBoss(int hel) { GroundBossParts::TakeBlast(*this, setDamage, hel); }

void SpiderBoss::Die() {
  // A second call must not report the kill again.
  if (die) return;
  checkDistance = false;
  GroundBossParts::BeginDeath(*this);
  EnemyGeneral::Die();
  GroundBossParts::ReportDeath(*this, &AudioClips::sqDead);
}

float SpiderBoss::HealthShare() const { return GroundBossParts::HealthShare(*this); }

}  // namespace game
