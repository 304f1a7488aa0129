/*
 * Each update steps towards the marker that isMoveLeft selects and flips the flag on arrival, so
 * that flag holds the whole state of the patrol. If the selected marker is null, the object stays
 * where it is.
 */
#include "game/pickups/MoveToPos.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void MoveToPos::Update() {
  engine::Object* marker = isMoveLeft ? posLeft : posRight;
  if (!isEnable || !marker) return;
  engine::Vec2 from = transform().position(), to = marker->transform().position();
  engine::Vec2 gap = to - from;
  float step = speed * time().deltaTime();
  // A gap no longer than this step ends on the marker instead of overshooting: at speed 1 and a
  // 0.1 s frame, a gap of 0.05 snaps. With a speed of 0 or more, this also keeps a zero gap from
  // being normalized.
  if (gap.Length() <= step) {
    transform().SetPosition(to);
    isMoveLeft = !isMoveLeft;
    return;
  }
  transform().SetPosition(from + gap.Normalized() * step);
}

const FieldTable<MoveToPos>& MoveToPos::Fields() {
  static const auto table = FieldTable<MoveToPos>()
                                .Add("posLeft", &MoveToPos::posLeft)
                                .Add("posRight", &MoveToPos::posRight)
                                .Add("isMoveLeft", &MoveToPos::isMoveLeft)
                                .Add("speed", &MoveToPos::speed)
                                .Add("isEnable", &MoveToPos::isEnable);
  return table;
}

}  // namespace game
