/*
 * Runs a flying boss's fight from intro to wreck; derived bosses change the hooks between the
 * skills. Start prepares health, bar and events, and Update stays idle until the intro's end event
 * sets startActiveBoss. From then on the timer opens skill 1, and control passes between animation
 * events, which reach their handlers through Dispatch, and calls delayed by Invoke, which run by
 * the names declared in the constructor. Damage arrives as a message and ends in Die; the die flag
 * then stops pending skill calls and lets through just the events marked for the dead.
 */
#include "game/bosses/FlyBossGeneral.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/laser/Laser.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/art/Palette.h"
#include "game/base/GameUtil.h"
#include "game/base/NewObjectPoolerScript.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/bosses/PoolFlyBoss.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/home/Vibration.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {

// The pool group a scene gets when its map has none.
constexpr const char* kPoolTemplate = "PoolFlyBoss";
// The flash of a hit and how long hits are gated after one.
constexpr float kHurtFlash = 0.2f;
// Shorter than the flash, so a new hit can land while the boss is still tinted.
constexpr float kHitGate = 0.05f;
// The cannon aims at the middle of the player's body, not at its feet.
constexpr float kPlayerBodyHeight = 0.9f;

// Turns the short way round: from 350 to 10 degrees at t 0.5 gives 360, not 180. Clamping t keeps
// a long frame from turning past the target.
float LerpAngle(float from, float to, float t) {
  return from + engine::DeltaAngle(from, to) * engine::Clamp01(t);
}

}  // namespace

FlyBossGeneral::FlyBossGeneral() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  // The player's aim picked the boss: it is always a fair target.
  Receive("TargetNow", [](const engine::MessageArg&) {});
  // The strings must match those given to Invoke here and in derived bosses; a skill step missing
  // from this table could not be scheduled by name.
  const std::pair<const char*, void (FlyBossGeneral::*)()> methods[] = {
      {"SetDamage2Laze", &FlyBossGeneral::SetDamage2Laze},
      {"SetDamageBigLaze", &FlyBossGeneral::SetDamageBigLaze},
      {"SetOffSkill4", &FlyBossGeneral::SetOffSkill4},
      {"SetSkill2", &FlyBossGeneral::SetSkill2},
      {"SetSkill3", &FlyBossGeneral::SetSkill3},
      {"SetSkill4", &FlyBossGeneral::SetSkill4},
      {"SetCloseSkill1", &FlyBossGeneral::SetCloseSkill1},
      {"SpawBullet", &FlyBossGeneral::SpawBullet},
      {"SpawRocket", &FlyBossGeneral::SpawRocket},
      {"SequenceSpaw", &FlyBossGeneral::SequenceSpaw},
      {"RandomSpaw", &FlyBossGeneral::RandomSpaw},
      {"SetColorWhite", &FlyBossGeneral::SetColorWhite},
      {"SetDamage", &FlyBossGeneral::SetDamage},
  };
  for (const auto& [name, method] : methods) DeclareMethod(name, [this, m = method] { (this->*m)(); });
}

// ---- creation ----

void FlyBossGeneral::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
}

void FlyBossGeneral::Start() {
  // A boss of an earlier level may have left the flag set; this fight starts clean.
  stBossFlyDie = false;
  // Scaled before it is copied, so that the maximum and the current health agree and HealthShare
  // starts at 1.
  startHealth = DifficultyScale::Health(startHealth);
  healthEnemyStart = startHealth;
  healthEnemy = startHealth;
  if (!PoolFlyBoss::Instance()) scene().Instantiate(kPoolTemplate, {0, 0});
  if (!parenthealthBar) {
    FlyBossHealthBar bar = FlyBossHealthBar::Build(scene());
    parenthealthBar = bar.root;
    listHealthBoss = bar.segments;
  }
  Show(parenthealthBar, false);
  Show(targetEnemy, false);
  for (engine::Object* o :
       {fireBig, damageLeft, damageRight, damageBig, aimSight, expBulletRocket, expBullet})
    Show(o, false);
  // The boss's own beams are live whenever they are shown.
  std::vector<engine::Laser*> lasers;
  object().GetComponentsInChildren(lasers, true);
  for (engine::Laser* laser : lasers) laser->SwitchOn();
  if (skeletonAnimation) {
    // The intro must play once to reach its end; EndIntro turns looping on again for the idle
    // animation.
    skeletonAnimation->SetLoop(false);
    SetDefaultAnimation(introSpine);
    RegisterEvents();
  }
  ComputeRocketColumns();
  OnCreated();
  BossPresentation::IntroduceOn(object());
}

