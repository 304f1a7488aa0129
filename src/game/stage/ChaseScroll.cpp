#include "game/stage/ChaseScroll.h"

#include <algorithm>

#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"

namespace game {

namespace {
// Walls tall enough for any jump, as the level's own boundaries are.
constexpr float kWallHeight = 60, kWallLift = 20;
}  // namespace

void ChaseScroll::Awake() { current = this; }

void ChaseScroll::OnDestroy() {
  if (current == this) current = nullptr;
}

void ChaseScroll::Start() {
  camera_ = engine::Camera::Main(scene());
  if (!camera_) return;
  if (viewHalfHeight > 0) camera_->orthographicSize = viewHalfHeight;
  rig_ = camera_->object().GetComponent<engine::CameraRig>();
  if (rig_) {
    rig_->RemoveAllFollowTargets();
    rig_->AddFollowTarget(object());
    rig_->CenterOnTargets();
  }
  MakeEdges();
}

bool ChaseScroll::MakeEdges() {
  if (left_) return true;
  if (!camera_) camera_ = engine::Camera::Main(scene());
  if (!camera_) return false;
  // Named as the level's boundaries, which the player's movement stops at.
  for (auto [edge, name] : {std::pair{&left_, "BoundaryLeft"}, std::pair{&right_, "BoundaryRight"}}) {
    engine::Object& wall = scene().CreateObject(name, &camera_->object());
    wall.SetLayer(GameLayers::Marker);
    wall.AddComponent<engine::BoxCollider>(engine::Vec2{1, kWallHeight}, engine::Vec2{0, kWallLift})
        .SetTrigger(true);
    *edge = &wall;
  }
  PlaceEdges();
  return true;
}

engine::Object* ChaseScroll::LeftEdge() { return MakeEdges() ? left_ : nullptr; }

engine::Object* ChaseScroll::RightEdge() { return MakeEdges() ? right_ : nullptr; }

void ChaseScroll::PlaceEdges() {
  if (!camera_ || !left_) return;
  // The walls stand just outside the view (their half width beyond each edge).
  const float half = camera_->ViewHalfWidth() + 0.5f;
  left_->transform().SetLocalPosition({-half, 0});
  right_->transform().SetLocalPosition({half, 0});
}

void ChaseScroll::Update() {
  engine::Transform& t = transform();
  if (endX > 0 && t.position().x > endX) t.SetPosition({endX, t.position().y});
  if (handedBack_ || !rig_) return;
  if (!rig_->IsFollowing(object())) {
    // The camera was handed back: the view's edges no longer hold the player.
    handedBack_ = true;
    for (engine::Object* wall : {left_, right_})
      if (wall) wall->SetActive(false);
    return;
  }
  // The level session hands the camera to its character; during the chase it stays on the target.
  if (engine::Object* player = scene().FindWithTag("Player"); player && rig_->IsFollowing(*player))
    rig_->RemoveFollowTarget(*player);
  PlaceEdges();
  KeepPlayerInView();
}

void ChaseScroll::KeepPlayerInView() {
  engine::Object* player = scene().FindWithTag("Player");
  if (!player || !camera_ || !player->activeInHierarchy()) return;
  // A cinematic takes the view elsewhere for a moment; the chase's edges are where it will come back to.
  if (const engine::CameraCinematics* cinematics = rig_->cinematics(); cinematics && cinematics->isPlaying())
    return;
  const float centre = camera_->transform().position().x;
  const float half = camera_->ViewHalfWidth();
  const engine::Vec2 p = player->transform().position();
  const float x = std::clamp(p.x, centre - half + kEdgeInsetLeft, centre + half - kEdgeInsetRight);
  if (x != p.x) player->transform().SetPosition({x, p.y});
}

const FieldTable<ChaseScroll>& ChaseScroll::Fields() {
  static const auto table = FieldTable<ChaseScroll>()
                                .Add("speed", &ChaseScroll::speed)
                                .Add("viewHalfHeight", &ChaseScroll::viewHalfHeight);
  return table;
}

}  // namespace game
