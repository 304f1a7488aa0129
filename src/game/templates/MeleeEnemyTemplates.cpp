/*
 * Builds the melee enemies piece by piece and registers each build as a named, pooled template. A
 * build adds the behaviour component to the root first and fills in its numbers and animation
 * names, because the shared part helpers and the hurt boxes read from it afterwards. The helpers
 * then hang body, skeleton and boxes below the root, and raw pointers to those children go back
 * into the behaviour. The registered lambdas hold a pointer to the runtime, so the runtime has to
 * outlive the templates.
 */
#include "game/templates/MeleeEnemyTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/AttackBoxEnemy.h"
#include "game/enemies/BersekerEnemy.h"
#include "game/enemies/BladeEnemy.h"
#include "game/enemies/BoxDameEnemyDeath.h"
#include "game/enemies/CheckPlayerFeral.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/Death.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/FeralGirl.h"
#include "game/enemies/SpineAnimEnemyDeath.h"
#include "game/enemies/VisibilityBox.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

// ---- the blade soldiers ----

struct BladeLook {
  // The registrations fill these four fields by position: {"blade", 25, 1.6f, 10} means health 25,
  // speed 1.6 and damage 10. Swapping the two floats here would still compile and exchange health
  // with speed.
  const char* skin;
  float health;
  float speed;
  int damage;
};

// Both blade soldiers come from this one build and share the skeleton "enemies/blade"; only the
// skin and the three numbers in the look differ.
void BuildBlade(engine::Runtime& runtime, Object& root, const BladeLook& look) {
  auto& b = root.AddComponent<BladeEnemy>();
  enemyparts::NameGeneralAnimations(b);
  b.attackSpine = "attack";
  b.startHealth = look.health;
  b.speed = look.speed;
  b.damageEnemyStart = look.damage;
  b.distance = 1.3f;
  enemyparts::AddGeneralBody(runtime, root, b, {"enemies/blade", look.skin, {0.8f, 1.85f}, "idle"})
      .object()
      .AddComponent<ActionAnimation>();
  // In front (local -x), from the knees to above the head: where the blade sweeps.
  Object& slash = enemyparts::Hurter(root, "Blade", {1.2f, 1.5f}, {-0.75f, 1.0f});
  // Unlike the berserker's box, this one is given no damageStart here; the soldier's damage is set
  // only on the BladeEnemy itself.
  slash.AddComponent<AttackBoxEnemy>();
  b.blade = &slash;
}

// ---- the berserker ----

void BuildBerserker(engine::Runtime& runtime, Object& root) {
  auto& b = root.AddComponent<BersekerEnemy>();
  enemyparts::NameGeneralAnimations(b);
  b.agrySpine = "angry";
  b.runSpine = "run";
  b.startHealth = 60;
  b.speed = -1.2f;  // facing left at a positive scale: patrols left first
  b.xSpeed = 3.5f;
  b.delayTime = 2;
  b.damageEnemyStart = 12;
  b.numberCoin = 2;
  b.stCanJump = false;  // its own probe turns it at walls
  enemyparts::AddGeneralBody(runtime, root, b, {"enemies/berserker", "", {1.1f, 2.1f}, "walk"})
      .object()
      .AddComponent<ActionAnimation>();
  Object& body = enemyparts::Hurter(root, "DamageObj", {1.3f, 1.9f}, {-0.1f, 1.0f});
  // Reads the damage from the behaviour, so damageEnemyStart has to be assigned before this line;
  // the box gets 12.
  body.AddComponent<AttackBoxEnemy>().damageStart = b.damageEnemyStart;
  b.damageObj = &body;
}

// ---- the feral girl ----

void BuildFeral(engine::Runtime& runtime, Object& root) {
  auto& f = root.AddComponent<FeralGirl>();
  enemyparts::NameGeneralAnimations(f);
  f.attackSpine = "attack";
  f.startHealth = 30;
  f.speed = 2.8f;
  f.distance = 1.1f;
  f.damageEnemyStart = 12;
  f.checkEndWayEnemy = false;  // her section does not wait for her
  enemyparts::AddGeneralBody(runtime, root, f, {"enemies/feral", "", {0.7f, 1.5f}, "idle"})
      .object()
      .AddComponent<ActionAnimation>();
  Object& claw = enemyparts::Hurter(root, "Hand", {1.0f, 1.0f}, {-0.65f, 0.8f});
  claw.AddComponent<AttackBoxEnemy>();
  f.hand = &claw;
  // She wakes once the player has come within a few steps of her.
  Object& wake = enemyparts::Hurter(root, "CheckPlayerFeral", {9.0f, 4.0f}, {0, 1.5f});
  // The volume is a child, so it is handed the root to know whom to wake. At 9 wide and centred on
  // her, it reaches 4.5 units to either side.
  wake.AddComponent<CheckPlayerFeral>().feral = &root;
}

