/*
 * Runs a stationary boss as a state machine driven by a timer and by animation events.
 * StartKingCave starts the rise, and the event ending it sets startAction, without which Update
 * does nothing. From then on Update's timer calls Attack, which only plays the animation named by
 * setAttack; the events of that animation release the saliva or rocks, and its end event picks the
 * next setAttack. Health against health50 and the two stAttack flags shape the pattern.
 */
#include "game/bosses/KingOfCave.h"

#include <cmath>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/BossCamera.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/GroundBossParts.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/SalivaBullet.h"
#include "game/enemies/SalivaPools.h"
#include "game/home/MusicManager.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {
// The pool group a scene gets when its map has none.
constexpr const char* kPoolTemplate = "PoolKingOfCave";
// How long the intro's camera may hold on the king: the rise's end hands the view on.
constexpr float kIntroHoldSeconds = 30;
}  // namespace

KingOfCave::KingOfCave() {
  // Lets blast damage arrive as a message, turned into a whole number before it reaches the
  // method.
  Receive("TakeDamageBoss", [this](const engine::MessageArg& a) { TakeDamageBoss(WholeDamage(a)); });
  DeclareMethod("ReleaseGate", [this] { ReleaseGate(); });
}

const FieldTable<KingOfCave>& KingOfCave::Fields() {
  // Built once, on the first call. The entries with an explicit type are inherited members: a
  // pointer to one has the base class's type, so the type is spelled out for them.
  static const auto table = FieldTable<KingOfCave>()
                                .Add<float>("startHealth", &KingOfCave::startHealth)
                                .Add("timeRate", &KingOfCave::timeRate)
                                .Add("posSavila1", &KingOfCave::posSavila1)
                                .Add("posSavila2", &KingOfCave::posSavila2)
                                .Add("posSavila3", &KingOfCave::posSavila3)
                                .Add("posSavila4", &KingOfCave::posSavila4)
                                .Add("posSavila5", &KingOfCave::posSavila5)
                                .Add("posSavila6", &KingOfCave::posSavila6)
                                .Add("poscam", &KingOfCave::poscam)
                                .Add("posDrome", &KingOfCave::posDrome)
                                .Add("uiGame", &KingOfCave::uiGame)
                                .Add<int>("numberCoin", &KingOfCave::numberCoin)
                                .Add<bool>("checkEndWayEnemy", &KingOfCave::checkEndWayEnemy);
  return table;
}

// ---- creation ----

void KingOfCave::Awake() {
  EnemyGeneral::Awake();
  boss = true;
}

void KingOfCave::Start() {
  EnemyGeneral::Start();
  // Every later test is "greater than", so a king at exactly half health already rages.
  health50 = healthEnemyStart / 2;
  if (!PoolKingOfCave::Instance()) scene().Instantiate(kPoolTemplate, {0, 0});
  GroundBossParts::MakeBar(*this);
  // The bar and the target marker stay hidden until the rise's end event shows them.
  if (healthBarObj) healthBarObj->SetActive(false);
  if (targetEnemy) targetEnemy->SetActive(false);
  // Under the floor until its arena is seen: the rise waits at its first frame.
  GroundBossParts::Play(*this, walkSpine, false);
  if (skeAnimGeneral) skeAnimGeneral->timeScale = 0;
}

void KingOfCave::OnDestroy() { GroundBossParts::DropBar(*this); }

// ---- the intro ----

void KingOfCave::StartKingCave() {
  // The rise plays once; a repeated trigger or a dead king changes nothing.
  if (cini || die) return;
  cini = true;
  BossPresentation::IntroduceOn(object());
  if (uiGame) uiGame->SetActive(false);
  BossCamera::ShowOnly(scene(), cam ? *cam : object(), kIntroHoldSeconds);
  // Undoes the freeze from Start, then the rise is played from here.
  if (skeAnimGeneral) skeAnimGeneral->timeScale = 1;
  GroundBossParts::Play(*this, walkSpine, false);
  EnemySounds::Play(&AudioClips::kcIntro);
  // The fight has its own theme, from the rise on.
  if (MusicManager::current && AudioClips::current) {
    MusicManager::current->SetClip(AudioClips::current->musicStage3Boss);
    MusicManager::current->SetMusic();
  }
}

// ---- each frame ----

void KingOfCave::Update() {
  if (die || !startAction || GameContext::isPause) return;
  // The timer raises isShot in one frame and the attack starts in the next unpaused one.
  if (isShot) {
    isShot = false;
    Attack();
    return;
  }
  const float now = static_cast<float>(time().time());
  if (now > timeFire) {
    isShot = true;
    // Counted from the moment the timer fires, not from the end of the attack.
    timeFire = now + timeRate;
  }
}

void KingOfCave::Attack() {
  if (die) return;
  switch (setAttack) {
    case 1:
      // Only the animation differs here; its own events decide whether two or three volleys
      // follow.
      GroundBossParts::Play(*this, healthEnemy > health50 ? normalAttackSpine : rageAttackSpine, false);
      break;
    case 2:
      GroundBossParts::Play(*this, smashSpine, false);
      break;
    default:
      GroundBossParts::Play(*this, longAttackSpine, false);
      EnemySounds::Play(&AudioClips::kcRush);
      break;
  }
}

// ---- the attacks' events ----

