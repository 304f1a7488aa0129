#pragma once
// A small battlefield for the weapon tests: the real progress store and data
// files, the game's physics layers, the projectile (and character) templates
// with their pools pre-warmed, a camera, a floor, and enemies that keep a log
// of every message they receive. A level session can spawn a real character
// on the floor.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"
#include "game/data/LoadDataManager.h"
#include "game/level/GameScreenManager.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/templates/PlayerTemplates.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

/// What an enemy of the tests heard: the message and its amount.
struct Heard {
  std::string message;
  float amount = 0;
};

/// Receives what the player's weapons send to enemies and writes it down.
/// With `refuseTarget` it answers "TargetNow" as an enemy off screen does.
class HitLog : public engine::Component {
 public:
  std::vector<Heard> heard;
  bool refuseTarget = false;

  HitLog() {
    Receive("TakeDamage", [this](const engine::MessageArg& a) { Note("TakeDamage", a); });
    Receive("TakeDamageBoss", [this](const engine::MessageArg& a) { Note("TakeDamageBoss", a); });
    Receive("TakeFreezing", [this](const engine::MessageArg& a) { Note("TakeFreezing", a); });
    Receive("TargetNow", [this](const engine::MessageArg& a) {
      Note("TargetNow", a);
      if (refuseTarget && game::PlayerShooting::current)
        game::PlayerShooting::current->object().SendMessage("FindNextTargetNow");
    });
  }
  /// How many times `message` arrived, and the amounts added up.
  int Count(const std::string& message) const {
    int n = 0;
    for (const Heard& h : heard) n += h.message == message;
    return n;
  }
  float Total(const std::string& message) const {
    float sum = 0;
    for (const Heard& h : heard)
      if (h.message == message) sum += h.amount;
    return sum;
  }

 private:
  void Note(const char* message, const engine::MessageArg& a) {
    heard.push_back({message, engine::MessageArgAs<float>(a)});
  }
};

class CombatTestBed : public ProgressTestBed {
 public:
  CombatTestBed() {
    engine::Runtime& rt = world.runtime();
    game::GameLayers::Apply(rt);
    // The data load of the boot: records, and the live gun stats from them.
    scene().CreateObject("Loader").AddComponent<game::LoadDataManager>();
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SourceAssets()), rt.log()));
    game::RegisterProjectileTemplates(rt, catalog);
    game::RegisterPlayerTemplates(rt, catalog);
    catalog.PrewarmPools(scene());
    engine::Object& eye = scene().CreateObject("Camera");
    eye.transform().SetPosition({0, 2});
    camera = &eye.AddComponent<engine::Camera>();
    floor = &Block("Floor", {0, -0.5f}, {200, 1}, "Ground", game::GameLayers::Ground);
  }

  engine::Scene& scene() { return world.scene(); }
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Of(scene()); }

  /// A static box (terrain, walls).
  engine::Object& Block(const char* name, engine::Vec2 at, engine::Vec2 size, const char* tag, int layer) {
    engine::Object& o = scene().CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>(size);
    return o;
  }

  /// An enemy hurt box (a trigger on the enemy layer) that logs what it hears.
  HitLog& Enemy(engine::Vec2 at, const char* tag = "Enemy", engine::Vec2 size = {0.8f, 1.6f}) {
    engine::Object& o = scene().CreateObject(std::string("Enemy ") + tag);
    o.SetTag(tag);
    o.SetLayer(game::GameLayers::Enemy);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return o.AddComponent<HitLog>();
  }

  /// A level session that spawns character `characterId` (1 Meii, 2 Gordon,
  /// 3 Sia) at `at`, carrying gun M and `rounds` rounds of S, F and C.
  game::GameScreenManager& Session(int characterId = 1, engine::Vec2 at = {-4, 0}, int rounds = 500) {
    game::GameContext::currentBulletGunS = game::GameContext::currentBulletGunF =
        game::GameContext::currentBulletGunC = rounds;
    store().SetInt(game::ProgressKeys::CurrentCharacterEquip, characterId);
    engine::Object& spawn = scene().CreateObject("Spawn");
    spawn.transform().SetPosition(at);
    using M = game::GameScreenManager;
    engine::Object& o = scene().Build("GameScreenManager", nullptr, [&](engine::Object& self) {
      auto& m = self.AddComponent<M>();
      const std::pair<M::CharacterID, const char*> characters[] = {
          {M::CharacterID::Meii, "Meii"}, {M::CharacterID::Gordon, "Gordon"}, {M::CharacterID::Sia, "Sia"}};
      for (const auto& [id, name] : characters) {
        M::Character c;
        c.charID = id;
        c.perfabCharacter = name;
        m.characters.push_back(c);
      }
      for (M::Guns g :
           {M::Guns::Gun_M, M::Guns::Gun_S, M::Guns::Gun_F, M::Guns::Gun_C, M::Guns::Gun_L, M::Guns::Gun_H}) {
        M::Gun gun;
        gun.gunID = g;
        m.ListGuns.push_back(gun);
      }
      m.positionSpawnCharacter = &spawn;
    });
    session = o.GetComponent<M>();
    world.Step(2);  // the character starts and lands
    return *session;
  }

  game::PlayerController& player() { return *session->playerController; }
  game::PlayerShooting& gun() { return *session->playerShooting; }

  /// Every warning and error logged so far, one per line.
  std::string Problems() const {
    std::string out;
    for (const engine::LogLine& line : const_cast<CombatTestBed*>(this)->world.log().Lines())
      if (line.level != engine::LogLevel::Info) out += line.text + "\n";
    return out;
  }

  /// The picture shown in the character's gun slot.
  const engine::Attachment* GunPicture() {
    engine::Skeleton* skeleton = gun().changeWeapons->skeletonRenderer->skeleton();
    return skeleton->slots()[static_cast<std::size_t>(skeleton->data().FindSlot("gun"))].picture;
  }

  /// Handed-out instances of a template of "ObjectPool".
  int Live(const char* templateName) { return scene().pools().CountSpawned("ObjectPool", templateName); }

  game::TemplateCatalog catalog;
  engine::Camera* camera = nullptr;
  engine::Object* floor = nullptr;
  game::GameScreenManager* session = nullptr;
};

}  // namespace testing_support
