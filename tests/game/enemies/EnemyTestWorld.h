#pragma once
// A small level for enemy and pickup tests: the real progress store, the
// game's layers and enemy records, the skeleton files, the enemy, pickup and
// projectile templates with their pools, a camera, a flat ground, the level
// flow (StateControl) and the difficulty (HardLevel), and a stand-in player:
// a root tagged "Player" with a hurt box tagged "HealPlayer", both noting the
// messages they receive.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/base/EventDispatcher.h"
#include "game/base/GameLayers.h"
#include "game/data/SaveDataEnemy.h"
#include "game/enemies/Enemys.h"
#include "game/level/SpawEnemy.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"
#include "game/progress/HardLevel.h"
#include "game/progress/ProgressTestBed.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/PickupTemplates.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

/// Notes every message of the player's side of the damage contract.
class MessageNotes : public engine::Component {
 public:
  struct Note {
    std::string name;
    engine::MessageArg arg;
    double time;
  };
  std::vector<Note> notes;

  MessageNotes() {
    for (const char* name : {"TakeDamage", "TakeKnockBack", "FindNextTargetNow", "AddHealth"})
      Receive(name, [this, name](const engine::MessageArg& a) { notes.push_back({name, a, time().time()}); });
  }
  std::vector<Note> Of(const std::string& name) const {
    std::vector<Note> out;
    for (const Note& n : notes)
      if (n.name == name) out.push_back(n);
    return out;
  }
  std::vector<int> Damages() const {
    std::vector<int> out;
    for (const Note& n : Of("TakeDamage")) out.push_back(engine::MessageArgAs<int>(n.arg));
    return out;
  }
};

class EnemyTestWorld {
 public:
  ProgressTestBed bed;
  engine::Scene& scene;
  engine::Object* camera = nullptr;
  engine::Object* player = nullptr;
  engine::Object* hurtBox = nullptr;
  MessageNotes* playerNotes = nullptr;  ///< on the root: aim messages
  MessageNotes* hurtNotes = nullptr;    ///< on the hurt box: damage and knock-back
  game::StateControl* state = nullptr;

  EnemyTestWorld() : scene(bed.world.scene()) {
    game::EventDispatcher::Instance().Clear();
    game::StateControl::numberEnemyOnScenes = 0;
    engine::Runtime& rt = bed.world.runtime();
    rt.device().SetScreenSize(1920, 1080);
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE), rt.log()));
    game::RegisterProjectileTemplates(rt, catalog);
    game::RegisterEnemyTemplates(rt, catalog);
    game::RegisterPickupTemplates(rt, catalog);
    EXPECT_EQ(game::SaveDataEnemy::Load(bed.resources(), game::SaveDataEnemy::dataPath), "");

    camera = &scene.CreateObject("Main Camera");
    camera->transform().SetPosition({0, 3});
    camera->AddComponent<engine::Camera>().orthographicSize = 5;
    game::GameContext::sizeBoundCam = 5.0f * 16 / 9;

    scene.CreateObject("HardLevel").AddComponent<game::HardLevel>();
    state = &scene.CreateObject("StateControl").AddComponent<game::StateControl>();
    Block("Ground", {0, -1}, {400, 2}, game::GameLayers::Ground);

    player = &scene.CreateObject("Player");
    player->SetTag("Player");
    player->transform().SetPosition({-3, 0});
    playerNotes = &player->AddComponent<MessageNotes>();
    hurtBox = &scene.CreateObject("HurtBox", player);
    hurtBox->SetTag("HealPlayer");
    hurtBox->SetLayer(game::GameLayers::Player);
    hurtBox->AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 1.6f}, engine::Vec2{0, 0.8f})
        .SetTrigger(true);
    hurtNotes = &hurtBox->AddComponent<MessageNotes>();
    bed.world.Step();
  }
  /// Every test's level runs without a logged error (a missing template,
  /// skeleton or animation name shows up here).
  ~EnemyTestWorld() {
    for (const engine::LogLine& line : bed.world.log().Lines())
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "logged: " << line.text;
    game::EventDispatcher::Instance().Clear();
  }

  engine::Runtime& runtime() { return bed.world.runtime(); }
  void Step(int ticks = 1) { bed.world.Step(ticks); }
  void StepSeconds(double s) { bed.world.StepSeconds(s); }
  bool StepUntil(const std::function<bool()>& done, int maxTicks = 1200) {
    return bed.world.StepUntil(done, maxTicks);
  }
  double Now() { return runtime().time().time(); }

  /// A solid box (terrain, a wall) with a tag.
  engine::Object& Block(const char* tag, engine::Vec2 centre, engine::Vec2 size, int layer) {
    engine::Object& o = scene.CreateObject(tag);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(centre);
    o.AddComponent<engine::BoxCollider>(size);
    return o;
  }
  /// A trigger volume ("Abyss", "ActiveEnemy") on the marker layer.
  engine::Object& Volume(const char* tag, engine::Vec2 centre, engine::Vec2 size) {
    engine::Object& o = Block(tag, centre, size, game::GameLayers::Marker);
    o.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    return o;
  }

  /// One enemy from "EnemyPool" through a real spawner standing at `at`.
  template <class E>
  E& Spawn(game::SpawEnemy::EnemySpaw::NameEnemy kind, engine::Vec2 at, bool spawnerLeft = false,
           float percentHP = 1, bool canMove = true) {
    engine::Object& spawnerObject = scene.CreateObject("Spawner");
    spawnerObject.transform().SetPosition(at);
    auto& spawner = spawnerObject.AddComponent<game::SpawEnemy>();
    spawner.isLeft = spawnerLeft;
    std::vector<E*> before = scene.FindObjectsOfType<E>();
    spawner.SpawnEnemy(kind, percentHP, canMove);
    for (E* e : scene.FindObjectsOfType<E>())
      if (std::find(before.begin(), before.end(), e) == before.end()) return *e;
    ADD_FAILURE() << "nothing was spawned";
    return *before.front();
  }
  /// A data-driven enemy placed straight from its template (not by a spawner).
  template <class E>
  E& Place(const char* templateName, engine::Vec2 at) {
    engine::Object* o = scene.Instantiate(templateName, at);
    EXPECT_NE(o, nullptr) << templateName;
    return *o->GetComponent<E>();
  }

  int Handed(const char* pool, const char* templateName) const {
    return scene.pools().CountSpawned(pool, templateName);
  }

  /// Replaces (or adds) the record of `enemyID`, so a test can use round numbers.
  static void SetRecord(int enemyID, float health, int damage, int damageBullet, float speedBullet) {
    auto& list = game::SaveDataEnemy::enemyContainer.enemys;
    for (auto& r : list)
      if (r.EnemyID == enemyID) {
        r.HealthEnemy = health;
        r.DamageEnemy = damage;
        r.DamageBullet = damageBullet;
        r.SpeedBullet = speedBullet;
        return;
      }
    list.push_back({enemyID, "Test", health, 2, damage, damageBullet, speedBullet});
  }

 private:
  game::TemplateCatalog catalog;
};

}  // namespace testing_support
