#pragma once
// A small level for the player's tests: the real progress store and data
// files, the shipped skeletons, the game's layers, every template, a physics
// world with a floor, and helpers to put terrain, triggers and a character in
// it and to read the character's parts.

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/GameLayers.h"
#include "game/data/LoadDataManager.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/ProgressTestBed.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

class PlayerTestBed {
 public:
  /// Top of the floor, which spans x -50..50.
  static constexpr float kFloorTop = 0;

  PlayerTestBed() {
    engine::Runtime& rt = world().runtime();
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SourceAssets()), rt.log()));
    game::RegisterAllTemplates(rt, catalog);
    scene().CreateObject("Loader").AddComponent<game::LoadDataManager>();
    engine::PhysicsWorld::Of(scene());
    Solid("Floor", {-50, kFloorTop - 1}, {100, 1});
  }

  TestWorld& world() { return bed.world; }
  engine::Scene& scene() { return bed.world.scene(); }
  engine::Store& store() { return bed.store(); }

  /// A solid box of terrain from `min`, tagged and layered as ground.
  engine::Object& Solid(const char* name, engine::Vec2 min, engine::Vec2 size, const char* tag = "Ground") {
    engine::Object& o = scene().CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(game::GameLayers::Ground);
    o.transform().SetPosition(min + size / 2);
    o.AddComponent<engine::BoxCollider>(size);
    return o;
  }
  /// A trigger box from `min` on the markers' layer.
  engine::Object& Trigger(const char* name, const char* tag, engine::Vec2 min, engine::Vec2 size) {
    engine::Object& o = scene().CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(game::GameLayers::Marker);
    o.transform().SetPosition(min + size / 2);
    o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return o;
  }

  /// Creates the character `templateName` standing at x on the floor, settled.
  engine::Object& Spawn(const char* templateName = "Meii", float x = 0) {
    player = scene().Instantiate(templateName, {x, kFloorTop + 0.05f});
    world().StepUntil([this] { return grounded() && !movement().needUpdate; }, 120);
    return *player;
  }

  game::PlayerController& controller() { return *player->GetComponent<game::PlayerController>(); }
  game::PlayerMovement& movement() { return *player->GetComponent<game::PlayerMovement>(); }
  game::SpineAnimationPlayer& anim() { return *player->GetComponent<game::SpineAnimationPlayer>(); }
  game::HealPlayerManager& health() { return *player->GetComponentInChildren<game::HealPlayerManager>(true); }
  engine::Object& damageBox() { return health().object(); }
  engine::SkeletonAnimation& skeleton() { return *player->GetComponent<engine::SkeletonAnimation>(); }
  engine::CharacterMotor& motor() { return *player->GetComponent<engine::CharacterMotor>(); }
  bool grounded() { return motor().isGrounded(); }
  engine::Vec2 position() { return player->transform().position(); }
  /// The animation on the action track ("" when none).
  std::string action() {
    const engine::TrackEntry* e = skeleton().state()->GetCurrent(game::SpineAnimationPlayer::kActionTrack);
    return e ? e->animationName() : std::string();
  }
  int grenadesOut() { return scene().pools().CountSpawned("ObjectPool", "Grenade"); }

  /// Steps until the character stands on ground again.
  void Land() {
    world().StepUntil([this] { return grounded(); }, 600);
    world().Step();
  }

  ProgressTestBed bed;
  game::TemplateCatalog catalog;
  engine::Object* player = nullptr;
};

}  // namespace testing_support
