/*
 * Keeps the lock in a flag set by "TargetNow" and hands it to LevelPlayer::ReleaseTarget on
 * leaving the view.
 */
#include "game/enemies/CanonBody.h"

#include "game/enemies/LevelPlayer.h"

namespace game {

CanonBody::CanonBody() {
  Receive("TargetNow", [this](const engine::MessageArg&) { isTargeting = true; });
}

void CanonBody::OnBecameInvisible() { LevelPlayer::ReleaseTarget(scene(), isTargeting); }

}  // namespace game
