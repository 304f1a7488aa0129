/*
 * Walks the intro figure to a stop point beside the camera anchor, then switches on the camera's
 * intro move. The real player is hidden at the start and is not shown again from here.
 */
#include "game/level/PlayerMoveIntro.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void PlayerMoveIntro::Start() {
  if (player) player->SetActive(false);
}

void PlayerMoveIntro::Update() {
  if (!walking) return;
  transform().Translate(direction * (speed * time().deltaTime()));
  // Without an anchor the walk ends at x = 1.5. The test looks only at x, so the direction must
  // lead right.
  float stopX = (cameraAnchor ? cameraAnchor->transform().position().x : 0.0f) + kPastAnchor;
  if (transform().position().x < stopX) return;
  // Clearing the flag makes the hand-over to the camera happen once.
  walking = false;
  if (cameraIntro) cameraIntro->SetActive(true);
}

void PlayerMoveIntro::OnBecameVisible() {
  if (ready) ready->SetActive(false);
}

const FieldTable<PlayerMoveIntro>& PlayerMoveIntro::Fields() {
  static const auto table = FieldTable<PlayerMoveIntro>()
                                .Add("speed", &PlayerMoveIntro::speed)
                                .Add("direction", &PlayerMoveIntro::direction)
                                .Add("cameraAnchor", &PlayerMoveIntro::cameraAnchor)
                                .Add("cameraIntro", &PlayerMoveIntro::cameraIntro)
                                .Add("ready", &PlayerMoveIntro::ready);
  return table;
}

}  // namespace game
