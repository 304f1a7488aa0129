/*
 * Flies the sine path and lets one bomb go, with `shot` as the gate: ResetValue closes it, coming
 * into view opens it, DropBomb closes it again. Death and leaving the view both run ResetValue
 * before ReturnToPool, so the bomb is back on its mount before the flyer is reused.
 */
#include "game/enemies/FlyBoomer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/BoomFlyBoomer.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

void FlyBoomer::Awake() {
  FlyFrameGeneral::Awake();
  if (boom) bomb_ = boom->GetComponent<BoomFlyBoomer>();
}

void FlyBoomer::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  FlyFrameGeneral::OnSpawned(info);
  SetObj(info.spawnerPosition, info.isLeft);
}

void FlyBoomer::SetObj(engine::Vec2 objSpawn, bool leftPlayer) {
  // The path start must be set first, because ResetValue moves the flyer to firstPos.
  SetPathStart(objSpawn, leftPlayer);
  ResetValue();
}

void FlyBoomer::Update() {
  if (GameContext::isPause) return;
  if (die) {
    ResetValue();
    ReturnToPool();
    return;
  }
  MoveSin();
  engine::Object* player = LevelPlayer::Find(scene());
  if (!player) return;
  const float dx = std::fabs(transform().position().x - player->transform().position().x);
  if (!shot && dx < kDropReach) DropBomb();
  ShowBay(dx);
}

void FlyBoomer::ShowBay(float dx) {
  if (!actions()) return;
  // The warning distance grows with speed: at dxfTime 3 it is 0.2 + 3 × 0.6 = 2 units.
  const bool near = !shot && dx < kDropReach + std::fabs(dxfTime) * kBaySeconds;
  if (near && !actions()->Attacking())
    actions()->HoldAttack();
  else if (!near && actions()->Attacking())
    actions()->ClearAttack();
}

void FlyBoomer::DropBomb() {
  shot = true;
  if (!boom) return;
  if (bomb_) bomb_->Drop(speedBoom);
  if (parBom) parBom->SetActive(true);
  boom->SetParent(nullptr, true);
  EnemySounds::Play(&AudioClips::bombDrop);
}

void FlyBoomer::ResetValue() {
  RearmFrame();
  shot = true;  // armed again once it is seen
  if (boom) {
    // The bomb is fetched back wherever it is, since DropBomb detached it from the flyer.
    boom->SetParent(posBoom ? posBoom : &object(), false);
    boom->transform().SetLocalPosition({});
    boom->transform().SetLocalRotation(0);
    if (bomb_) bomb_->Hold();
    if (parBom) parBom->SetActive(false);
    boom->SetActive(true);
  }
  LevelPlayer::FindNextTargetNow(scene());
}

void FlyBoomer::OnBecameInvisible() {
  GiveUpTarget();
  // A dead flyer is left for Update to return, and an inactive one is skipped so it is not
  // returned twice.
  if (die || !object().activeInHierarchy()) return;
  ResetValue();
  ReturnToPool();
}

}  // namespace game
