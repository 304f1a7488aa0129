/*
 * Describes how bombers and their bombs are put together and how many of each are pooled. The
 * register function stores a builder under each name, and the normal and hard forms share one
 * builder fed by a small table of differences. A bomber refers to its bomb by template name, so
 * that name has to match a registered one.
 */
#include "game/templates/BomberTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BomBomber.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/BoneTakeDamageEnemy.h"
#include "game/enemies/HeavyEnemyArt.h"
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

struct BomberLook {
  // Filled by position in the register function, so the order of these fields matters.
  const char* skin;
  float health;
  float xmove;
  float timeRate;
  int damage;
};

constexpr Vec2 kBodySize{0.9f, 1.8f};

void BuildBomber(engine::Runtime& runtime, Object& root, const BomberLook& look) {
  auto& b = root.AddComponent<Bomber>();
  enemyparts::NameGeneralAnimations(b);
  b.openshield = "openshield";
  b.shotSpine = "throw";
  b.startHealth = look.health;
  b.speed = 1.4f;
  b.xmove = look.xmove;
  b.timeRate = look.timeRate;
  // Damage 10 picks the normal bomb and 15 the hard one. The number only chooses the name here;
  // the bomb's own damage is set in its registration, so the two places need to change together.
  b.bom = look.damage > 10 ? "BomBomberHard" : "BomBomber";
  enemyparts::AddGeneralBody(runtime, root, b, {"enemies/bomber", look.skin, kBodySize, "idle"});
  // The shield stands in front (local -x) from the shins to the helmet; shots
  // that meet it reach the bomber through it, which decides what gets through.
  Object& shield = Child(root, "Shield", {-0.62f, 0.95f});
  shield.SetTag("Enemy");
  Trigger(shield, {0.3f, 1.6f}, {});
  // Points hits on the shield at the root object, which holds the Bomber.
  shield.AddComponent<BoneTakeDamageEnemy>().parentObj = &root;
  b.shield = &shield;
  // The bomb leaves from above the raised throwing hand.
  b.posBom = &Child(root, "PosBom", {0.2f, 2.1f});
}

void BuildBomb(Object& root, int damage) {
  root.SetLayer(GameLayers::EnemyBullet);
  enemyparts::Sprite(root, HeavyEnemyArt::Bomb(0.18f), 30);
  Trigger(root, {0.36f, 0.36f}, {});
  root.AddComponent<VisibilityBox>(Vec2{0.6f, 0.6f}, Vec2{});
  root.AddComponent<BomBomber>().damage = damage;
}

}  // namespace

void RegisterBomberTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  // The builders keep this pointer and use it when a bomber is built, so the runtime has to
  // outlive them.
  engine::Runtime* rt = &runtime;
  t.Register("Bomber", [rt](Object& o) { BuildBomber(*rt, o, {"bomber", 40, 3, 2, 10}); });
  t.Register("BomberHard", [rt](Object& o) { BuildBomber(*rt, o, {"bomberHard", 70, 4, 1.6f, 15}); });
  t.Register("BomBomber", [](Object& o) { BuildBomb(o, 10); });
  t.Register("BomBomberHard", [](Object& o) { BuildBomb(o, 15); });

  catalog.Pool("EnemyPool", "Bomber", 3);
  catalog.Pool("EnemyPool", "BomberHard", 2);
  catalog.Pool("BulletEnemyPool", "BomBomber", 6);
  catalog.Pool("BulletEnemyPool", "BomBomberHard", 4);
}

}  // namespace game
