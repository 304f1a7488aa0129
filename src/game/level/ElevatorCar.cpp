/*
 * Draws the elevator car and holds the camera on it during the ride. Start registers the tweens
 * that Elevator plays by name; they write the door openings and the gear's turn, which Draw reads
 * each time. Update compares the elevator's left boundary with holding_ and acts only when it
 * changes: HoldCamera narrows the camera limits to the car or gives the level's back, and the end
 * of the ride also opens both doors.
 */
#include "game/level/ElevatorCar.h"

#include <cmath>

#include "engine/camera/CameraBoundaries.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/level/Elevator.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {

constexpr float kPost = 0.5f;      // width of a door post
constexpr float kRoof = 0.6f;      // thickness of the roof beam
constexpr float kShutter = 0.35f;  // thickness of a shutter
constexpr float kGearRadius = 0.7f;
constexpr float kGearSeconds = 1.2f;  // one turn of the gear
constexpr float kCameraSeconds = 0.6f;
constexpr float kCableHeight = 14.0f;  // the cables run up out of view

}  // namespace

// The door values run from 0, closed, to 1, open, although the tween names say CLOSE: playing
// forward opens a door and playing backwards shuts it.
void ElevatorCar::Start() {
  auto& tweens = scene().tweens();
  tweens.AddNamed(object(), Elevator::kDoorLeft, kDoorSeconds, [this](float p) { leftOpen_ = p; });
  tweens.AddNamed(object(), Elevator::kDoorRight, kDoorSeconds, [this](float p) { rightOpen_ = p; });
  tweens.AddNamed(object(), Elevator::kGear, kGearSeconds, [this](float p) { gearTurn_ = p; }).SetLoops(-1);
}

// The left boundary stands for both, because Elevator switches the two together.
bool ElevatorCar::DoorsWalledUp() const {
  return elevator && elevator->boundaryLeft && elevator->boundaryLeft->activeSelf();
}

void ElevatorCar::Update() {
  const bool walled = DoorsWalledUp();
  if (walled == holding_) return;
  HoldCamera(walled);
  if (!walled) {
    // The ride is over: both ways out open.
    scene().tweens().PlayForward(Elevator::kDoorLeft);
    scene().tweens().PlayForward(Elevator::kDoorRight);
  }
}

// Works on a copy of the limits, so those not set here, such as the vertical ones, pass through
// unchanged. The level's own horizontal limits are saved on hold and put back on release, so the
// calls have to alternate, as holding_ ensures in Update.
void ElevatorCar::HoldCamera(bool hold) {
  holding_ = hold;
  engine::CameraBoundaries* bounds =
      CameraManager::current ? CameraManager::current->numericBoundaries : nullptr;
  if (!bounds) return;
  engine::BoundaryLimits limits = bounds->limits;
  if (hold) {
    levelUseLeft_ = limits.useLeft;
    levelUseRight_ = limits.useRight;
    levelLeft_ = limits.left;
    levelRight_ = limits.right;
    const float x = transform().position().x;
    limits.useLeft = limits.useRight = true;
    // A car 10 wide at x = 100 gives limits of 94.5 and 105.5, its door posts included.
    limits.left = x - size.x / 2 - kPost;
    limits.right = x + size.x / 2 + kPost;
  } else {
    limits.useLeft = levelUseLeft_;
    limits.useRight = levelUseRight_;
    limits.left = levelLeft_;
    limits.right = levelRight_;
  }
  bounds->TransitionTo(limits, kCameraSeconds);
}

