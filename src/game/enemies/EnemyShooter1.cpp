/*
 * Walks a soldier towards the player, stops it at its rolled distance and aims its bursts. Each
 * unpaused frame steps through stages held in flags: the camera check sets needCheckDistance, the
 * distance check sets needFire, and the angle check then turns the soldier and calls the base's
 * Fire. Fire calls back into the pose methods here, which turn the angle into an animation and a
 * muzzle rotation. The base's character step runs last and calls CheckJump, so steering chosen
 * earlier in the frame is used at once.
 */
#include "game/enemies/EnemyShooter1.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/SpineAnimationEnemy.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"

namespace game {

void EnemyShooter1::Awake() {
  Enemys::Awake();
  curTransform = &transform();
  distanceAttack = runtime().random().Range(kMinDistanceAttack, kMaxDistanceAttack);
}

engine::Object* EnemyShooter1::FindPlayer() {
  if (!playerTranform) playerTranform = Player();
  return playerTranform.get();
}

void EnemyShooter1::Update() {
  if (isDie || isFreezing || GameContext::isPause) return;
  if (FindPlayer()) {
    // Once in stance the camera check rests; it resumes when the distance check drops needFire.
    if (isActive && !needFire) CheckPosCam();
    if (needCheckDistance) CheckDistancePlayer();
    // isFire is false during the rest after a burst, so the soldier neither re-aims nor shoots
    // then.
    if (isFire && needFire) CheckAnglePlayer();
  }
  // Runs without a player too, so gravity and landing still work.
  UpdateCharacter();
}

void EnemyShooter1::SetDirectionEnemy(bool isLeft) {
  faceIsLeft = isLeft;
  curDirection = isLeft ? Direction::Left : Direction::Right;
  FlipEnemy();
  if (spineAnimationEnemy) spineAnimationEnemy->SetAnimation(spineAnimationEnemy->runAnimation);
}

void EnemyShooter1::CheckDir() {
  engine::Object* player = FindPlayer();
  if (!player) return;
  curPositionPlayer = player->transform().position();
  float x = transform().position().x;
  // With equal x the soldier faces left and walks left, so the facing and the speed agree.
  faceIsLeft = x >= curPositionPlayer.x;
  curDirection = faceIsLeft ? Direction::Left : Direction::Right;
  normalizedHorizontalSpeed = x < curPositionPlayer.x ? 1.0f : -1.0f;
  // `direction` is the side last applied by FlipEnemy; comparing with it limits the flip to real
  // changes of side.
  if (direction != curDirection) FlipEnemy();
}

void EnemyShooter1::CheckPosCam() {
  CheckDir();
  const engine::Camera* cam = CameraManager::current ? CameraManager::current->mainCam : nullptr;
  // Without either camera the player's x stands in for the centre of the view.
  if (!cam) cam = engine::Camera::Main(scene());
  float camX = cam ? cam->transform().position().x : curPositionPlayer.x;
  float inner = GameContext::sizeBoundCam - 1;
  posXLeftInsideCam = camX - inner;
  posXRightInsideCam = camX + inner;
  float x = transform().position().x;
  // Only the edge behind the soldier counts. With the camera at x 10 and sizeBoundCam 9 the bounds
  // are 2 and 18: facing left it passes below 18, facing right above 2.
  needCheckDistance = (faceIsLeft && x < posXRightInsideCam) || (!faceIsLeft && x > posXLeftInsideCam);
}

void EnemyShooter1::CheckDistancePlayer() {
  // Refreshes the player's position and sets the speed towards them, which the out-of-range branch
  // relies on to keep walking.
  CheckDir();
  if (std::fabs(curPositionPlayer.x - transform().position().x) > distanceAttack) {
    needFire = false;
    if (spineAnimationEnemy) spineAnimationEnemy->SetAnimation(spineAnimationEnemy->runAnimation);
    return;
  }
  needFire = true;
  if (!controller() || !controller()->isGrounded()) return;  // airborne: keep running in
  // Must follow CheckDir, which has just set a walking speed.
  normalizedHorizontalSpeed = 0;
  // Between bursts the idle aim is kept up to date; while isFire is true, Fire chooses the pose
  // instead.
  if (!isFire) SetIdleFireAnimationFollowAngle(angle);
}

void EnemyShooter1::CheckAnglePlayer() {
  engine::Vec2 d = curPositionPlayer - transform().position();
  if (engine::Object* player = FindPlayer()) d = player->transform().position() - transform().position();
  angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
  // atan2 gives -180 to 180, while the sectors use 0 to 360: a player at offset (-3, -3) gives
  // -135, which becomes 225 and faces left.
  if (angle < 0) angle += 360;
  faceIsLeft = angle > 90 && angle < 270;
  curDirection = faceIsLeft ? Direction::Left : Direction::Right;
  if (direction != curDirection) FlipEnemy();
  Fire();
}

void EnemyShooter1::FlipEnemy() {
  direction = faceIsLeft ? Direction::Left : Direction::Right;
  // The wall probe must change sides with the body, or CheckJump would look behind the soldier.
  KeepOnFacingSide(posCheckWall);
  if (groupPosBullet) groupPosBullet->transform().SetLocalScale({faceIsLeft ? -1.0f : 1.0f, 1.0f});
  if (spineAnimationEnemy) spineAnimationEnemy->CheckFlip(faceIsLeft);
}

EnemyShooter1::Sector EnemyShooter1::ChooseSector(bool facingLeft, float a) const {
  // With deltaAngle 22.5 each sector spans 45 degrees: facing right, 50 lies in 22.5 to 67.5 and
  // gives Up45, while 10 matches none and falls through to Straight.
  const float d = deltaAngle;
  auto upTo = [&](float centre) { return a > centre - d && a <= centre + d; };   // upper bound included
  auto inside = [&](float centre) { return a > centre - d && a < centre + d; };  // both bounds open
  if (!facingLeft) {
    if (upTo(45)) return {Pose::Up45, 45};
    if (upTo(90)) return {Pose::Up90, 90};
    if (upTo(270)) return {Pose::Down270, 270};
    if (upTo(315)) return {Pose::Down315, 315};
    return {Pose::Straight, 0};
  }
  // Facing left the skeleton and the muzzle group are mirrored: the 45 and
  // 315 poses serve the 135 and 225 sectors.
  if (upTo(90)) return {Pose::Up90, 270};
  // FlipEnemy gives the muzzle group an x scale of -1, so its unrotated direction is left. Turning
  // that by 315 points it up and left, which is the wanted 135.
  if (inside(135)) return {Pose::Up45, 315};
  if (inside(180)) return {Pose::Straight, 0};
  if (inside(225)) return {Pose::Down315, 45};
  if (upTo(270)) return {Pose::Down270, 90};
  return {};
}

namespace {
const std::string& ShootName(const SpineAnimationEnemy& s, EnemyShooter1::Pose pose, bool idle) {
  using P = EnemyShooter1::Pose;
  switch (pose) {
    case P::Up45:
      return idle ? s.idleShootAnimation45 : s.shootAnimation45;
    case P::Up90:
      return idle ? s.idleShootAnimation90 : s.shootAnimation90;
    case P::Down315:
      return idle ? s.idleShootAnimation315 : s.shootAnimation315;
    case P::Down270:
      return idle ? s.idleShootAnimation270 : s.shootAnimation270;
    // Serves Straight; both callers drop None before they get here.
    default:
      return idle ? s.idleShootAnimation : s.shootAnimation;
  }
}
}  // namespace

void EnemyShooter1::SetFireAnimationFollowAngle(float a) {
  Sector sector = ChooseSector(faceIsLeft, a);
  // None keeps the previous animation and muzzle rotation.
  if (sector.pose == Pose::None) return;
  if (spineAnimationEnemy)
    spineAnimationEnemy->SetAnimation(ShootName(*spineAnimationEnemy, sector.pose, false), false);
  if (groupPosBullet) groupPosBullet->transform().SetLocalRotation(sector.muzzleZ);
}

// Changes the pose only; the muzzle group keeps its rotation until the next shot is aimed.
void EnemyShooter1::SetIdleFireAnimationFollowAngle(float a) {
  Sector sector = ChooseSector(faceIsLeft, a);
  if (sector.pose == Pose::None || !spineAnimationEnemy) return;
  spineAnimationEnemy->SetAnimation(ShootName(*spineAnimationEnemy, sector.pose, true));
}

void EnemyShooter1::CheckJump() {
  std::string tag = ProbeTag(posCheckWall, layerWall);
  if (tag == "CanJump") {
    if (controller() && controller()->isGrounded()) Jump();
  } else if (tag == "CanotJump") {
    CheckDir();
    // Has to come after CheckDir, which would otherwise send the soldier on past the marker.
    normalizedHorizontalSpeed = 0;
    needFire = true;
  }
}

void EnemyShooter1::OnTriggerEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("ActiveEnemy"))
    isActive = true;
  else if (other.object().CompareTag("Abyss"))
    Die();
}

