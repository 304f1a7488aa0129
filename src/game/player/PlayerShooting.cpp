/*
 * Carries one pull of the trigger from an aim angle to projectiles in the scene. Fire settles the
 * facing first, then the pose and the rotation of the origin group, and only then calls the gun's
 * spawn method, which reads start point and direction from those turned origins. LayFire skips the
 * aiming and shoots from the origins as they stand. The gun in hand comes from
 * GameContext::currentGun. Guns other than the flame share one gate, so nextFire also holds across
 * a change of gun, while the flame is a single object lit by firing and put out by DisableFire.
 */
#include "game/player/PlayerShooting.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Random.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"
#include "game/base/GunID.h"
#include "game/home/AudioClips.h"
#include "game/level/GameScreenManager.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/HomingMissile.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/BoxBulletF.h"
#include "game/projectiles/BulletL.h"
#include "game/projectiles/BulletLPlus.h"
#include "game/projectiles/BulletM.h"
#include "game/projectiles/CombatFx.h"

namespace game {

namespace {
/// How far behind the bullet origin the muzzle flash sits.
constexpr float kFlashBehind = 0.45f;
/// The spread markers used by S (the middle three) and S plus (all five).
constexpr int kSFirst = 1, kSLast = 3, kSPlusFirst = 0, kSPlusLast = 4;
}  // namespace

// Tests sector centres 15 degrees apart, each reaching d to both sides, and the first match wins.
// Facing right, 20 lies in 7.5 to 22.5 and gives pose 15 with t[0]. Facing left, 135 matches at k
// = 3 and gives pose 45 with -t[2], that is -45. The default d of 7.5 makes neighbouring sectors
// touch; a smaller one would open gaps between them.
PlayerShooting::AimChoice PlayerShooting::ChooseAim(float angle, bool faceIsLeft,
                                                    const PosSpawBullet::Table& t, float d) {
  float a = engine::WrapAngle360(angle);
  // Upper sectors are open below and closed above, lower ones the reverse:
  // each boundary belongs to the sector nearer the horizontal.
  auto upper = [&](float centre) { return a > centre - d && a <= centre + d; };
  auto lower = [&](float centre) { return a >= centre - d && a < centre + d; };
  if (!faceIsLeft) {
    for (int k = 0; k < 6; ++k)
      if (upper(15.0f * (k + 1))) return {true, 15 * (k + 1), t[k]};
    for (int j = 0; j < 6; ++j)
      if (lower(345.0f - 15.0f * j)) return {true, 345 - 15 * j, t[6 + j]};
    // Whatever is left counts as level fire; with the default d that takes in 352.5 through 0 to
    // 7.5.
    return {true, 0, 0};
  }
  // Facing left the group is mirrored: a rotation of -r points at 180 - r.
  for (int k = 0; k < 6; ++k)
    if (upper(90.0f + 15.0f * k)) return {true, 90 - 15 * k, -t[5 - k]};
  // Tested before the lower sectors, so 187.5, which this one and the sector at 195 both accept,
  // counts as level.
  if (upper(180)) return {true, 0, 0};
  for (int j = 0; j < 6; ++j)
    if (lower(195.0f + 15.0f * j)) return {true, 345 - 15 * j, -t[6 + j]};
  return {};
}

PlayerShooting::PlayerShooting() {
  // Invoke in DisableFire names the method by this string, so the two spellings must stay the
  // same.
  DeclareMethod("HideBulletF", [this] { HideBulletF(); });
}

void PlayerShooting::Awake() {
  if (!spineAnimationPlayer) spineAnimationPlayer = GetComponent<SpineAnimationPlayer>();
  if (!playerMovement) playerMovement = GetComponent<PlayerMovement>();
  if (!changeWeapons) changeWeapons = GetComponent<ChangeWeapons>();
  if (!playerController) playerController = GetComponent<PlayerController>();
  if (!_controller) _controller = GetComponent<engine::CharacterMotor>();
  if (objBulletF) {
    if (!bulletF) bulletF = objBulletF->GetComponent<BoxBulletF>();
    if (!particleFlame) particleFlame = objBulletF->GetComponent<engine::ParticleEmitter>();
    // The embers are taken to be the flame's first child, so an object added ahead of them would
    // be picked up instead unless objFireEmbers is already set.
    if (!objFireEmbers && !objBulletF->children().empty()) objFireEmbers = objBulletF->children().front();
    if (objFireEmbers && !particleFireEmbers)
      particleFireEmbers = objFireEmbers->GetComponent<engine::ParticleEmitter>();
  }
  // SetPositionBullet later moves the flash; SetDefaulPosBullet puts it back from this copy.
  if (effectSpawBullet) positionEffectSpawBullet = effectSpawBullet->transform().localPosition();
}

void PlayerShooting::Start() {
  current = this;
  if (!gameScreenManager) gameScreenManager = GameScreenManager::current;
}

void PlayerShooting::OnDestroy() {
  // A newer player may already have registered itself, and its entry must survive the end of the
  // old one.
  if (current == this) current = nullptr;
}

bool PlayerShooting::faceIsLeft() const { return playerMovement && playerMovement->faceIsLeft; }

// Without a motor the player counts as grounded, so poses, the flash and prone fire still work.
bool PlayerShooting::isGrounded() const { return !_controller || _controller->isGrounded(); }

// ---- aiming ----

void PlayerShooting::Fire(float angle) {
  // The flip must come before the pose, because ChooseAim mirrors by the current facing: an aim of
  // 135 judged while still facing right would fall through to level.
  CheckFlipPlayer(angle);
  SetAnimFireForGun(angle);
  CheckGunSpawBullet();
}

void PlayerShooting::CheckFlipPlayer(float angle) {
  // Brings input from -180 to 180 into 0 to 360, so -120 becomes 240 and counts as left. Exactly
  // 90 and 270 count as right.
  if (angle < 0) angle += 360;
  bool aimsLeft = angle > 90 && angle < 270;
  if (aimsLeft == faceIsLeft()) return;
  SetDirectionPosSpawBullet(aimsLeft);
  if (spineAnimationPlayer)
    spineAnimationPlayer->SetFlipX(aimsLeft);
  else if (playerMovement)
    playerMovement->faceIsLeft = aimsLeft;
}

void PlayerShooting::SetDirectionPosSpawBullet(bool left) {
  if (!groupPosBullet) return;
  // Mirroring the parent flips every origin under it at once. The scale is replaced by 1 or -1, so
  // a group of another size would lose it at its first turn.
  engine::Transform& t = groupPosBullet->transform();
  if (left && t.localScale().x > 0)
    t.SetLocalScale({-1, 1});
  else if (!left && t.localScale().x < 0)
    t.SetLocalScale({1, 1});
}

void PlayerShooting::SetAnglePosSpawBullet(float zAngle) {
  if (groupPosBullet) groupPosBullet->transform().SetLocalRotation(zAngle);
}

void PlayerShooting::SetAnimFireForGun(float angle) {
  // The tables hold the same rotations, so what differs between the guns is that GUN_F alone takes
  // the flame poses. A gun not named here keeps the last pose and rotation.
  switch (GameContext::currentGun) {
    case GUN_F:
      return SetAnimFireGunFlame(angle, PosSpawBullet::posGunF);
    case GUN_S:
    case GUN_S_Plus:
      return SetAnimFire(angle, PosSpawBullet::posGunS);
    case GUN_F_Plus:
      return SetAnimFire(angle, PosSpawBullet::posGunFPlus);
    case GUN_C:
    case GUN_C_PLUS:
      return SetAnimFire(angle, PosSpawBullet::posGunC);
    case GUN_L:
      return SetAnimFire(angle, PosSpawBullet::posGunL);
    case GUN_L_Plus:
      return SetAnimFire(angle, PosSpawBullet::posGunLPlus);
    case GUN_M:
    case GUN_H:
    case GUN_H_Plus:
      return SetAnimFire(angle, PosSpawBullet::posGunM);
    default:
      return;
  }
}

void PlayerShooting::SetAnimFire(float angle, const PosSpawBullet::Table& table) {
  AimChoice aim = ChooseAim(angle, faceIsLeft(), table, deltaAngle);
  if (!aim.changed) return;
  ApplyPose(aim.pose, false);
  // Turns the origins even when no pose was played, as in the air or without a skeleton, so the
  // shots still follow the aim.
  SetAnglePosSpawBullet(aim.rotation);
}

void PlayerShooting::SetAnimFireGunFlame(float angle, const PosSpawBullet::Table& table) {
  AimChoice aim = ChooseAim(angle, faceIsLeft(), table, deltaAngle);
  if (!aim.changed) return;
  ApplyPose(aim.pose, true);
  SetAnglePosSpawBullet(aim.rotation);
}

void PlayerShooting::ApplyPose(int pose, bool flame) {
  if (!spineAnimationPlayer) return;
  SpineAnimationPlayer& a = *spineAnimationPlayer;
  struct Pair {
    int pose;
    const std::string* normal;
    const std::string* flame;
  };
  // Pointers keep the 26 strings from being copied on each call. A pose number missing from this
  // list would play nothing.
  const Pair poses[] = {
      {0, &a.fireAnimation0, &a.fireAnimation0Flame},
      {15, &a.fireAnimation15, &a.fireAnimation15Flame},
      {30, &a.fireAnimation30, &a.fireAnimation30Flame},
      {45, &a.fireAnimation45, &a.fireAnimation45Flame},
      {60, &a.fireAnimation60, &a.fireAnimation60Flame},
      {75, &a.fireAnimation75, &a.fireAnimation75Flame},
      {90, &a.fireAnimation90, &a.fireAnimation90Flame},
      {270, &a.fireAnimation270, &a.fireAnimation270Flame},
      {285, &a.fireAnimation285, &a.fireAnimation285Flame},
      {300, &a.fireAnimation300, &a.fireAnimation300Flame},
      {315, &a.fireAnimation315, &a.fireAnimation315Flame},
      {330, &a.fireAnimation330, &a.fireAnimation330Flame},
      {345, &a.fireAnimation345, &a.fireAnimation345Flame},
  };
  for (const Pair& p : poses)
    if (p.pose == pose) return SetAnimation(flame ? *p.flame : *p.normal);
}

void PlayerShooting::SetAnimation(const std::string& name) {
  // Keeps an aim pose from replacing the jump animation in the air.
  if (spineAnimationPlayer && isGrounded()) spineAnimationPlayer->SetAnimation(name);
}

// ---- shots ----

void PlayerShooting::CheckGunSpawBullet() {
  // The flame guns share one object and skip the rate gate, because SpawBulletF only corrects the
  // side of a flame that already burns.
  switch (GameContext::currentGun) {
    case GUN_M:
      return SpawBulletM();
    case GUN_S:
      return SpawBulletS();
    case GUN_S_Plus:
      return SpawBulletSPlus();
    case GUN_F:
    case GUN_F_Plus:
      return SpawBulletF();
    case GUN_C:
      return SpawRocket();
    case GUN_L:
      return SpawBulletL();
    case GUN_L_Plus:
      return SpawBulletLPlus();
    case GUN_H:
      return SpawBulletH();
    case GUN_H_Plus:
      return SpawBulletHPlus();
    case GUN_C_PLUS:
      return SpawRocketPlus();
    default:
      return;
  }
}

bool PlayerShooting::PassFireGate() {
  // The clock advances in whole ticks, so a rate of 0.2 s lands exactly on the
  // twelfth tick but for rounding (of the float rate and of the summed ticks):
  // a time within a sliver of a tick of the gate counts as reaching it, so that
  // the shots keep an even pace instead of slipping a tick now and then.
  constexpr double kRoundingSlack = 1e-6;
  double now = time().time();
  if (!(now > nextFire - kRoundingSlack)) return false;
  // Counted from this shot and not from the old gate, so time spent without firing is not saved up
  // as extra shots. A shot at 10 s with a rate of 0.2 refuses further calls until 10.2 s.
  nextFire = now + fireRate;
  return true;
}

void PlayerShooting::AfterShot() {
  CombatFx::ShakeShot();
  if (isGrounded() && effectSpawBullet && !effectSpawBullet->activeSelf()) effectSpawBullet->SetActive(true);
}

void PlayerShooting::UseAmmo(int n) {
  // Start may have run before the manager existed, so it is looked up again. Without one the shot
  // still goes out and nothing is counted.
  if (!gameScreenManager) gameScreenManager = GameScreenManager::current;
  if (gameScreenManager) gameScreenManager->MinusBullet(n);
}

void PlayerShooting::SpawStraight(const char* templateName, engine::Vec2 start, float rotation) {
  engine::Object* shot = GameUtil::objectPoolSpawn(scene(), templateName, start, rotation);
  if (!shot) return;
  if (auto* bullet = shot->GetComponent<BulletM>()) {
    bullet->startPosiotion = start;
    CheckMoveBulletM(*bullet);
  }
}

void PlayerShooting::CheckMoveBulletM(BulletM& bullet) { bullet.SetFlipBullet(faceIsLeft()); }

engine::Vec2 PlayerShooting::getRandomPositionBetweenTwoPoint() {
  if (!e1 || !e2) return ranPos = posBullet ? posBullet->transform().position() : transform().position();
  float t = runtime().random().Value();
  // World positions are blended, so the segment tilts with the aim. With ends at 0.05 and -0.05
  // and t = 0.25 the bullet leaves at 0.025.
  ranPos = engine::Vec2::Lerp(e1->transform().position(), e2->transform().position(), t);
  return ranPos;
}

void PlayerShooting::SpawBulletM() {
  // The null test stands before the gate, since a call that cannot fire must not use up the
  // interval. The other gated methods below keep the same order.
  if (!posBullet || !PassFireGate()) return;
  AfterShot();
  SpawStraight("Bullet M", getRandomPositionBetweenTwoPoint(), posBullet->transform().rotation());
  CombatFx::PlaySound(&AudioClips::gunM);
}

void PlayerShooting::SpawBulletH() {
  if (!posBullet || !PassFireGate()) return;
  AfterShot();
  SpawStraight("Bullet H", getRandomPositionBetweenTwoPoint(), posBullet->transform().rotation());
  CombatFx::PlaySound(&AudioClips::gunH);
}

void PlayerShooting::SpawBulletHPlus() {
  if (!posBullet || !PassFireGate()) return;
  AfterShot();
  SpawStraight("Bullet H Plus", getRandomPositionBetweenTwoPoint(), posBullet->transform().rotation());
  CombatFx::PlaySound(&AudioClips::gunH);
}

void PlayerShooting::SpawSpread(const char* templateName, int first, int last, int ammo) {
  // The parameter last is an index, so S needs at least four markers and S plus five. The gate is
  // passed once for the whole fan, not once per bullet.
  if (static_cast<int>(arrPosBulletS.size()) <= last || !PassFireGate()) return;
  AfterShot();
  for (int i = first; i <= last; ++i) {
    engine::Transform& marker = arrPosBulletS[static_cast<std::size_t>(i)]->transform();
    SpawStraight(templateName, marker.position(), marker.rotation());
  }
  UseAmmo(ammo);
  CombatFx::PlaySound(&AudioClips::gunS);
}

// Ammunition equals the number of markers used: 3 - 1 + 1 = 3 here, and 4 - 0 + 1 = 5 for S plus.
void PlayerShooting::SpawBulletS() { SpawSpread("Bullet S", kSFirst, kSLast, kSLast - kSFirst + 1); }

void PlayerShooting::SpawBulletSPlus() {
  SpawSpread("Bullet S Plus", kSPlusFirst, kSPlusLast, kSPlusLast - kSPlusFirst + 1);
}

void PlayerShooting::SpawLaser(const char* templateName) {
  if (!posBullet || !PassFireGate()) return;
  AfterShot();
  engine::Transform& origin = posBullet->transform();
  engine::Object* shot =
      GameUtil::objectPoolSpawn(scene(), templateName, origin.position(), origin.rotation());
  if (shot) {
    bool left = faceIsLeft();
    if (auto* plus = shot->GetComponent<BulletLPlus>()) {
      plus->SetFlipBullet(left);
      plus->isLeft = left;
    } else if (auto* bolt = shot->GetComponent<BulletL>()) {
      bolt->SetFlipBullet(left);
    }
  }
  CombatFx::PlaySound(&AudioClips::gunL);
}

void PlayerShooting::SpawBulletL() { SpawLaser("Bullet L"); }

void PlayerShooting::SpawBulletLPlus() { SpawLaser("Bullet L Plus"); }

namespace {
// The launch settings every missile shares: facing, picture side, direction.
void AimMissile(engine::Object& shot, HomingMissile& missile, bool left) {
  missile.isLeft = left;
  shot.transform().SetLocalScale({left ? -1.0f : 1.0f, 1});
  // The move vector is level whatever the aim; the tilt is carried by the rotation given at the
  // spawn.
  missile.vectorMove = left ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
}
}  // namespace

void PlayerShooting::SpawMissile(const char* templateName, bool plus) {
  if (!posBullet || !PassFireGate()) return;
  AfterShot();
  engine::Transform& origin = posBullet->transform();
  engine::Object* shot =
      GameUtil::objectPoolSpawn(scene(), templateName, origin.position(), origin.rotation());
  if (shot)
    if (auto* missile = shot->GetComponent<HomingMissile>()) {
      AimMissile(*shot, *missile, faceIsLeft());
      // With no controller the missile gets an empty reference and not a target left from an
      // earlier flight.
      missile->target = playerController ? playerController->currentTarget : engine::ObjectRef{};
      missile->SetDelayDisableFollowTarget();
      missile->isSmallMissile = false;
      missile->isTakeDame = false;
      missile->gunCUnlocked = plus;
    }
  UseAmmo(1);
  CombatFx::PlaySound(&AudioClips::gunC);
}

void PlayerShooting::SpawRocket() { SpawMissile("Bullet C", false); }

void PlayerShooting::SpawRocketPlus() { SpawMissile("Bullet C Plus", true); }

// With the origin at 90 degrees the tilt is sin(45 degrees), about 0.71, so a deltaPosZ of 10
// spawns at 10.71. The target is a random one, not the controller's current target.
void PlayerShooting::SpawnSmallRocket(engine::Object& marker, float deltaPosZ) {
  // The origin's turn enters as the z of its rotation quaternion read as
  // degrees: sin(half the angle), a tilt of at most one degree.
  float tilt = posBullet ? std::sin(posBullet->transform().rotation() * engine::kDegToRad * 0.5f) : 0.0f;
  engine::Object* shot =
      GameUtil::objectPoolSpawn(scene(), "SmallMissile", marker.transform().position(), deltaPosZ + tilt);
  CombatFx::ShakeShot();
  if (shot)
    if (auto* missile = shot->GetComponent<HomingMissile>()) {
      missile->gunCUnlocked = false;
      AimMissile(*shot, *missile, faceIsLeft());
      missile->SetMoveSmallMisile();
      missile->FindRandomTarget();
      missile->SetDelayDisableFollowTarget();
    }
  CombatFx::PlaySound(&AudioClips::gunC);
}

// ---- the flame ----

void PlayerShooting::SpawBulletF() {
  if (!objBulletF) return;
  bool left = faceIsLeft();
  engine::Transform& flame = objBulletF->transform();
  engine::Vec2 p = flame.localPosition();
  // The x is flipped only when its sign disagrees with the facing, so repeated calls do not swing
  // it back and forth: 1.45 becomes -1.45 on turning left and then stays.
  if ((!left && p.x < 0) || (left && p.x > 0)) flame.SetLocalPosition({-p.x, p.y});
  // The flame is not under the mirrored origins: it is turned to the facing side itself.
  flame.SetLocalScale({left ? -1.0f : 1.0f, 1});
  // The side is corrected above this return, so a burning flame still follows a turn. During the
  // tail after DisableFire the object is active too, so it lights again only once HideBulletF has
  // run.
  if (objBulletF->activeSelf()) return;
  if (particleFlame && !particleFlame->def.looping) {
    particleFlame->def.looping = true;
    if (particleFireEmbers) particleFireEmbers->def.looping = true;
  }
  objBulletF->SetActive(true);
}

void PlayerShooting::DisableFire() {
  // The object stays active for kFlameTail with looping off, so that the last particles can die
  // out; isDisable marks this stretch until HideBulletF clears it.
  if (GameContext::currentGun == GUN_F && objBulletF && objBulletF->activeSelf()) {
    if (particleFlame) particleFlame->def.looping = false;
    if (particleFireEmbers) particleFireEmbers->def.looping = false;
    if (bulletF) bulletF->isDisable = true;
    Invoke("HideBulletF", kFlameTail);
  }
  GameContext::fireNow = false;
  DisableEffecSpawBullet();
}

void PlayerShooting::HideBulletF() {
  if (bulletF) bulletF->isDisable = false;
  if (objBulletF) objBulletF->SetActive(false);
}

void PlayerShooting::DisableEffecSpawBullet() {
  if (effectSpawBullet) effectSpawBullet->SetActive(false);
}

// ---- prone fire and origins ----

void PlayerShooting::LayFire() {
  if (!isGrounded()) return;
  if (GameContext::currentGun != GUN_F && effectSpawBullet && !effectSpawBullet->activeSelf())
    effectSpawBullet->SetActive(true);
  CheckGunSpawBullet();
}

void PlayerShooting::SetPositionBullet(engine::Vec2 p) {
  // Height goes to the group and reach to its children, so the group keeps turning and mirroring
  // about the body's centre line. For {1.6, 0.25} the group sits at y 0.25, the origins at x 1.6
  // and the flash at x 1.15.
  if (groupPosBullet) groupPosBullet->transform().SetLocalPosition({0, p.y});
  if (posBullet) posBullet->transform().SetLocalPosition({p.x, 0});
  if (posBulletS) posBulletS->transform().SetLocalPosition({p.x, 0});
  if (effectSpawBullet) effectSpawBullet->transform().SetLocalPosition({p.x - kFlashBehind, 0});
}

void PlayerShooting::SetLayPositionBulletForGun() {
  // The group may still be tilted from the last standing aim, and LayFire does not turn it, so it
  // is levelled first.
  SetAnglePosSpawBullet(0);
  switch (ChangeWeapons::FamilyOf(GameContext::currentGun)) {
    case ChangeWeapons::kM:
    case ChangeWeapons::kH:
      return SetPositionBullet(posBulletGunM);
    case ChangeWeapons::kS:
      return SetPositionBullet(posBulletGunS);
    case ChangeWeapons::kF:
      return SetPositionBullet(posBulletGunF);
    case ChangeWeapons::kC:
      return SetPositionBullet(posBulletGunC);
    case ChangeWeapons::kL:
      return SetPositionBullet(posBulletGunL);
    default:
      return;
  }
}

void PlayerShooting::SetDefaulPosBullet() {
  SetAnglePosSpawBullet(0);
  if (changeWeapons) changeWeapons->SetDefaulPosBullet();
  if (effectSpawBullet) effectSpawBullet->transform().SetLocalPosition(positionEffectSpawBullet);
}

void PlayerShooting::SetPosE1E2(int index) {
  // The index counts places in arrPosE1E2 and is not compared with the gun name kept in the entry.
  // One out of range leaves the segment as it was.
  if (index < 0 || index >= static_cast<int>(arrPosE1E2.size()) || !e1 || !e2) return;
  const PositionE1E2& entry = arrPosE1E2[static_cast<std::size_t>(index)];
  e1->transform().SetLocalPosition({e1->transform().localPosition().x, entry.posE1});
  e2->transform().SetLocalPosition({e2->transform().localPosition().x, entry.posE2});
}

void PlayerShooting::SetAnimationLayFire() {
  if (!spineAnimationPlayer) return;
  const std::string& pose = GameContext::currentGun == GUN_F ? spineAnimationPlayer->lieFireFlameAnimation
                                                             : spineAnimationPlayer->lieFireAnimation;
  spineAnimationPlayer->SetAnimation(pose, true);
}

void PlayerShooting::SetFireWhenLayIsFail() {
  if (playerController) playerController->SetFireWhenLayIsFail();
}

}  // namespace game
