/*
 * Drives a chasing beast through its roar, a repeating round of three skills and its death. Update
 * moves it and picks the next skill, but the animation events handled in OnSpineEvent decide when
 * a roar, shot, beam or skill takes effect or ends. A skill runs in three steps: the timer arms
 * it, the beast sprints until it is far enough ahead of the camera, then it stands and strikes
 * until the end event. sttAtack spans all three and keeps the timer from arming another.
 */
#include "game/bosses/HellHowlerBoss.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/home/MusicManager.h"
#include "game/home/Vibration.h"
#include "game/level/GameScreenManager.h"
#include "game/level/MapHowler.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/GameContext.h"
#include "game/stage/ChaseScroll.h"

namespace game {

namespace {

// The pool group a scene gets when its map has none.
constexpr const char* kPoolTemplate = "PoolHellHowler";
// How long the skills wait after the roar, and the hit gates (seconds).
constexpr float kSkillsAfterIntro = 5.0f;
// Far shorter than a usual frame, so it mainly keeps heavy hits from landing together.
constexpr float kBigHitGate = 0.0001f;
constexpr float kBossHitGate = 0.05f;
// The sprint plays the run a little faster.
constexpr float kSprintAnimation = 1.2f;
// The death look: the camera eases onto the corpse and holds there.
constexpr float kDeathEase = 1.0f, kDeathHold = 2.5f;
// The roar's look at the beast lasts until the roar ends and stops it.
constexpr float kIntroEase = 1.0f, kIntroHold = 30.0f;
// Shake presets of the camera rig: a footfall, the smash and the death blasts, the last rumble.
constexpr int kShakeStep = 0, kShakeSmash = 1, kShakeQuake = 3;

// Gives null for a missing camera or a camera without the component, so callers test the result.
engine::CameraCinematics* Cinematics(engine::Object* cam) {
  return cam ? cam->GetComponent<engine::CameraCinematics>() : nullptr;
}

}  // namespace

HellHowlerBoss::HellHowlerBoss() {
  Receive("TakeDamageBoss",
          [this](const engine::MessageArg& amount) { TakeDamageBoss(WholeDamage(amount)); });
  // EndIntro and the damage methods reach these two through Invoke, by these exact names.
  DeclareMethod("AllowSkills", [this] { startAttack = true; });
  DeclareMethod("ClearGate", [this] { ClearGate(); });
}

// ---- creation ----

void HellHowlerBoss::Awake() {
  // Both flags are set before the base Awake so that it already sees them.
  hellHowler = true;
  boss = true;
  EnemyGeneral::Awake();
}

void HellHowlerBoss::Start() {
  if (MapHowler::current) MapHowler::current->victory = false;
  EnemyGeneral::Start();
  // Taken after the base Start, so it holds whatever speed that left; EndIntro restores it after
  // the roar.
  speedDefault = speed;
  posPlayer = Player();
  // A camera that is already set wins over the scene's main camera.
  if (!cam)
    if (engine::Camera* main = engine::Camera::Main(scene())) cam = &main->object();
  // Shots and smoke come from this pool group; without it SpawBulletBoss and Smoke do nothing.
  if (!PoolHellHowler::Instance()) scene().Instantiate(kPoolTemplate, {0, 0});
  if (!parenthealthBar) {
    FlyBossHealthBar bar = FlyBossHealthBar::Build(scene());
    parenthealthBar = bar.root;
    listHealthBoss = bar.segments;
  }
  Show(parenthealthBar, false);
  // The view's edges of the chase, where a caught player is thrown.
  if (ChaseScroll* chase = ChaseScroll::current) {
    // Edges that are already set are kept. This has to come before WireBodyBoxes, which copies
    // both pointers into the boxes.
    if (!leftcam) leftcam = chase->LeftEdge();
    if (!rightcam) rightcam = chase->RightEdge();
  }
  // The sight and the beam are live whenever they are shown.
  std::vector<engine::Laser*> lasers;
  object().GetComponentsInChildren(lasers, true);
  for (engine::Laser* laser : lasers) laser->SwitchOn();
  HideAttacks();
  WireBodyBoxes();
}

// The body boxes throw a caught player towards the view's edges, which the
// beast knows and they do not.
void HellHowlerBoss::WireBodyBoxes() {
  std::vector<BoneHealthBox*> boxes;
  object().GetComponentsInChildren(boxes, true);
  for (BoneHealthBox* b : boxes) {
    // Only boxes marked stHowler are wired; others keep their own settings.
    if (!b->stHowler) continue;
    b->king = &object();
    b->ene = this;
    b->leftcamBone = leftcam;
    b->rightcamBone = rightcam;
  }
}

// ---- each frame ----

void HellHowlerBoss::Update() {
  // Tested before the pause, so the death look can begin even while the game is paused. Nothing
  // below runs for a dead beast.
  if (die) {
    if (!deadSeen_) FirstFrameDead();
    return;
  }
  if (GameContext::isPause) return;
  RunSkillTimer();
  // Runs before the intro check because the beast has to walk to its start point first.
  Run();
  if (!stStart) {
    WaitForIntro();
    return;
  }
  if (isShot) {
    isShot = false;
    Attack();
  }
  RushToStrike();
}

void HellHowlerBoss::RunSkillTimer() {
  // Skills wait until AllowSkills has run, and no new one is armed while another is rushing or
  // striking.
  if (!startAttack || sttAtack || isShot) return;
  const float now = static_cast<float>(time().time());
  if (now > timeFire) {
    isShot = true;
    // The wait counts from the arming, not from the end of the skill. With a timeRate of 3, a
    // skill armed at 20 s that ends at 25 s is past its 23 s mark, so the next one is armed on the
    // following frame.
    timeFire = now + timeRate;
  }
}

void HellHowlerBoss::Run() {
  if (speed == 0) return;
  // The speed also selects the gait. With an xspeed of 8, anything under 7.5 goes through Move at
  // normal animation speed, and anything from 7.5 up sprints at exactly 8. Attack and EndSkill
  // both set xspeed, so after the first skill the beast sprints between strikes.
  if (speed < xspeed - 0.5f) {
    if (skeAnimGeneral) skeAnimGeneral->timeScale = 1;
    Move();
    return;
  }
  if (skeAnimGeneral) {
    skeAnimGeneral->timeScale = kSprintAnimation;
    if (!walkSpine.empty()) skeAnimGeneral->SetAnimationName(walkSpine);
  }
  // While the player is down the run animation goes on, but the beast stays in place.
  if (!GameContext::playerDie) transform().Translate(direction * (xspeed * time().deltaTime()));
}

// Before the roar: once past the start point the beast stops and roars while
// the camera looks at it.
void HellHowlerBoss::WaitForIntro() {
  if (introStarted_) {
    // A roar that ended while the player was down resumes the chase once the player is back.
    if (checkCinimatic && !GameContext::playerDie) EndIntro();
    return;
  }
  // The roar needs posCheckStart; without it the chase and the skills do not begin.
  if (!posCheckStart || transform().position().x <= posCheckStart->transform().position().x) return;
  introStarted_ = true;
  BossPresentation::IntroduceOn(object());
  // Stops Run from moving the beast during the roar; EndIntro puts the speed back.
  speed = 0;
  PlayOnce(startSpine);
  EnemySounds::Play(&AudioClips::hhIntro);
  if (engine::CameraCinematics* cinematics = Cinematics(cam); cinematics && targetCinimaticBoss) {
    cinematics->AddCinematicTarget(*targetCinimaticBoss, kIntroEase, kIntroHold, 1.0f);
    cinematics->Play();
  }
}

void HellHowlerBoss::Attack() {
  // The order is beam flag, shot flag, laser flag, then round again; a numAttack outside 1 and 2
  // counts as the third. This only arms the rush, and RushToStrike starts the strike itself.
  switch (numAttack) {
    case 1:
      stSkillbean = true;
      numAttack = 2;
      break;
    case 2:
      stSkillshot = true;
      numAttack = 3;
      break;
    default:
      stSkilllaze = true;
      numAttack = 1;
      break;
  }
  sttAtack = true;
  speed = xspeed;
}

void HellHowlerBoss::RushToStrike() {
  const float camX = cam ? cam->transform().position().x : transform().position().x;
  const float x = transform().position().x;
  const std::array<std::pair<bool*, float>, 3> rushes{
      {{&stSkillbean, xcheckBossskill1}, {&stSkillshot, xcheckBossskill2}, {&stSkilllaze, xcheckBossskill3}}};
  for (std::size_t i = 0; i < rushes.size(); ++i) {
    auto [rushing, distance] = rushes[i];
    // The mark moves with the camera: at camera x 100 and a distance of 6 the strike waits until
    // the beast is past 106. Clearing the flag makes each rush strike once.
    if (!*rushing || x <= camX + distance) continue;
    *rushing = false;
    Strike(static_cast<int>(i) + 1);
  }
}

void HellHowlerBoss::Strike(int skill) {
  // The beast stands until the animation's end event calls EndSkill. An animation that lacks this
  // event leaves sttAtack set, and no further skill is armed.
  speed = 0;
  if (skeAnimGeneral) skeAnimGeneral->timeScale = 1;
  if (skill == 1) {
    PlayOnce(skillJumpAttack);
    EnemySounds::Play(&AudioClips::hhStorm);
  } else if (skill == 2) {
    // Restarts the fan at its first angle, wherever an earlier burst or long attack left the
    // counter.
    numberAttackbullet = 0;
    Show(particleChargeShot, true);
    PlayOnce(shotFive);
  } else {
    PlayOnce(lazebean);
  }
}

void HellHowlerBoss::EndSkill() {
  sttAtack = false;
  speed = xspeed;
}

// ---- animation events ----

void HellHowlerBoss::OnSpineEvent(const std::string& name) {
  // An empty event would match any event-name field that was left empty.
  if (name.empty()) return;
  // A dead beast reacts only to its death events, so a late attack event cannot fire a shot or
  // show the beam again. The tests are separate, so one event name may serve several steps.
  if (die) {
    if (name == startdie) StartDie();
    if (name == expDieEvent) ShakeCamera(kShakeQuake);
    if (name == enddie) EndDie();
    return;
  }
  if (name == endIntro) {
    checkCinimatic = true;  // the roar is over; the chase starts with the player alive
    if (!GameContext::playerDie) EndIntro();
  } else if (name == startheathBarEvent) {
    Show(parenthealthBar, true);
  } else if (name == shakeMoveRight || name == shakeMoveLeft) {
    Smoke(name == shakeMoveRight ? possSmokeRight : possSmokeLeft);
    if (stStart) ShakeCamera(kShakeStep);
  } else if (name == shakeJumpAttack) {
    // Shown afresh, so the dust and the shock wave play again.
    for (engine::Object* o : {posEffSmash, posexpSmash}) {
      Show(o, false);
      Show(o, true);
    }
    ShakeCamera(kShakeSmash);
    EnemySounds::Play(&AudioClips::hhCanon);
  } else if (name == startLazeBean) {
    Show(lazeB, true);
    // The collider is enabled separately, so the beam can hit whatever state the collider was left
    // in.
    if (auto* beam = lazeB ? lazeB->GetComponent<engine::BoxCollider>() : nullptr) beam->SetEnabled(true);
  } else if (name == effectLaze) {
    Show(lazeT, true);
    EnemySounds::Play(&AudioClips::hhMegaflare);  // it charges, then bursts as the beam comes
  } else if (name == eventshotFive) {
    Show(particleChargeShot, false);
    SpawBulletBoss();
  } else if (name == startLongAttack) {
    SpawBulletBoss();
  } else if (name == endSkillJumpAttack || name == endShotFive || name == endLazeBean) {
    // The beam stops with its animation: a beam left burning would hurt through the sprint.
    if (name == endLazeBean) {
      Show(lazeB, false);
      Show(lazeT, false);
    }
    EndSkill();
  }
}

void HellHowlerBoss::EndIntro() {
  // Reached from the roar's end event, or from WaitForIntro if the player was down at that moment.
  // Clearing this flag and setting stStart keep WaitForIntro from calling it again.
  checkCinimatic = false;
  Invoke("AllowSkills", kSkillsAfterIntro);
  if (engine::CameraCinematics* cinematics = Cinematics(cam)) cinematics->Stop();
  stStart = true;
  speed = speedDefault;
  if (posCamera) posCamera->SendMessage("StartMove", {}, false);
  PlayChaseMusic();
  // The map's own arrow is preferred; otherwise the level's interface shows one pointing right.
  if (objGo)
    Show(objGo, true);
  else if (UIGameScreenManager::current)
    UIGameScreenManager::current->ActiveObjGo(static_cast<int>(StateControl::Way::Direction::Right));
}

// ---- the fan of shots ----

float HellHowlerBoss::FanAngle(int index) {
  // The first step is 5 and the later ones 10, so five shots spread from 0 to -35. The index
  // wraps, so 5 gives 0 again; it must not be negative.
  static constexpr float kFan[] = {0, -5, -15, -25, -35};
  return kFan[static_cast<std::size_t>(index) % 5];
}

void HellHowlerBoss::SpawBulletBoss() {
  PoolHellHowler* pools = PoolHellHowler::Instance();
  engine::Object* bullet = pools && pools->bulletGun ? pools->bulletGun->GetPooledObject() : nullptr;
  const float angle = FanAngle(numberAttackbullet);
  // Advanced before the pool result is tested, so a shot lost to an empty pool leaves a gap in the
  // fan and does not shift the later angles.
  numberAttackbullet = (numberAttackbullet + 1) % 5;
  if (!bullet) return;
  EnemySounds::Play(&AudioClips::hhSwipe);
  const engine::Object& muzzle = posGun ? *posGun : object();
  // Position and angle are set before activation, so the bullet does not appear where it was last
  // used.
  bullet->transform().SetPosition(muzzle.transform().position());
  bullet->transform().SetRotation(angle);
  bullet->SetActive(true);
}

// ---- damage ----

void HellHowlerBoss::TakeDamage(int amount) {
  // Light hits skip the gate and count even while it is closed. Heavy ones share it with
  // TakeDamageBoss, so a blast also shuts them out for its 0.05 s.
  if (amount < kGatedDamage) {
    HurtFlash();
    SetHealthBar(amount);
    return;
  }
  if (setDamage) return;
  setDamage = true;
  HurtFlash();
  SetHealthBar(amount);
  Invoke("ClearGate", kBigHitGate);
}

void HellHowlerBoss::TakeDamageBoss(int amount) {
  // Every amount is gated here: of two blasts 0.03 s apart the second is lost, while one that
  // comes after the gate has reopened counts.
  if (setDamage) return;
  setDamage = true;
  HurtFlash();
  SetHealthBar(amount);
  Invoke("ClearGate", kBossHitGate);
}

// ---- death ----

void HellHowlerBoss::Die() {
  // Further calls do nothing, so the death animation is not restarted. From here its events lead
  // to StartDie and EndDie.
  if (die) return;
  EnemyGeneral::Die();
  // Whatever it was doing stops with it.
  sttAtack = stSkillbean = stSkillshot = stSkilllaze = false;
  startAttack = false;
  speed = 0;
  HideAttacks();
  PlayOnce(dieSpine);
  Vibration::BossDeath(runtime().device());
}

void HellHowlerBoss::FirstFrameDead() {
  // Set before the camera test, so a scene without cinematics does not try again each frame.
  deadSeen_ = true;
  engine::CameraCinematics* cinematics = Cinematics(cam);
  if (!cinematics) return;
  // The roar's target is taken out first, so that the look goes to the corpse alone.
  if (targetCinimaticBoss) cinematics->RemoveCinematicTarget(*targetCinimaticBoss);
  if (targetCinimaticBossDie)
    cinematics->AddCinematicTarget(*targetCinimaticBossDie, kDeathEase, kDeathHold, 1.0f,
                                   engine::Ease::Linear);
  cinematics->Play();
}

void HellHowlerBoss::StartDie() {
  KillReport::BossKilled();
  // Start cleared this flag; it turns true at the animation's start event, not when health runs
  // out.
  if (MapHowler::current) MapHowler::current->victory = true;
  Show(particleChargeShot, false);
  if (UIGameScreenManager::current) UIGameScreenManager::current->HideHUD();
  if (GameScreenManager::current) GameScreenManager::current->OnJoystickMoveEnd2();
  for (engine::Object* at : {posExp, posExp2})
    if (at && !expBoss.empty()) scene().Instantiate(expBoss, at->transform().position());
  ShakeCamera(kShakeSmash);
  EnemySounds::Play(&AudioClips::hhDead);
  // Ends the camera point's travel that EndIntro began with "StartMove".
  if (posCamera) posCamera->SendMessage("StopMove", {}, false);
}

void HellHowlerBoss::EndDie() {
  if (skeAnimGeneral) {
    skeAnimGeneral->SetLoop(false);
    // A time scale of zero holds the corpse in its last pose.
    skeAnimGeneral->timeScale = 0;
  }
  if (engine::CameraCinematics* cinematics = Cinematics(cam)) cinematics->Stop();
  engine::CameraRig* rig = cam ? cam->GetComponent<engine::CameraRig>() : nullptr;
  if (rig) {
    // The camera followed the moving chase point; from now on it follows the player.
    if (posCamera) rig->RemoveFollowTarget(*posCamera);
    if (engine::Object* player = Player()) rig->AddFollowTarget(*player);
  }
  if (caveWin) {
    const engine::Vec2 door = caveWin->transform().position();
    // The exit moves ahead of wherever the beast fell but keeps its own height. It is shown only
    // after the move.
    caveWin->transform().SetPosition({transform().position().x + kExitAhead, door.y});
    caveWin->SetActive(true);
  }
  if (UIGameScreenManager::current) UIGameScreenManager::current->ShowHUD();
}

// The chase has its own theme from the roar on (the level's music plays until then).
void HellHowlerBoss::PlayChaseMusic() {
  MusicManager* music = MusicManager::current;
  AudioClips* clips = AudioClips::current;
  // Without a manager or clips the current music simply plays on.
  if (!music || !clips) return;
  music->SetClip(clips->musicChase);
  music->SetMusic();
}

// ---- helpers ----

void HellHowlerBoss::PlayOnce(const std::string& name) {
  if (skeAnimGeneral && skeAnimGeneral->state() && !name.empty())
    skeAnimGeneral->state()->SetAnimation(0, name, false);
}

void HellHowlerBoss::Smoke(engine::Object* at) {
  PoolHellHowler* pools = PoolHellHowler::Instance();
  engine::Object* puff = pools && pools->smokeEffect ? pools->smokeEffect->GetPooledObject() : nullptr;
  if (!puff || !at) return;
  puff->transform().SetPosition(at->transform().position());
  puff->SetActive(true);
}

void HellHowlerBoss::ShakeCamera(int preset) {
  engine::CameraRig* rig = cam ? cam->GetComponent<engine::CameraRig>() : nullptr;
  if (rig) rig->Shake(preset);
}

void HellHowlerBoss::Show(engine::Object* o, bool shown) {
  // Showing an object that is already shown does nothing, which is why the smash effects are
  // hidden first to replay.
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void HellHowlerBoss::HideAttacks() {
  // Used at the start and at death, so it must list each attack object that could otherwise stay
  // on screen.
  for (engine::Object* o : {lazeT, lazeB, particleChargeShot, posEffSmash, posexpSmash}) Show(o, false);
}

const FieldTable<HellHowlerBoss>& HellHowlerBoss::Fields() {
  using H = HellHowlerBoss;
  // Entries with a written type name inherited members: a pointer to one has the base class's
  // type, so the field type cannot be deduced from it.
  static const auto table = FieldTable<H>()
                                .Add<float>("startHealth", &H::startHealth)
                                .Add<float>("speed", &H::speed)
                                .Add("xspeed", &H::xspeed)
                                .Add("timeRate", &H::timeRate)
                                .Add("xcheckBossskill1", &H::xcheckBossskill1)
                                .Add("xcheckBossskill2", &H::xcheckBossskill2)
                                .Add("xcheckBossskill3", &H::xcheckBossskill3)
                                .Add("posCheckStart", &H::posCheckStart)
                                .Add("posCamera", &H::posCamera)
                                .Add("caveWin", &H::caveWin)
                                .Add<bool>("stSpawCoin", &H::stSpawCoin)
                                .Add<int>("numberCoin", &H::numberCoin)
                                .Add<int>("nbPercent", &H::nbPercent);
  return table;
}

}  // namespace game
