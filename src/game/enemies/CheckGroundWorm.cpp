/*
 * Polls the probe until its first hit; the `sttcheckGround` latch, raised before the message goes
 * out, keeps "TakeGround" to a single send.
 */
#include "game/enemies/CheckGroundWorm.h"

#include "game/enemies/EnemyProbe.h"

namespace game {

void CheckGroundWorm::FixedUpdate() {
  if (sttcheckGround || !worm) return;
  if (!EnemyProbe::Cast(*worm, transform().position(), checkGround, layerWall)) return;
  sttcheckGround = true;
  worm->SendMessage("TakeGround", {}, false);
  object().SetActive(false);
}

}  // namespace game
