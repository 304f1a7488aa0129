#include "game/templates/PickupTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/base/GameLayers.h"
#include "game/base/GameUtil.h"
#include "game/enemies/EnemyArt.h"
#include "game/pickups/DromeItem.h"
#include "game/pickups/ItemBullet.h"
#include "game/pickups/ItemCoin.h"
#include "game/pickups/ItemHealth.h"
#include "game/pickups/ItemSupport.h"
#include "game/pickups/MoveItemPower.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"
#include "game/templates/TrapTemplates.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

constexpr int kLayer = DrawLayers::Pickups;
constexpr const char* kCoinSkeleton = "pickups/coin";
constexpr const char* kAmmoCrateSkeleton = "pickups/ammo-crate";
constexpr const char* kDroneSkeleton = "pickups/drone";
constexpr const char* kSupportCrateSkeleton = "pickups/support-crate";

engine::SkeletonAnimation& Skeleton(engine::Runtime& runtime, Object& o, const char* name,
                                    const char* start) {
  auto& anim = o.AddComponent<engine::SkeletonAnimation>();
  anim.SetSkeletonData(templateparts::SkeletonData(o, name));
  if (!anim.valid()) runtime.log().Error(std::string("Pickup skeleton missing: ") + name);
  anim.startingAnimation = start;
  anim.sortingLayer = kLayer;
  anim.orderInLayer = 5;
  return anim;
}

// A body that falls and rests on the ground, with a solid shape for the
// ground and a trigger for the player's touch.
engine::Rigidbody& FallingBody(Object& o, Vec2 size, Vec2 offset, float mass) {
  o.SetLayer(GameLayers::Pickup);
  engine::BodyDef def;
  def.fixedRotation = true;
  def.mass = mass;
  auto& body = o.AddComponent<engine::Rigidbody>(def);
  auto& solid = o.AddComponent<engine::BoxCollider>(size, offset);
  solid.SetFriction(0.8f);
  Trigger(o, size + Vec2{0.2f, 0.2f}, offset);
  return body;
}

// A shootable pickup: tagged "Enemy" so that player shots hit it, with a
// child on the Enemy layer for the auto-aim (its "TargetNow" reaches the root).
void Shootable(Object& o, Vec2 size, Vec2 offset) {
  o.SetTag("Enemy");
  o.SetLayer(GameLayers::Pickup);
  Trigger(o, size, offset);
  Object& target = Child(o, "Target", offset);  // the aim points at its position
  target.SetLayer(GameLayers::Enemy);
  Trigger(target, size * 0.9f, {});
}

// ---- coins ----

void BuildCoin(engine::Runtime& runtime, Object& o, int xLeft, int xRight) {
  o.SetLayer(GameLayers::Pickup);
  engine::BodyDef def;
  def.fixedRotation = true;
  def.mass = 0.7f;  // so that the launch force throws it 5 to 8 units/s up
  auto& body = o.AddComponent<engine::Rigidbody>(def);
  auto& solid = o.AddComponent<engine::CircleCollider>(0.22f);
  solid.SetRestitution(0.35f);
  o.AddComponent<engine::CircleCollider>(0.4f).SetTrigger(true);
  auto& anim = Skeleton(runtime, o, kCoinSkeleton, "New State");
  auto& coin = o.AddComponent<ItemCoin>();
  // Worth 15: with half of the enemies dropping one, a Normal level pays a few
  // hundred coins with its rank bonus, what the upgrade prices are made for.
  coin.coinNumber = 15;
  coin._anim = &anim;
  coin.rig = &body;
  coin.maxXLeft = xLeft;
  coin.maxXRight = xRight;
}

// ---- health pack ----

std::shared_ptr<const engine::ShapeGroup> HealthPackArt() {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](engine::DrawList& l, const engine::DrawPlacement& at) {
        ShapeArt::ShadedBox(l, {-0.4f, 0.0f}, {0.8f, 0.6f}, Palette::text, at, 0.1f);
        l.Rect({-0.08f, 0.1f}, {0.16f, 0.4f}, Palette::health, at);
        l.Rect({-0.2f, 0.22f}, {0.4f, 0.16f}, Palette::health, at);
        ShapeArt::ShadedBox(l, {-0.16f, 0.6f}, {0.32f, 0.1f}, Palette::steel, at, 0.04f);
      }));
}