// The bar may be a scene object of its own, which would outlive the boss. One that hangs under the
// boss goes with it and must not be destroyed here as well.
void FlyBossGeneral::OnDestroy() {
  if (engine::Object* bar = parenthealthBar; bar && !bar->destroyRequested() && !bar->IsChildOf(object()))
    scene().Destroy(*bar);
}

// Spreads 12 columns over 11 equal gaps, both boundaries included: from 0 to 22 the step is 2 and
// column 3 lies at x 6. Without both boundaries, all columns stay at the boss's own x.
void FlyBossGeneral::ComputeRocketColumns() {
  localSpawBullet.assign(12, transform().position().x);
  if (!boundaryLeft || !boundaryRight) return;
  const float left = boundaryLeft->transform().position().x;
  const float right = boundaryRight->transform().position().x;
  for (int i = 0; i < 12; ++i)
    localSpawBullet[static_cast<std::size_t>(i)] = left + (right - left) / 11.0f * i;
}

// ---- animation events ----

void FlyBossGeneral::OnEvent(const std::string& eventName, std::function<void()> handler, bool whenDead) {
  // An event name left empty means the boss has no such event, so no handler is kept.
  if (!eventName.empty()) events_.push_back({eventName, std::move(handler), whenDead});
}

void FlyBossGeneral::RegisterEvents() {
  OnEvent(endIntro, [this] { EndIntro(); });
  OnEvent(endOpenSkill1, [this] { EndOpenSkill1(); });
  OnEvent(endOpenSkill2, [this] { Play(1, shotSpine2, false); });
  OnEvent(startSkill2Event, [this] { Show(expBulletRocket, true); });
  OnEvent(endSkill2Event, [this] { Show(expBulletRocket, false); });
  OnEvent(shotSkill2Event, [this] { ShotSkill2(); });
  OnEvent(endSkill2, [this] { Play(1, closeSkill2, false); });
  OnEvent(endCloseSkill2, [this] { EndCloseSkill2(); });
  OnEvent(endOpenSkill3, [this] { EndOpenSkill3(); });
  OnEvent(endCloseSkill3, [this] { EndCloseSkill3(); });
  OnEvent(endCloseSkill1, [this] { EndCloseSkill1(); });
  OnEvent(endOpenSkill4, [this] { EndOpenSkill4(); });
  OnEvent(endCloseSkill4, [this] { EndCloseSkill4(); });
  // The death animation plays after die is set, so without the whenDead mark Dispatch would drop
  // its end event and the wreck would never vanish.
  OnEvent(
      endDieEvent, [this] { EndDie(); }, true);
  RegisterFormEvents();
  skeletonAnimation->state()->OnEvent(
      [this](const engine::TrackEntry&, const engine::EventKey& key) { Dispatch(key.name()); });
}

// Runs each handler registered under the name, so two skills may share an event name, and both
// then react.
void FlyBossGeneral::Dispatch(const std::string& name) {
  for (const EventHandler& handler : events_)
    if (handler.name == name && (!die || handler.whenDead)) handler.run();
}

// Skills use separate tracks so they can overlap: 1 for rockets and cannon, 2 for the small
// lasers, 3 for the big laser, 5 for death. The lasers' loop on track 2 thus goes on while track 1
// fires.
void FlyBossGeneral::Play(int track, const std::string& name, bool loop) {
  if (skeletonAnimation && !name.empty()) skeletonAnimation->state()->SetAnimation(track, name, loop);
}

void FlyBossGeneral::ResetPose() {
  if (skeletonAnimation) skeletonAnimation->ResetToSetupPose();
}

void FlyBossGeneral::SetDefaultAnimation(const std::string& name) {
  if (skeletonAnimation && !name.empty()) skeletonAnimation->SetAnimationName(name);
}

// Accepts null, so a boss may lack optional parts, and leaves a target alone that is already in
// the wanted state.
void FlyBossGeneral::Show(engine::Object* target, bool shown) {
  if (target && target->activeSelf() != shown) target->SetActive(shown);
}

void FlyBossGeneral::ShowSmallLaserSights(bool shown) {
  Show(fireSmallLeft, shown);
  Show(fireSmallRight, shown);
}

void FlyBossGeneral::EndIntro() {
  Show(uiGame, true);
  Show(targetEnemy, true);
  Show(parenthealthBar, true);
  isShot = false;
  if (skeletonAnimation) skeletonAnimation->SetLoop(true);
  SetDefaultAnimation(idle);
  startActiveBoss = true;
}

// ---- each frame ----