void KingOfCave::OnSpineEvent(const std::string& name) {
  // Event names that were not filled in are empty and would equal an empty name, so that is
  // dropped before the comparisons.
  if (name.empty()) return;
  if (name == startdie) {
    // No more supplies come; the corpse stops where the death leaves it.
    if (posDrome) posDrome->SetActive(false);
    if (skeAnimGeneral) skeAnimGeneral->SetLoop(false);
    return;
  }
  if (name == enddie) return GroundBossParts::HoldDeathEnd(*this, deathFrozen_);
  // Stands after the two death events so that they still get through, while attack events of a
  // dying king are dropped.
  if (die) return;
  if (name == endStart) {
    startAction = true;
    if (poscam) BossCamera::Follow(scene(), cam ? *cam : object(), *poscam);
    if (parenthealthBar) parenthealthBar->SetActive(true);
    if (healthBarObj) healthBarObj->SetActive(true);
    if (targetEnemy) targetEnemy->SetActive(true);
    GroundBossParts::SetDefaultLoop(*this, idleSpine);
    // From here on hits count.
    sttStart = false;
    if (uiGame) uiGame->SetActive(true);
    // The first attack waits a full interval: a rise ending at 10 seconds with timeRate 2 attacks
    // after 12.
    timeFire = static_cast<float>(time().time()) + timeRate;
  } else if (name == startNormalAttackSpine1 || name == startRageAttackSpine1) {
    SpitVolley(posSavila1, posSavila4);
  } else if (name == startNormalAttackSpine2 || name == startRageAttackSpine2) {
    SpitVolley(posSavila2, posSavila5);
  } else if (name == startRageAttackSpine3) {
    SpitVolley(posSavila3, posSavila6);
  } else if (name == startSmashSpine) {
    WarnRocks(runtime().random().Range(1, 7));
  } else if (name == endNormalAttackSpine || name == endRageAttackSpine) {
    ChooseAfterSpit();
  } else if (name == endSmashSpine) {
    ChooseAfterSmash();
  } else if (name == endLongAttackSpine) {
    ChooseAfterLong();
  }
}

void KingOfCave::SpitVolley(float forceA, float forceB) {
  PoolKingOfCave* pools = PoolKingOfCave::Instance();
  if (!pools || die) return;
  // Without a mouth object the balls leave from the king's own position.
  const engine::Vec2 mouth = (posSkill1 ? posSkill1 : &object())->transform().position();
  // The forces point the way a left-facing king spits; facing right mirrors them.
  const float side = FacingLeft() ? 1.0f : -1.0f;
  for (float force : {forceA, forceB}) {
    engine::Object* ball = SalivaPools::Take(pools->salivaBullet, mouth);
    // An empty result skips this ball only; the other is still tried.
    if (!ball) continue;
    if (auto* saliva = ball->GetComponent<SalivaBullet>()) {
      // Force and flag are set before SetActive, so the ball has them when it starts.
      saliva->xForce = force * side;
      saliva->flag = false;
    }
    ball->SetActive(true);
  }
  EnemySounds::Play(&AudioClips::kcSpit);
}

void KingOfCave::WarnRocks(int pair) {
  PoolKingOfCave* pools = PoolKingOfCave::Instance();
  // Shake and sound belong to the slam itself and come even when no warning can be shown.
  if (CameraManager::current) CameraManager::current->ShakeExplosion();
  EnemySounds::Play(&AudioClips::kcSlam);
  // The pairs use spot indices up to 3, so four entries are needed; the pair number must fit the
  // table of six.
  if (!pools || posWarning.size() < 4 || pair < 1 || pair > 6) return;
  // Pair 4, for example, reads row 3 and warns at spots 1 and 2. A null spot is skipped by itself.
  for (int spot : kWarningPairs[pair - 1])
    if (engine::Object* at = posWarning[static_cast<std::size_t>(spot)])
      SalivaPools::Show(pools->warningRock, at->transform().position());
}

// After each attack the king stands idle and the next one waits for the timer.
void KingOfCave::BackToIdle() {
  GroundBossParts::SetDefaultLoop(*this, idleSpine);
  isShot = false;
}

// Above half health stAttack2 tells whether the smash has been done: spit, smash, spit, long. At
// or below half stAttack1 tells whether one rage has been done: rage, rage, smash, long.
void KingOfCave::ChooseAfterSpit() {
  if (healthEnemy > health50)
    setAttack = stAttack2 ? 3 : 2;
  else
    setAttack = stAttack1 ? 2 : 1;
  stAttack1 = true;
  BackToIdle();
}

// Above half health a second spit comes before the long attack; otherwise the long attack follows
// directly.
void KingOfCave::ChooseAfterSmash() {
  stAttack2 = true;
  setAttack = healthEnemy > health50 ? 1 : 3;
  BackToIdle();
}

// Clearing both flags starts the pattern over.
void KingOfCave::ChooseAfterLong() {
  stAttack1 = stAttack2 = false;
  setAttack = 1;
  BackToIdle();
}

// ---- damage and death ----

void KingOfCave::TakeDamage(int hel) {
  // Hits during the rise are dropped; setDamage is handed over as the gate that ReleaseGate opens
  // again.
  if (!sttStart) GroundBossParts::TakeShot(*this, setDamage, hel);
}

void KingOfCave::TakeDamageBoss(int hel) {
  if (!sttStart) GroundBossParts::TakeBlast(*this, setDamage, hel);
}

void KingOfCave::Die() {
  // Keeps a second lethal hit from reporting the death twice.
  if (die) return;
  GroundBossParts::BeginDeath(*this);
  EnemyGeneral::Die();
  GroundBossParts::ReportDeath(*this, &AudioClips::creatureDead);
}

float KingOfCave::HealthShare() const { return GroundBossParts::HealthShare(*this); }

}  // namespace game
