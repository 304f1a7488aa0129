/*
 * Links one body part of a boss with the player in both directions: damage messages go on to
 * `king`, and contact hurts the player. After a contact coolingDown_ holds the collider off until
 * Rearm, while Update keeps it in step with the state of `ene`.
 */
#include "game/enemies/BoneHealthBox.h"

#include "engine/physics/Collider.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/PlayerHurt.h"
#include "game/progress/GameContext.h"

namespace game {

BoneHealthBox::BoneHealthBox() {
  auto forward = [this](const char* name) {
    // The handler keeps only the pointer, so `name` must outlive the component, as a string
    // literal does.
    return [this, name](const engine::MessageArg& amount) {
      if (king) king->SendMessage(name, amount, false);
    };
  };
  Receive("TakeDamage", forward("TakeDamage"));
  Receive("TakeDamageBoss", forward("TakeDamageBoss"));
  DeclareMethod("Rearm", [this] { Rearm(); });
}

void BoneHealthBox::Start() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  if (!ene && king) ene = king->GetComponent<EnemyGeneral>();
}

void BoneHealthBox::Update() {
  if (!ene || !box) return;
  bool on = !ene->die && !ene->damagePlayer && !coolingDown_;
  if (box->enabled() != on) box->SetEnabled(on);
}

void BoneHealthBox::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& hurtBox = other.object();
  if (!PlayerHurt::IsHurtBox(hurtBox) || GameContext::playerDie) return;
  if (stHowler) {
    engine::Object* edge = dirBon ? leftcamBone : rightcamBone;
    if (edge) {
      // With the left marker at -8 the target x is -6; with the right one at 8 it is 6.
      float x = edge->transform().position().x + (dirBon ? kKnockBackInset : -kKnockBackInset);
      hurtBox.SendMessage("TakeKnockBack", x, false);
    }
  }
  PlayerHurt::SendScaled(hurtBox, damage);
  if (box) box->SetEnabled(false);
  // Without this flag the next Update would switch the box straight back on.
  coolingDown_ = true;
  if (boss && king) king->SendMessage("DamagePlayer", {}, false);
  CancelInvoke("Rearm");
  Invoke("Rearm", kRearmSeconds);
}

void BoneHealthBox::Rearm() {
  coolingDown_ = false;
  // Without `ene` Update returns early, so this is what turns the box on again.
  if (box && (!ene || (!ene->die && !ene->damagePlayer))) box->SetEnabled(true);
}

}  // namespace game