void FlyBossGeneral::Update() {
  if (!startActiveBoss) return;
  if (!die) RunSkillTimer();
  // Movement also runs for a dead boss; the fall that Die sets up depends on it.
  Move();
  if (die) {
    UpdateDead();
    return;
  }
  if (!InSecondPhase()) BounceOnWalls();
  // The tick is used up even while a cycle is running, so it is not saved for later. The next
  // cycle needs stSkill1 cleared and a fresh tick.
  if (isShot) {
    isShot = false;
    if (!stSkill1) {
      Play(2, openSkill1, false);
      stSkill1 = true;
    }
  }
  if (setRotateGun) AimCannon();
  UpdatePhase();
}

void FlyBossGeneral::RunSkillTimer() {
  const float now = static_cast<float>(time().time());
  if (now > timeFire) {
    isShot = true;
    timeFire = now + timeRate;
  }
}

void FlyBossGeneral::Move() {
  if (GameContext::playerDie) return;
  transform().Translate(direction * (speed * time().deltaTime()));
}

void FlyBossGeneral::BounceOnWalls() {
  if (!posCheckwall1 || !posCheckwall2) return;
  const engine::Vec2 a = posCheckwall1->transform().position();
  const engine::Vec2 b = posCheckwall2->transform().position();
  const engine::QueryFilter filter(layerWall, true, &object());
  auto& world = engine::PhysicsWorld::Of(scene());
  // Both ways: a probe that starts inside a wall does not see that wall.
  const bool hit = world.Linecast(a, b, filter) || world.Linecast(b, a, filter);
  if (hit && !check) {
    // Turning back also drops any vertical part of the direction. The check flag makes the next
    // frame's probe pass without a turn, which gives the boss a frame to move off.
    direction = {-direction.x, 0};
    check = true;
  } else {
    check = false;
  }
}

void FlyBossGeneral::AimCannon() {
  engine::Object* player = LevelPlayer::Find(scene());
  if (!gun || !player) return;
  const bool mirrored = transform().localScale().x < 0;
  gun->transform().SetLocalScale(mirrored ? gun2 : gun1);
  const engine::Vec2 target = player->transform().position() + engine::Vec2{0, kPlayerBodyHeight};
  // Measured from the player to the gun because the barrel points along -x. With the gun at (5, 4)
  // and the target at (2, 1) the difference is (3, 3), so 45 degrees tips the barrel down and
  // left, onto the target.
  float angle = (gun->transform().position() - target).AngleDeg();
  if (mirrored) angle = -angle;
  // Covers a share of the remaining angle each frame: at rotateSpeed 2 and a frame of 0.1 s, a
  // fifth of it. The cannon thus lags behind a moving player.
  gun->transform().SetLocalRotation(
      LerpAngle(gun->transform().localRotation(), angle, time().deltaTime() * rotateSpeed));
}

// ---- skill 1: the small lasers ----

void FlyBossGeneral::StartSmallLasers() {
  Play(2, shotSpine1, true);
  ShowSmallLaserSights(true);
  // The sights show for two seconds before the damaging beams, which gives the player time to
  // move.
  Invoke("SetDamage2Laze", 2.0f);
}

void FlyBossGeneral::SetDamage2Laze() {
  if (die) return;
  Show(damageLeft, true);
  Show(damageRight, true);
}

void FlyBossGeneral::SetCloseSkill1() {
  // In the attack stop (stPath2) the lasers are left on.
  if (die || stPath2) return;
  ShowSmallLaserSights(false);
  Show(damageLeft, false);
  Show(damageRight, false);
  Play(2, closeSkill1, false);
}

void FlyBossGeneral::EndCloseSkill1() {
  ResetPose();
  SetDefaultAnimation(idle);
  // Closing the small lasers is what leads to the big one, so each path through skills 2 and 3 has
  // to come back to SetCloseSkill1.
  Invoke("SetSkill4", timeOpenSkin4);
}

// ---- skill 2: the rocket rack ----

void FlyBossGeneral::SetSkill2() {
  if (die) return;
  Play(1, openSkill2, false);
}

void FlyBossGeneral::ShotSkill2() {
  ComputeRocketColumns();
  addNumberRocket = 0;
  // Lost health adds rockets: at 45% health, 0.55 * 10 rounds down to 5 more. The sum is kept in
  // numberRocket until SpawRocket picks the ordered pattern and sets it to 10.
  numberRocket += static_cast<int>(std::floor((1.0f - HealthShare()) * 10.0f));
  Invoke("SpawRocket", timeSpawRocket);
}

