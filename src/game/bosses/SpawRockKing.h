#pragma once
// The rock dropper on a rock warning: `SpawRock` (called when the warning's
// own animation ends) drops one rock from the king's `rockKing` pool at
// `posRock`, above the warned spot, and hides the warning.

#include "engine/core/Component.h"

namespace game {

class SpawRockKing : public engine::Component {
 public:
  engine::Object* posRock = nullptr;

  void SpawRock();
};

}  // namespace game
