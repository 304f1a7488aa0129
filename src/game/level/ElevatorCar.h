#pragma once
// The car of the elevator level as the player sees it: a steel cage standing
// in the shaft, with a shutter in each of its two doorways and the winding
// gear on its roof. It owns the named tweens the elevator plays: the two
// shutters ("CLOSE_LEFT_ELEVATOR", "CLOSE_RIGHT_ELEVATOR": forwards opens,
// backwards shuts) and the gear ("GEAR", turning while the car rides).
//
// While the elevator's boundary walls stand in the doorways (from boarding to
// the last floor) the camera's limits hold the car in view; when they go, the
// limits the level had come back and both shutters open on the way out.

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "game/base/MapFields.h"

namespace game {

class Elevator;

class ElevatorCar : public engine::Renderable {
 public:
  /// The car's inside, from the floor (its bottom edge) to the roof, centred on the object.
  engine::Vec2 size{16, 6};
  int world = 2;
  Elevator* elevator = nullptr;

  /// Height of a doorway (and of its shutter), from the floor.
  static constexpr float kDoorHeight = 3.4f;
  /// Seconds a shutter takes to open or shut.
  static constexpr float kDoorSeconds = 0.7f;

  void Start() override;
  void Update() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

  /// How far each shutter is open, 0 (shut) to 1 (open).
  float leftOpen() const { return leftOpen_; }
  float rightOpen() const { return rightOpen_; }
  /// True while the camera is held on the car.
  bool holdingCamera() const { return holding_; }

  static const FieldTable<ElevatorCar>& Fields();

 private:
  bool DoorsWalledUp() const;
  void HoldCamera(bool hold);
  void DrawShutter(engine::DrawList& list, const engine::DrawPlacement& at, float x, float open) const;
  void DrawGear(engine::DrawList& list, const engine::DrawPlacement& at, engine::Vec2 centre) const;

  float leftOpen_ = 0, rightOpen_ = 0;
  float gearTurn_ = 0;  // 0..1, one turn of the gear
  bool holding_ = false;
  float levelLeft_ = 0, levelRight_ = 0;  // the level's limits, given back when the ride ends
  bool levelUseLeft_ = false, levelUseRight_ = false;
};

}  // namespace game
