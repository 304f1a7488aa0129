/*
 * The position is worked out from the start point and the elapsed time instead of being added up
 * frame by frame, so the path has the same shape at any frame rate. A FlyLeft message has to come
 * after OnEnable, which makes the speed positive again.
 */
#include "game/pickups/MoveItemPower.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

MoveItemPower::MoveItemPower() {
  Receive("FlyLeft", [this](const engine::MessageArg&) { dxfTime = -std::abs(dxfTime); });
}

void MoveItemPower::OnEnable() {
  firstPos = transform().position();
  fTime = 0;
  dxfTime = std::abs(dxfTime);
}

// Picks up a move made between OnEnable and the first update.
void MoveItemPower::Start() { firstPos = transform().position(); }

void MoveItemPower::Update() {
  fTime += time().deltaTime();
  if (isAxisY) {
    float t = 1.5f * fTime;
    _newPosition = {firstPos.x + 2.0f * std::sin(1.6f * t), firstPos.y + t};
  } else {
    // With the defaults, after 1 second the drone is 3 units along and about 0.53 below its start.
    // A negative dxfTime also mirrors the bob, as it sits inside the sine.
    _newPosition = {firstPos.x + fTime * dxfTime, firstPos.y + dySin * std::sin(fTime * dxfTime * sinDx)};
  }
  transform().SetPosition(_newPosition);
}

const FieldTable<MoveItemPower>& MoveItemPower::Fields() {
  static const auto table = FieldTable<MoveItemPower>()
                                .Add("dxfTime", &MoveItemPower::dxfTime)
                                .Add("dySin", &MoveItemPower::dySin)
                                .Add("sinDx", &MoveItemPower::sinDx)
                                .Add("isAxisY", &MoveItemPower::isAxisY);
  return table;
}

}  // namespace game
