/*
 * Deals contact damage on a repeating timer that runs between the hurt box's entry and exit.
 */
#include "game/enemies/BoxDameEnemyDeath.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

BoxDameEnemyDeath::BoxDameEnemyDeath() {
  DeclareMethod("SendDamage", [this] { SendDamage(); });
}

void BoxDameEnemyDeath::OnTriggerEnter2D(engine::Collider& other) {
  if (!PlayerHurt::IsHurtBox(other.object())) return;
  player = &other.object();
  // The first hit lands now and the timer adds the rest: a stay of 1.2 s takes hits at 0, 0.5 and
  // 1.0 s, 9 damage at the default 3.
  SendDamage();
  CancelInvoke("SendDamage");
  InvokeRepeating("SendDamage", kRepeatSeconds, kRepeatSeconds);
}

void BoxDameEnemyDeath::OnTriggerExit2D(engine::Collider& other) {
  if (!PlayerHurt::IsHurtBox(other.object())) return;
  CancelInvoke("SendDamage");
  player = nullptr;
}

void BoxDameEnemyDeath::SendDamage() {
  if (engine::Object* hurtBox = player.get()) PlayerHurt::Send(*hurtBox, damage);
}

}  // namespace game
