/*
 * Hands each update's unscaled time to the ad service, so pending videos come due even at time
 * scale 0.
 */
#include "game/services/corehub/CorehubTicker.h"

#include "engine/core/Time.h"
#include "game/services/corehub/GameEntry.h"

namespace game::Corehub {

void CorehubTicker::Update() { GameEntry::Ad().Tick(time().unscaledDeltaTime()); }

}  // namespace game::Corehub
