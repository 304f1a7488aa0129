#pragma once
// Makes an irregular button react to touches only where its picture is at
// least half opaque, so that a round or slanted button is not hit through its
// transparent corners.

#include "engine/core/Component.h"

namespace game {

class AlphaButton : public engine::Component {
 public:
  static constexpr float kAlphaThreshold = 0.5f;
  void Start() override;
};

}  // namespace game