void EnemyShooter1::OnBecameVisible() {
  isActive = true;
  isVisible = true;
}

void EnemyShooter1::SendMesengerToPlayer() { LevelPlayer::FindNextTargetNow(scene()); }

void EnemyShooter1::DeSpawEnemy() {
  // The soldier's own state is reset first, because the base call ends by destroying the object or
  // handing it to the pool.
  needFire = false;
  needCheckDistance = false;
  isActive = false;
  distanceAttack = runtime().random().Range(kMinDistanceAttack, kMaxDistanceAttack);
  Enemys::DeSpawEnemy();
}

void EnemyShooter1::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  Enemys::OnSpawned(info);
  SetDirectionEnemy(!info.isLeft);  // a spawner on the left sends its soldiers rightwards
  // A soldier spawned with canMove false waits until it becomes visible or touches an
  // "ActiveEnemy" trigger.
  isActive = info.canMove;
  if (!info.canMove) normalizedHorizontalSpeed = 0;
}

const FieldTable<EnemyShooter1>& EnemyShooter1::Fields() {
  // Built once on first use and shared by all soldiers.
  static const FieldTable<EnemyShooter1> table = [] {
    FieldTable<EnemyShooter1> t;
    AddMapFields(t).Add("distanceAttack", &EnemyShooter1::distanceAttack);
    return t;
  }();
  return table;
}

}  // namespace game
