#pragma once
// The entry of the ad and event library: its ad component and its event hub,
// one each for the whole run.

#include "game/services/corehub/AdComponent.h"
#include "game/services/corehub/EventComponent.h"

namespace game::Corehub {

class GameEntry {
 public:
  static AdComponent& Ad();
  static EventComponent& Event();
  /// Fresh components: no subscribers, no pending videos, default settings.
  static void Reset();
};

}  // namespace game::Corehub
