/*
 * Assembles the cave king, the group of poolers it draws on, and the things those hand out:
 * saliva, warning marks, rocks and their debris. The falling rock is spread over several
 * templates: the king carries the spots to warn, each mark carries the drop point above itself,
 * and the rock and its burst are objects of their own. The king's skeleton must be made before its
 * bone children, which are given a reference to it. The saliva is not built from nothing but
 * adapts the existing "SalivaBullet" template.
 */
#include "game/templates/KingOfCaveTemplates.h"

#include <memory>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/base/GameLayers.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/KingOfCave.h"
#include "game/bosses/RockKing.h"
#include "game/bosses/RockWarningMark.h"
#include "game/bosses/SpawRockKing.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/enemies/SalivaBullet.h"
#include "game/enemies/VisibilityBox.h"
#include "game/projectiles/DestroyByTime.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/GroundBossTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using bossparts::BodyBox;
using bossparts::OnBone;
using engine::Object;
using engine::Vec2;
using templateparts::Child;
using Names = KingOfCaveTemplateNames;

namespace {

// The king stands about 6.5 tall and 5 wide; its rocks fall from this high above the warned spot.
constexpr Vec2 kBodySize{4.6f, 6.0f};
constexpr float kRockDropHeight = 9.0f;
// Where the four warned spots lie ahead of the king (it faces local -x).
constexpr float kWarningX[4] = {-4.0f, -6.8f, -9.6f, -12.4f};

// These names must match the skeleton data, so rename on both sides. The walk slot holds "rise",
// not a walk clip.
void NameKing(KingOfCave& k) {
  k.idleSpine = "idle", k.walkSpine = "rise", k.dieSpine = "die", k.enddie = "enddie";
  k.normalAttackSpine = "normalAttack", k.rageAttackSpine = "rageAttack", k.smashSpine = "smash";
  k.longAttackSpine = "longAttack";
  k.endStart = "endStart", k.startdie = "startdie";
  // The normal attack has two start names, the rage attack three, the smash and the long attack
  // one each; all four have a single end name.
  k.startNormalAttackSpine1 = "startNormalAttackSpine1",
  k.startNormalAttackSpine2 = "startNormalAttackSpine2";
  k.startRageAttackSpine1 = "startRageAttackSpine1", k.startRageAttackSpine2 = "startRageAttackSpine2";
  k.startRageAttackSpine3 = "startRageAttackSpine3", k.startSmashSpine = "startSmashSpine";
  k.endNormalAttackSpine = "endNormalAttackSpine", k.endRageAttackSpine = "endRageAttackSpine";
  k.endSmashSpine = "endSmashSpine", k.endLongAttackSpine = "endLongAttackSpine";
  k.startLongAttackSpine = "startLongAttackSpine";
}

void BuildKing(engine::Runtime& runtime, Object& root) {
  auto& k = root.AddComponent<KingOfCave>();
  NameKing(k);
  k.startHealth = 700;
  k.stSpawCoin = true;
  k.numberCoin = 8;
  root.SetLayer(GameLayers::Default);
  // The root's origin is at the feet: raised by half its height, the box covers y from 0 to 6.
  k.box = &templateparts::Trigger(root, kBodySize, {0, kBodySize.y / 2});
  // Grown to 8.6 by 8 around the same centre, it reaches 2 units past the body on either side and
  // 1 above and below, so it meets the view before the body does.
  root.AddComponent<VisibilityBox>(kBodySize + Vec2{4, 2}, Vec2{0, kBodySize.y / 2});
  // The last argument mirrors the drawing, because the king faces local -x at a positive scale.
  auto& skeleton = enemyparts::Skeleton(runtime, root, Names::kSkeleton, "default", "idle", true);
  skeleton.sortingLayer = DrawLayers::Boss;
  k.skeAnimGeneral = &skeleton;
  BossPresentation::Watch(root, k.healthEnemy, k.healthEnemyStart, k.die, "洞穴之王", "CAVE KING",
                          {0, kBodySize.y * 0.55f}, {kBodySize.x * 0.4f, kBodySize.y * 0.35f});
  // Its glowing head is where the aim goes; chest and fists take shots too.
  Object& aim = OnBone(root, skeleton, "TargetEnemy", "head");
  aim.SetLayer(GameLayers::Enemy);
  templateparts::Trigger(aim, {1.8f, 1.4f}, {});
  k.targetEnemy = &aim;
  BodyBox(root, skeleton, "head", {2.2f, 1.6f}, 15);
  BodyBox(root, skeleton, "torso", {3.6f, 3.4f}, 15);
  // The fists hurt more than head and torso, 20 against 15.
  BodyBox(root, skeleton, "fistNear", {1.3f, 1.3f}, 20);
  BodyBox(root, skeleton, "fistFar", {1.2f, 1.2f}, 20);
  k.posSkill1 = &OnBone(root, skeleton, "PosSkill1", "mouth");
  // The four children share one name, so only their order in the vector tells them apart: nearest
  // first, 2.8 units between neighbours.
  for (float x : kWarningX) k.posWarning.push_back(&Child(root, "PosWarning", {x, 0}));
  k.cam = &Child(root, "PosCinimatic", {-2.0f, 3.0f});
}

// ---- what the pool group hands out ----

std::shared_ptr<engine::ShapeGroup> Boulder() {
  return std::make_shared<engine::ShapeGroup>(
      engine::ShapeGroup::Record([](engine::DrawList& l, const engine::DrawPlacement& at) {
        ShapeArt::ShadedPolygon(l,
                                {{-0.55f, -0.3f},
                                 {-0.2f, -0.55f},
                                 {0.4f, -0.5f},
                                 {0.6f, -0.05f},
                                 {0.35f, 0.45f},
                                 {-0.25f, 0.55f},
                                 {-0.6f, 0.2f}},
                                Palette::caveRock, at);
        l.Line({-0.25f, 0.1f}, {0.15f, -0.15f}, 0.05f, Palette::Shade(Palette::caveRock, -0.4f), at);
      }));
}

void BuildRock(Object& root) {
  // On the default layer: it meets the ground, the player and the saliva that breaks it.
  root.SetLayer(GameLayers::Default);
  root.AddComponent<engine::SpriteRenderer>(Boulder()).sortingLayer = DrawLayers::Shots;
  // The outline's corners lie about 0.57 to 0.64 from the centre, so this circle stays just inside
  // them. Adjust both together.
  root.AddComponent<engine::CircleCollider>(0.55f).SetTrigger(true);
  root.AddComponent<RockKing>();
}

void BuildRockBreak(Object& root) {
  engine::EmitterDef d;
  d.looping = false;
  d.duration = 0.7f;
  // No steady stream: all 14 pieces come from the single burst at time 0, and maxParticles equals
  // that number so that none is dropped.
  d.rate = 0;
  d.bursts = {{0.0f, 14}};
  d.maxParticles = 14;
  d.lifetimeMin = 0.35f;
  d.lifetimeMax = 0.7f;
  d.speedMin = 1.5f;
  d.speedMax = 4.0f;
  d.spread = 180;
  d.direction = 90;
  d.sizeStart = 0.22f;
  d.sizeEnd = 0.06f;
  d.colorStart = Palette::Shade(Palette::caveRock, 0.2f);
  d.colorEnd = Palette::caveRock.WithAlpha(0);
  d.gravity = {0, -12};
  root.AddComponent<engine::ParticleEmitter>(d).sortingLayer = DrawLayers::Effects;
  auto& life = root.AddComponent<DestroyByTime>();
  // Slightly more than the longest particle life of 0.7, so the last pieces have faded before the
  // object goes.
  life.time = 0.8f;
  life.userSetActive = true;
}

void BuildWarning(Object& root) {
  // On the marker layer and tagged, so that a player's eye (the pilot's) finds it.
  root.SetLayer(GameLayers::Marker);
  root.SetTag("Warning");
  // Raised by half its height, so that it stands on the marked spot and covers y from 0 to 0.6.
  templateparts::Trigger(root, {1.6f, 0.6f}, {0, 0.3f});
  root.AddComponent<RockWarningMark>().sortingLayer = DrawLayers::Telegraph;
  // As a child of the mark, the drop point moves with it: a mark placed at y 2 has its rock start
  // at y 11.
  root.AddComponent<SpawRockKing>().posRock = &Child(root, "PosRock", {0, kRockDropHeight});
}

void BuildPoolGroup(Object& root) {
  auto& group = root.AddComponent<PoolKingOfCave>();
  group.salivaEffect = &MakePooler(root, "SalivaEffect", 6);
  group.salivaBullet = &MakePooler(root, Names::kSaliva, 8);
  // One for each entry of kWarningX; if spots are added there, raise this too.
  group.warningRock = &MakePooler(root, Names::kWarning, 4);
  group.rockKing = &MakePooler(root, Names::kRock, 6);
  group.rockBreak = &MakePooler(root, Names::kRockBreak, 6);
}

}  // namespace

void RegisterKingOfCaveTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  catalog.NeedSkeleton(Names::kSkeleton);
  engine::Templates& t = runtime.templates();
  // The builders keep this pointer and run later, so the runtime must outlive them.
  engine::Runtime* rt = &runtime;
  t.Register(Names::kKing, [rt](Object& o) { BuildKing(*rt, o); });
  t.Register(Names::kPool, [](Object& o) { BuildPoolGroup(o); });
  // The worms' big blob, tagged as saliva so that rocks break under it, and
  // heavier, so that its arc comes down inside the arena.
  t.Register(Names::kSaliva, [rt](Object& o) {
    // The changes below need the components that this call adds, so they come after it; if it
    // fails, the object is left without the tag.
    if (!rt->templates().BuildInto("SalivaBullet", o)) return;
    o.SetTag("Saliva");
    // The gravity is set both on the body and in SalivaBullet's own field; keep the two equal so
    // that they do not disagree about the arc.
    if (auto* rig = o.GetComponent<engine::Rigidbody>()) rig->SetGravityScale(1.0f);
    if (auto* saliva = o.GetComponent<SalivaBullet>()) saliva->graBullet = 1.0f;
  });
  t.Register(Names::kWarning, [](Object& o) { BuildWarning(o); });
  t.Register(Names::kRock, [](Object& o) { BuildRock(o); });
  t.Register(Names::kRockBreak, [](Object& o) { BuildRockBreak(o); });
}

}  // namespace game
