/*
 * Moves a blob either by physics, after one push, or by sliding it in Update, and ends it by
 * deactivating it for reuse. A flying blob has to be armed with SetObj before it is activated,
 * since coming into view spends the force drawn there. A contact is classified, hurts the player
 * if it is the player, and then goes on to Splash, which takes its effects and small blobs from
 * the saliva pools.
 */
#include "game/enemies/SalivaBullet.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/PlayerHurt.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/VisibilityBox.h"

namespace game {

void SalivaBullet::Awake() {
  if (!rig) rig = GetComponent<engine::Rigidbody>();
  view_ = GetComponent<VisibilityBox>();
}

void SalivaBullet::FixedUpdate() {
  // Two steps: the first may come before the view was looked at since it was armed.
  if (!view_ || view_->isVisible()) {
    // Being seen clears the count, so the steps must be unseen in a row; a blob without a view box
    // is not ended here.
    unseenSteps_ = 0;
    return;
  }
  if (++unseenSteps_ >= 2) Hide();
}

void SalivaBullet::OnBecameVisible() {
  // The flag limits the push to one for each arming, however often the blob comes into view.
  if (stBelow || flag) return;
  flag = true;
  transformPlayer = LevelPlayer::Find(scene());
  if (!rig) return;
  // Speed left from earlier movement would add to the push.
  rig->SetVelocity({});
  rig->AddForce({xForce, yForce});
}

void SalivaBullet::Update() {
  if (stBelow) transform().Translate(direction * (speed * time().deltaTime()));
}

void SalivaBullet::OnTriggerEnter2D(engine::Collider& other) {
  // Splash hides the blob, so a second contact after that neither hurts nor splashes again.
  if (!object().activeInHierarchy()) return;
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::SendScaled(hit, damage);
  Splash();
}

void SalivaBullet::Splash() {
  const engine::Vec2 at = transform().position();
  PoolSavila& pools = SalivaPools::Get(scene());
  // Small blobs stop here, which keeps a splash from throwing blobs that throw more blobs.
  if (minieffect) {
    SalivaPools::Show(pools.salivaEffectMini, at);
    Hide();
    return;
  }
  if (PoolKingOfCave* king = PoolKingOfCave::Instance())
    SalivaPools::Show(king->salivaEffect, at);
  else
    SalivaPools::Show(pools.salivaEffect, at);  // without the king's pools, the worms' big splash
  for (int i = 0; i < numberBulletMini; ++i) {
    engine::Object* mini = SalivaPools::Take(pools.salivaBulletMini, at);
    // When the pool has nothing to give, the splash makes do with the blobs already thrown.
    if (!mini) break;
    // Armed before activation, so that the push given on coming into view uses the new force.
    if (auto* blob = mini->GetComponent<SalivaBullet>()) blob->SetObj();
    mini->SetActive(true);
  }
  Hide();
  // Readies the big blob for another push at its next use; small ones get this from SetObj.
  flag = false;
}

void SalivaBullet::SetObj() {
  engine::Random& random = scene().runtime().random();
  // The default bounds give a sideways force from -60 to 60 and an upward one from 120 to 160.
  xForce = random.Range(minX, maxX);
  yForce = random.Range(minY, maxY);
  if (rig) {
    rig->SetVelocity({});
    rig->SetGravityScale(graBullet);
  }
  flag = false;
}

// A negative speed slides against `direction`: with direction (1, 0), a speed of -1.5 moves left
// 1.5 units a second.
void SalivaBullet::SetSpeed() { speed = scene().runtime().random().Range(-2.0f, 2.0f); }

void SalivaBullet::Hide() { object().SetActive(false); }

}  // namespace game
