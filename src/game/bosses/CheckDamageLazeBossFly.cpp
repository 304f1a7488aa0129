/*
 * Turns laser hits on this object into TakeDamage messages, from Start until OnDestroy.
 */
#include "game/bosses/CheckDamageLazeBossFly.h"

#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckDamageLazeBossFly::Start() {
  for (engine::Laser* laser : engine::Laser::AllIn(scene())) {
    int id = laser->OnHit([this](const engine::LaserHit& hit) {
      if (&hit.collider->object() == &object()) object().SendMessage("TakeDamage", heath, false);
    });
    subscriptions_.push_back({&laser->object(), laser, id});
    laser->SwitchOn();
  }
}

void CheckDamageLazeBossFly::OnDestroy() {
  // The listeners capture this component, so they must be removed before it goes. A laser that is
  // already gone is skipped, because its raw pointer is no longer usable.
  for (const Subscription& s : subscriptions_)
    if (s.laserObject) s.laser->RemoveListener(s.id);
  subscriptions_.clear();
}

}  // namespace game
