/*
 * Turns a bullet's trigger hits into scaled player damage and a pooled explosion. Player and
 * ground contacts both end the bullet in Explode; other contacts leave it flying.
 */
#include "game/bosses/BulletHowler.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BulletHowler::OnTriggerEnter2D(engine::Collider& other) {
  switch (PlayerHurt::Classify(other.object())) {
    case PlayerHurt::BulletHit::Player:
      damageLv = PlayerHurt::SendScaled(other.object(), damageStart);
      Explode();
      break;
    case PlayerHurt::BulletHit::Ground:
      Explode();
      break;
    case PlayerHurt::BulletHit::None:
      break;
  }
}

void BulletHowler::Explode() {
  const engine::Vec2 at = transform().position();
  object().SetActive(false);
  PoolHellHowler* pools = PoolHellHowler::Instance();
  engine::Object* blast = pools && pools->expbullet ? pools->expbullet->GetPooledObject() : nullptr;
  // With no group, an unset pooler or no instance to hand out, the bullet ends without a blast.
  if (!blast) return;
  blast->transform().SetPosition(at);
  blast->SetActive(true);
}

}  // namespace game