// Coordinates are local, with the car's centre at the origin; the placement carries them into the
// world.
void ElevatorCar::Draw(engine::DrawList& list) {
  const engine::DrawPlacement at = Placement();
  const engine::Vec2 half = size * 0.5f;
  const float floor = -half.y, roof = half.y;
  // The cables the car hangs from, up out of view.
  for (float x : {-half.x * 0.5f, half.x * 0.5f})
    list.Line({x, roof + kRoof}, {x, roof + kCableHeight}, 0.08f, Palette::gunMetal, at);
  // The posts above the doorways and the roof beam across them.
  for (float x : {-half.x - kPost, half.x}) {
    ShapeArt::ShadedBox(list, {x, floor + kDoorHeight}, {kPost, size.y - kDoorHeight}, Palette::steelDark,
                        at);
    // The door frame's lintel, striped like a warning.
    ShapeArt::ShadedBox(list, {x - 0.1f, floor + kDoorHeight - 0.05f}, {kPost + 0.2f, 0.3f}, Palette::coin,
                        at);
  }
  ShapeArt::ShadedBox(list, {-half.x - kPost, roof}, {size.x + 2 * kPost, kRoof}, Palette::steel, at, 0.08f);
  // The end condition keeps the last slanted stripe on the beam: it ends less than 0.3 beyond the
  // car's side, and the beam reaches 0.5 beyond.
  for (float x = -half.x + 0.6f; x < half.x - 0.3f; x += 1.2f)
    list.Line({x, roof + 0.12f}, {x + 0.6f, roof + kRoof - 0.12f}, 0.1f, Palette::steelDark, at);
  // The floor's steel plate over the shaft's rock.
  ShapeArt::ShadedBox(list, {-half.x - kPost, floor - 0.25f}, {size.x + 2 * kPost, 0.25f}, Palette::steelDark,
                      at);
  // The centre sits 0.42 above the beam's top, less than the radius of 0.7, so the gear's lower
  // part overlaps the beam.
  DrawGear(list, at, {0, roof + kRoof + kGearRadius * 0.6f});
  DrawShutter(list, at, -half.x - kPost * 0.5f, leftOpen_);
  DrawShutter(list, at, half.x + kPost * 0.5f, rightOpen_);
}

void ElevatorCar::DrawShutter(engine::DrawList& list, const engine::DrawPlacement& at, float x,
                              float open) const {
  // The shutter rolls up into the lintel: what is left of it hangs from there.
  const float floor = -size.y * 0.5f;
  // At open = 0.25 three quarters of the shutter still hang. The last sliver, under 0.05, is not
  // drawn.
  const float height = kDoorHeight * (1 - open);
  if (height < 0.05f) return;
  const float top = floor + kDoorHeight;
  ShapeArt::ShadedBox(list, {x - kShutter / 2, top - height}, {kShutter, height}, Palette::steel, at);
  // Slat lines are spaced from the fixed top, so they keep their places while the lower edge
  // rises. A height of 2 gets four, the lowest at 1.8.
  for (float y = top - 0.45f; y > top - height + 0.1f; y -= 0.45f)
    list.Line({x - kShutter / 2, y}, {x + kShutter / 2, y}, 0.05f, Palette::steelDark, at);
}

void ElevatorCar::DrawGear(engine::DrawList& list, const engine::DrawPlacement& at,
                           engine::Vec2 centre) const {
  const float turn = gearTurn_ * 360.0f;
  for (int i = 0; i < 8; ++i) {
    const engine::Vec2 out = engine::Vec2::FromAngle(turn + i * 45.0f);
    // The teeth run from radius 0.42 to 0.805; the disc of 0.7 drawn after them covers their roots
    // and leaves about 0.1 showing.
    list.Line(centre + out * (kGearRadius * 0.6f), centre + out * (kGearRadius * 1.15f), 0.22f,
              Palette::gunMetal, at);
  }
  ShapeArt::ShadedCircle(list, centre, kGearRadius, Palette::steel, at);
  ShapeArt::ShadedCircle(list, centre, kGearRadius * 0.3f, Palette::steelDark, at);
}

// Has to enclose all that Draw puts out: the lintels reach 0.6 past each side, the floor plate
// 0.25 below and the cables 14 above the roof. Extend it together with the drawing. It uses the
// position alone, so it assumes an upright, unscaled car.
engine::Bounds ElevatorCar::WorldBounds() const {
  const engine::Vec2 p = transform().position();
  const engine::Vec2 half = size * 0.5f + engine::Vec2{kPost + 0.2f, 0};
  return {{p.x - half.x, p.y - half.y - 0.3f}, {p.x + half.x, p.y + half.y + kCableHeight}};
}

const FieldTable<ElevatorCar>& ElevatorCar::Fields() {
  static const auto table = FieldTable<ElevatorCar>().Add("elevator", &ElevatorCar::elevator);
  return table;
}

}  // namespace game