// ---- the reaper ----

void NameReaperAnimations(SpineAnimEnemyDeath& glue) {
  // These strings are looked up by name, so they have to match the reaper's skeleton. "hurt"
  // appears twice, once as an animation and once as an event; the two are separate fields and can
  // change independently.
  glue.attackAnim1 = "attack1";
  glue.attackAnim2 = "attack2";
  glue.idleAnim = "idle";
  glue.hurtAnim = "hurt";
  glue.dieAnim = "die";
  glue.frezzeAnim = "freeze";
  glue.runAnim = "run";
  glue.jumpUpAnim = "jumpUp";
  glue.jumpDownAnim = "jumpDown";
  glue.eventHurt = "hurt";
  glue.eventAttack = "attack";
  glue.eventEndAttack = "endAttack";
  glue.eventEndSkill = "endSkill";
  glue.eventEndDie = "endDie";
}

// The reaper does not go through AddGeneralBody: body, aim target, skeleton, health bar and ice
// are made one by one here, and each is wired into Death by hand. A part left unwired stays
// unknown to the behaviour.
void BuildReaper(engine::Runtime& runtime, Object& root) {
  auto& d = root.AddComponent<Death>();
  d.enemyID = 2;
  d.distanceAttack = 2;
  d.layerWall = GameLayers::kTerrain;
  const Vec2 size{1.0f, 2.0f}, centre{0, 1.0f};
  d.myBox = &enemyparts::GroundBody(root, size, {1.2f, 0.6f});  // the view box holds the scythe
  // The aim target shares the body's centre but is a tenth smaller: 0.9 by 1.8 against 1 by 2.
  d.positionObj = &enemyparts::AimTarget(root, "PositionObj", centre, size * 0.9f);

  auto& anim = enemyparts::Skeleton(runtime, root, "enemies/reaper", "", "idle", false);
  // The animation glue sits on the object that carries the skeleton, which is why it is added
  // through anim.object().
  auto& glue = anim.object().AddComponent<SpineAnimEnemyDeath>();
  NameReaperAnimations(glue);
  d.spineAnim = &glue;

  // Measured from the body's height, so the bar follows a change of size: 2.0 + 0.45 puts it at
  // 2.45.
  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, size.y + 0.45f});
  d.healthBG = bar.frame;
  d.healBar = bar.fill;
  Object& ice = Child(root, "Freezing", {0, -0.05f});
  // Sized from the body as well, 1.4 by 2.2, and switched off until she is frozen.
  enemyparts::Sprite(ice, EnemyArt::IceBlock(size + Vec2{0.4f, 0.2f}), 12);
  ice.SetActive(false);
  d.objFreezing = &ice;

  // The reaper's front is local +x, the opposite of the blade soldiers, whose hurt boxes lie at
  // negative x.
  d.posCheckWall = &Child(root, "PosCheckWall", {0.9f, 0.9f});
  // The scythe's reach in front (kept on the facing side), shown only during a blow.
  Object& blow = enemyparts::Hurter(root, "BoxDamage", {1.8f, 1.8f}, {1.0f, 1.0f});
  d.damageEnemy = &blow.AddComponent<DamageEnemy>();
  d.boxDamage = &blow;
  // A second hurt box, around the body itself, with its own behaviour. Death keeps only the
  // component of this one, but both component and object of the scythe's box.
  Object& burn = enemyparts::Hurter(root, "BoxDame", {0.8f, 1.8f}, {0, 0.95f});
  d.boxDame = &burn.AddComponent<BoxDameEnemyDeath>();
}

}  // namespace

void RegisterMeleeEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  engine::Runtime* rt = &runtime;
  t.Register("BladeEnemy", [rt](Object& o) { BuildBlade(*rt, o, {"blade", 25, 1.6f, 10}); });
  t.Register("BladeEnemyHard", [rt](Object& o) { BuildBlade(*rt, o, {"bladeHard", 45, 2.0f, 15}); });
  t.Register("Berseker", [rt](Object& o) { BuildBerserker(*rt, o); });
  t.Register("FeralGirl", [rt](Object& o) { BuildFeral(*rt, o); });
  t.Register("Death", [rt](Object& o) { BuildReaper(*rt, o); });

  // Each name has to match a registration above letter for letter. Two of each are built in
  // advance, ten enemies in all.
  for (const char* name : {"BladeEnemy", "BladeEnemyHard", "Berseker", "FeralGirl", "Death"})
    catalog.Pool("EnemyPool", name, 2);
}

}  // namespace game
