#pragma once
// A platform that travels back and forth between where the level puts it and
// that place plus `travel`, resting `pause` seconds at each end and easing in
// and out on the way. Its terrain tag is "StoneMove": whoever stands on it is
// carried along. It moves on game time (a paused or slowed game holds it).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/MapFields.h"

namespace game {

class MovingPlatform : public engine::Component {
 public:
  engine::Vec2 travel{0, 0};  ///< from the start to the far end (world units)
  float seconds = 3;          ///< one way
  float pause = 0.5f;         ///< rest at each end

  void Start() override;
  void FixedUpdate() override;

  /// Where the platform stands `time` seconds after it started (from its start).
  engine::Vec2 OffsetAt(float time) const;

  static const FieldTable<MovingPlatform>& Fields();

 private:
  engine::Vec2 origin_;
  float clock_ = 0;
};

}  // namespace game
