#pragma once
// The power-up drone's flight: sideways at `dxfTime` units per second with a
// sine bob, or (isAxisY) rising while swaying.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class MoveItemPower : public engine::Component {
 public:
  float dxfTime = 3;
  float dySin = 1.2f;
  float sinDx = 1.2f;
  float fTime = 0;
  engine::Vec2 _newPosition;
  engine::Vec2 firstPos;
  bool isAxisY = false;

  /// Every flight (a pooled drone flies again) starts where it is sent, at
  /// time 0, rightwards; the spawner turns `dxfTime` for a flight to the left.
  /// Receives "FlyLeft": this flight goes to the left.
  MoveItemPower();
  void OnEnable() override;
  void Start() override;
  void Update() override;

  static const FieldTable<MoveItemPower>& Fields();
};

}  // namespace game