void BuildHealthPack(Object& o) {
  FallingBody(o, {0.8f, 0.7f}, {0, 0.35f}, 1.0f);
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(HealthPackArt());
  sprite.sortingLayer = kLayer;
  o.AddComponent<ItemHealth>().addHealth = 10;
}

// ---- ammunition crates ----

void BuildAmmoCrate(engine::Runtime& runtime, Object& o, int gunID, int rounds) {
  FallingBody(o, {0.9f, 0.62f}, {0, 0.31f}, 1.0f);
  Object& picture = Child(o, "Crate", {});
  auto& anim = Skeleton(runtime, picture, kAmmoCrateSkeleton, "idle");
  anim.initialSkin = ItemBullet::Letter(gunID);
  auto& crate = o.AddComponent<ItemBullet>();
  crate.bulletID = gunID;
  crate.numberBullet = rounds;
  crate.objChild = &picture;
  crate._anim = &anim;
}

// ---- the drone and the support crate ----

void BuildDrone(engine::Runtime& runtime, Object& o) {
  Shootable(o, {1.3f, 1.1f}, {0, -0.15f});
  Skeleton(runtime, o, kDroneSkeleton, "fly");
  o.AddComponent<MoveItemPower>();
  o.AddComponent<DromeItem>();
}

void BuildSupportCrate(engine::Runtime& runtime, Object& o) {
  Shootable(o, {1.5f, 1.5f}, {0, 0.75f});
  auto& anim = Skeleton(runtime, o, kSupportCrateSkeleton, "idle");
  auto& crate = o.AddComponent<ItemSupport>();
  crate.skeletonAnimation = &anim;
  Object& frame = Child(o, "HealthBG", {0, 2.1f});
  auto& frameSprite = frame.AddComponent<engine::SpriteRenderer>(EnemyArt::HealthFrame());
  frameSprite.sortingLayer = kLayer;
  frameSprite.orderInLayer = 10;
  Object& fill = Child(frame, "HealthBar", {-EnemyArt::kBarSize.x / 2, 0});
  auto& fillSprite = fill.AddComponent<engine::SpriteRenderer>(EnemyArt::HealthFill());
  fillSprite.sortingLayer = kLayer;
  fillSprite.orderInLayer = 11;
  frame.SetActive(false);
  crate.healthBG = &frame;
  crate.healthBar = &fill;
}

}  // namespace

void RegisterPickupTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  engine::Runtime* rt = &runtime;
  t.Register("Coin", [rt](Object& o) { BuildCoin(*rt, o, -60, 60); });
  t.Register("CoinLeft", [rt](Object& o) { BuildCoin(*rt, o, -60, -20); });
  t.Register("CoinRight", [rt](Object& o) { BuildCoin(*rt, o, 20, 60); });
  t.Register("ItemHealth", [](Object& o) { BuildHealthPack(o); });
  // Rounds per crate: about a third of each gun's base magazine.
  const struct {
    const char* name;
    int gunID, rounds;
  } kCrates[] = {{"ItemBulletS", 2, 50},
                 {"ItemBulletF", 4, 100},
                 {"ItemBulletC", 6, 10},
                 {"ItemBulletL", 7, 60},
                 {"ItemBulletH", 9, 150}};
  for (const auto& c : kCrates)
    t.Register(c.name, [rt, c](Object& o) { BuildAmmoCrate(*rt, o, c.gunID, c.rounds); });
  t.Register("DroneItem", [rt](Object& o) { BuildDrone(*rt, o); });
  t.Register("ItemSupport", [rt](Object& o) { BuildSupportCrate(*rt, o); });

  for (const char* skeleton : {kCoinSkeleton, kAmmoCrateSkeleton, kDroneSkeleton, kSupportCrateSkeleton})
    catalog.NeedSkeleton(skeleton);
  catalog.Pool("Coin", "Coin", 20);
  catalog.Pool("Coin", "CoinLeft", 6);
  catalog.Pool("Coin", "CoinRight", 6);
  // Power-ups come a few at a time: a couple of each waits ready, so that none is built mid-level.
  catalog.Pool(GameUtil::kPickupPool, "DroneItem", 2);
  catalog.Pool(GameUtil::kPickupPool, "ItemHealth", 2);
  for (const auto& c : kCrates) catalog.Pool(GameUtil::kPickupPool, c.name, 1);

  RegisterTrapTemplates(runtime, catalog);
}

}  // namespace game