void FlyBossGeneral::SpawRocket() {
  if (die) return;
  // Above 70% health the pattern is always the ordered one. Below that, the draw from 1 to 100 is
  // under 50 in 49 cases, so the two patterns are nearly even.
  if (HealthShare() > 0.7f || runtime().random().Range(1, 101) < 50) {
    numberRocket = 10;
    Invoke("SequenceSpaw", timeRateSpaw);
  } else {
    Invoke("RandomSpaw", timeRateSpaw);
  }
}

void FlyBossGeneral::SequenceSpaw() {
  if (die || addNumberRocket >= numberRocket) return;
  // Counted up before the release, so ten rockets fall in columns 1 to 10 and the outermost
  // columns, 0 and 11, stay free.
  addNumberRocket += 1;
  ReleaseRocket(addNumberRocket);
  Invoke("SequenceSpaw", timeRateSpaw);
}

void FlyBossGeneral::RandomSpaw() {
  if (die || addNumberRocket >= numberRocket) return;
  addNumberRocket += 1;
  // Draws from columns 1 to 11, and the same column may come up again.
  ReleaseRocket(runtime().random().Range(1, 12));
  Invoke("RandomSpaw", timeRateSpaw);
}

void FlyBossGeneral::ReleaseRocket(int column) {
  PoolFlyBoss* pools = PoolFlyBoss::Instance();
  engine::Object* rocketObject = pools && pools->rocket ? pools->rocket->GetPooledObject() : nullptr;
  if (!rocketObject || localSpawBullet.empty()) return;
  const std::size_t index = static_cast<std::size_t>(std::clamp(column, 0, 11));
  const float height = posSpawBullet ? posSpawBullet->transform().position().y : transform().position().y;
  // Placed while still hidden, so that the pooled rocket does not appear at the spot where it was
  // last used.
  rocketObject->transform().SetPosition({localSpawBullet[index], height});
  rocketObject->SetActive(true);
}

// ---- skill 3: the aimed cannon ----

void FlyBossGeneral::SetSkill3() {
  if (die) return;
  Play(1, openSkill3, false);
  addNumberShot = 0;
}

void FlyBossGeneral::EndOpenSkill3() {
  Play(1, shotSpine3, false);
  setRotateGun = true;
  Show(aimSight, true);
  // Lost health adds shots in proportion: 4 shots at half health become 6. The new count is
  // stored, so the next cannon skill grows from 6.
  numbershot += static_cast<int>(std::floor((1.0f - HealthShare()) * static_cast<float>(numbershot)));
  Invoke("SpawBullet", timeShot);
}

void FlyBossGeneral::SpawBullet() {
  if (die) return;
  // Tested before firing: with numbershot 3, three calls fire and the fourth closes the skill, one
  // timeShot after the last shell.
  if (addNumberShot >= numbershot) {
    Show(aimSight, false);
    Play(1, closeSkill3, false);
    return;
  }
  if (expBullet) {
    expBullet->SetActive(false);  // shown afresh: the flash plays again
    expBullet->SetActive(true);
  }
  PoolFlyBoss* pools = PoolFlyBoss::Instance();
  engine::Object* shell = pools && pools->bulletFlyBoss ? pools->bulletFlyBoss->GetPooledObject() : nullptr;
  if (shell) {
    const engine::Object& muzzle = posBullet ? *posBullet : object();
    shell->transform().SetPosition(muzzle.transform().position());
    shell->transform().SetRotation(muzzle.transform().rotation());
    shell->transform().SetLocalScale({xScaleBullet, xScaleBullet});
  }
  // Counted even when the pool gave no shell, so the skill still comes to its end.
  addNumberShot += 1;
  if (shell) shell->SetActive(true);
  Invoke("SpawBullet", timeShot);
}

// ---- skill 4: the big laser ----

void FlyBossGeneral::SetSkill4() {
  if (die) return;
  ResetPose();
  Play(3, openSkill4, false);
}

void FlyBossGeneral::EndOpenSkill4() {
  Play(3, shotSpine4, false);
  Show(fireBig, true);
  Invoke("SetDamageBigLaze", 1.0f);
  // timeOffSkill4 has to be longer than the one second above; otherwise the damaging beam would be
  // shown after the laser was switched off.
  Invoke("SetOffSkill4", timeOffSkill4);
}

void FlyBossGeneral::SetDamageBigLaze() {
  if (die) return;
  // The boss speeds up while the big laser burns, more so when hurt: speed 2, xSpeed 1.5 and
  // xSpeedSum 2 at half health give 3 + 1 = 4.
  speed = speed * xSpeed + (1.0f - HealthShare()) * xSpeedSum;
  Show(damageBig, true);
}

