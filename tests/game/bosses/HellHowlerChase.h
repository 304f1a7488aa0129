#pragma once
// A small chase for the hell howler: the real progress store, physics layers,
// skeletons and templates, a camera with its rig, the scroll target (the
// camera anchor with the chase's scroll and the map's victory record), a long
// floor, the start point, a hidden exit door and a stand-in player whose hurt
// box writes down every hit and every throw.

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"
#include "game/bosses/BossStage.h"
#include "game/bosses/HellHowlerBoss.h"
#include "game/level/MapHowler.h"
#include "game/level/StateControl.h"
#include "game/progress/ProgressTestBed.h"
#include "game/stage/ChaseScroll.h"
#include "game/stage/MoveCamera.h"
#include "game/templates/BossTemplates.h"
#include "game/templates/HowlerTemplates.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

/// The player's hurt box of the chase: every "TakeDamage" and every "TakeKnockBack" target.
class ChaseHurtLog : public engine::Component {
 public:
  std::vector<int> hits;
  std::vector<float> throws;
  ChaseHurtLog() {
    Receive("TakeDamage",
            [this](const engine::MessageArg& a) { hits.push_back(engine::MessageArgAs<int>(a)); });
    Receive("TakeKnockBack",
            [this](const engine::MessageArg& a) { throws.push_back(engine::MessageArgAs<float>(a)); });
  }
};

class HellHowlerChase : public ProgressTestBed {
 public:
  static constexpr float kStartX = 6, kAnchorX = 12;

  HellHowlerChase() {
    engine::Runtime& rt = world.runtime();
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SourceAssets()), rt.log()));
    game::RegisterBossTemplates(rt, catalog);
    game::RegisterHowlerTemplates(rt, catalog);
    rt.templates().Register("Coin", [](engine::Object&) {});
    engine::Object& eye = scene().CreateObject("Camera");
    eye.transform().SetPosition({kAnchorX, 5});
    eye.AddComponent<engine::Camera>();
    rig = &eye.AddComponent<engine::CameraRig>();
    eye.AddComponent<engine::CameraCinematics>();
    eye.AddComponent<engine::CameraShake>();
    camera = &eye;
    Block("Floor", {100, -0.5f}, {400, 1});
    start = &scene().CreateObject("ChaseStart");
    start->transform().SetPosition({kStartX, 0});
    anchor = &scene().CreateObject("ChasePath");
    anchor->transform().SetPosition({kAnchorX, 5});
    scroll = &anchor->AddComponent<game::ChaseScroll>();
    scroll->endX = 200;
    run = &anchor->AddComponent<game::MoveCamera>();
    run->speed = scroll->speed;
    run->xIntro = 0;
    anchor->AddComponent<game::MapHowler>();
    scene().CreateObject("StateControl").AddComponent<game::StateControl>();
    door = &ExitDoorWithHud(scene());
    door->transform().SetPosition({60, 0});
    Player({18, 0});
  }

  engine::Scene& scene() { return world.scene(); }

  void Block(const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Object& o = scene().CreateObject(name);
    o.SetTag("Ground");
    o.SetLayer(game::GameLayers::Ground);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>(size);
  }

  /// The stand-in player: a root tagged "Player" with its hurt box child.
  void Player(engine::Vec2 at) {
    player = &scene().CreateObject("Player");
    player->SetTag("Player");
    player->transform().SetPosition(at);
    hurtBox = &scene().Build("HurtBox", player, [](engine::Object& o) {
      o.SetTag("HealPlayer");
      o.SetLayer(game::GameLayers::Player);
      o.AddComponent<engine::BoxCollider>(engine::Vec2{0.6f, 1.8f}, engine::Vec2{0, 0.9f}).SetTrigger(true);
      o.AddComponent<ChaseHurtLog>();
    });
  }
  ChaseHurtLog& hurt() { return *hurtBox->GetComponent<ChaseHurtLog>(); }

  /// The beast, behind the view, wired to the chase as a map wires it.
  game::HellHowlerBoss& Spawn(float x = -8) {
    engine::Object* o = scene().Instantiate(game::HowlerTemplateNames::kHellHowlerBoss, {x, 0});
    beast = o->GetComponent<game::HellHowlerBoss>();
    beast->posCheckStart = start;
    beast->posCamera = anchor;
    beast->caveWin = door;
    beast->skeAnimGeneral->state()->OnStart([this](const engine::TrackEntry& e) {
      if (e.animationName() != beast->walkSpine) played.push_back(e.animationName());
    });
    world.Step();
    return *beast;
  }
  /// Runs ticks until the roar is over and the chase is on.
  bool SkipIntro() {
    return world.StepUntil([&] { return beast->stStart; }, 60 * 40);
  }
  float CameraX() const { return camera->transform().position().x; }

  game::TemplateCatalog catalog;
  engine::Object* camera = nullptr;
  engine::CameraRig* rig = nullptr;
  engine::Object* start = nullptr;
  engine::Object* anchor = nullptr;
  game::ChaseScroll* scroll = nullptr;
  game::MoveCamera* run = nullptr;
  engine::Object* door = nullptr;
  engine::Object* player = nullptr;
  engine::Object* hurtBox = nullptr;
  game::HellHowlerBoss* beast = nullptr;
  /// Animations the beast started other than its run, in order.
  std::vector<std::string> played;
};

}  // namespace testing_support
