/*
 * Takes damage sent as a "TakeDamage" message off the crate's health and either flashes the
 * picture or breaks the crate. Health at or below zero is itself the broken state, so no separate
 * flag is kept. Breaking spawns the effect, coins and pickup at the crate's position, then
 * switches the crate off and has the player's next target looked up.
 */
#include "game/pickups/BoxWood.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Palette.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"

namespace game {

BoxWood::BoxWood() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  DeclareMethod("White", [this] { Tint({1, 1, 1, 1}); });
}

void BoxWood::Tint(engine::Color color) {
  if (engine::SpriteRenderer* picture = box ? box->GetComponent<engine::SpriteRenderer>() : nullptr)
    picture->color = color;
}

void BoxWood::TakeDamage(int d) {
  // Several shots may land together; those after the breaking one must not drop the loot again.
  // With 10 health and hits of 4 it goes 6, 2, -2 and breaks on the third.
  if (broken()) return;
  healthBox -= d;
  Tint(Palette::hurtFlash);
  if (!broken()) {
    // Restarts the flash time, so an earlier hit's "White" cannot cut this flash short.
    CancelInvoke("White");
    Invoke("White", kFlashSeconds);
    return;
  }
  Break();
}

void BoxWood::Break() {
  CancelInvoke("White");
  engine::Scene& s = scene();
  engine::Vec2 at = transform().position();
  GameUtil::ObjectPoolSpawn(s, "EffectPool", expBox, at + engine::Vec2{0, 0.4f}, 0);
  EnemySounds::Play(&AudioClips::crateBreak);
  if (stSpawCoin)
    for (int i = 0; i < numberCoin; ++i) EnemyRewards::SpawnCoin(s, "Coin", at + engine::Vec2{0, 0.4f});
  // The empty check also protects the pick below, which needs at least one entry. With nbPercent
  // 30, draws 0 to 29 drop a pickup and 30 to 99 do not.
  if (stSpawItem && !listItem.empty() && s.runtime().random().Range(0, 100) < nbPercent) {
    int pick = s.runtime().random().Range(0, static_cast<int>(listItem.size()));
    GameUtil::PickupSpawn(s, listItem[static_cast<std::size_t>(pick)], at + engine::Vec2{0, 0.3f});
  }
  if (box) box->SetActive(false);
  object().SetActive(false);
  LevelPlayer::FindNextTargetNow(s);
}

const FieldTable<BoxWood>& BoxWood::Fields() {
  static const auto table = FieldTable<BoxWood>()
                                .Add("healthBox", &BoxWood::healthBox)
                                .Add("stSpawCoin", &BoxWood::stSpawCoin)
                                .Add("numberCoin", &BoxWood::numberCoin)
                                .Add("stSpawItem", &BoxWood::stSpawItem)
                                .Add("nbPercent", &BoxWood::nbPercent)
                                .Add("listItem", &BoxWood::listItem);
  return table;
}

}  // namespace game