void FlyBossGeneral::SetOffSkill4() {
  if (die) return;
  Show(fireBig, false);
  Show(damageBig, false);
  Play(3, closeSkill4, false);
}

void FlyBossGeneral::ShakeCamera() {
  if (CameraManager::current) CameraManager::current->Shake();
}

// ---- damage and death ----

float FlyBossGeneral::HealthShare() const {
  // A maximum of zero counts as no health left instead of dividing by zero.
  return healthEnemyStart > 0 ? healthEnemy / healthEnemyStart : 0.0f;
}

void FlyBossGeneral::TakeDamage(int amount) {
  // Hits that arrive while the gate is shut are lost, not added up; SetDamage opens it again after
  // kHitGate.
  if (setDamage) return;
  setDamage = true;
  if (skeletonAnimation) skeletonAnimation->SetFlash(Palette::hurtTint);
  Invoke("SetColorWhite", kHurtFlash);
  SetHealthBar(amount);
  Invoke("SetDamage", kHitGate);
}

void FlyBossGeneral::SetColorWhite() {
  if (!skeletonAnimation) return;
  skeletonAnimation->SetColor({1, 1, 1, 1});
  skeletonAnimation->SetFlash({0, 0, 0, 0});
}

void FlyBossGeneral::SetDamage() { setDamage = false; }

void FlyBossGeneral::SetHealthBar(int amount) {
  // Once health is gone, later hits stop here, so the death steps below run a single time.
  if (healthEnemy <= 0) return;
  // Low on health in its attack stop, the boss shrugs everything off until it flies on.
  const bool shielded = stPath2 && HealthShare() <= 0.2f;
  if (!shielded) healthEnemy = std::max(0.0f, healthEnemy - static_cast<float>(amount));
  SetHealthBoss(HealthShare());
  if (healthEnemy > 0) return;
  Show(targetEnemy, false);
  Die();
  if (checkEndWayEnemy && StateControl::current) StateControl::current->CheckEndWay();
}

// Hides segment i once i / n reaches the share: with 10 segments at 55% health, 6 to 9 go and 0 to
// 5 stay. Segments are not shown again here, so the bar can only shrink.
void FlyBossGeneral::SetHealthBoss(float percentHealth) {
  const float n = static_cast<float>(listHealthBoss.size());
  for (std::size_t i = 0; i < listHealthBoss.size(); ++i)
    if (static_cast<float>(i) / n >= percentHealth) Show(listHealthBoss[i], false);
}

void FlyBossGeneral::Die() {
  if (die) return;
  DropCoins();
  for (engine::Object* o :
       {fireSmallLeft, fireSmallRight, fireBig, damageLeft, damageRight, damageBig, aimSight})
    Show(o, false);
  // From here on, the skill calls still waiting in Invoke return at their own die checks, so no
  // beam or shell appears after the parts were hidden.
  die = true;
  stBossFlyDie = true;
  KillReport::BossKilled();
  Vibration::BossDeath(runtime().device());
  LevelPlayer::FindNextTargetNow(scene());
  Play(5, dieSpine, false);
  if (stsuperBoss) {
    // Move keeps running after death, so this makes the wreck sink at 2 units per second.
    speed = 2;
    direction = {0, -1};
  }
}

void FlyBossGeneral::DropCoins() {
  // The draw runs from 0 to 99, so nbPercent is a true percentage: 30 drops coins in 30 of 100
  // deaths, 0 in none.
  if (!stSpawCoin || runtime().random().Range(0, 100) >= nbPercent) return;
  const engine::Vec2 at = superBoss && posCoin ? posCoin->transform().position() : transform().position();
  for (int i = 0; i < numberCoin; ++i) GameUtil::ObjectPoolSpawn(scene(), "Coin", "Coin", at, 0.0f);
}

// Called by the end event of the death animation, so the level is completed after the wreck has
// gone, not at the killing hit.
void FlyBossGeneral::EndDie() {
  Vanish();
  if (StateControl::current) StateControl::current->MissionComplete();
}

void FlyBossGeneral::Vanish() {
  // The wreck goes up in one last burst of explosions, and its bar goes with it.
  const engine::Vec2 at = transform().position();
  PoolFlyBoss::Explosion(at, 2.2f);
  PoolFlyBoss::Explosion(at + engine::Vec2{-1.6f, 0.4f}, 1.4f);
  PoolFlyBoss::Explosion(at + engine::Vec2{1.5f, -0.3f}, 1.6f);
  ShakeCamera();
  Show(parenthealthBar, false);
  // The boss is hidden, not destroyed, so its bar is hidden too and is removed later in OnDestroy.
  object().SetActive(false);
}

}  // namespace game
