#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/level/GameScreenManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/level/SessionCharacter.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/services/corehub/GameEventArgs.h"
#include "game/shop/MiniShopManager.h"

namespace game {

using namespace session_parts;

namespace ui = engine::ui;

namespace {

// The tag of the rewarded video that pays for a revive.
constexpr const char* kReviveTag = "Revive";
// Slow motion at death: its time scale and game seconds.
constexpr float kDeathTimeScale = 0.5f;
constexpr float kDeathSlowSeconds = 2.0f;

// Seconds of invulnerability after a revive, and the revive effect's lift.
constexpr float kReviveImmortalSeconds = 3.0f;
constexpr float kReviveEffectLift = 0.5f;
// The gem revive's bonus power-up drops from this far above the player.
constexpr float kReviveBonusLift = 4.0f;

// Seconds the red hurt overlay stays.
constexpr float kHurtOverlaySeconds = 0.35f;

}  // namespace

// ---- death and revive ----

void GameScreenManager::ActiveEffectHurt() {
  if (!effectHurt || effectHurt->activeSelf()) return;
  effectHurt->SetActive(true);
  Invoke("HideEffectHurt", kHurtOverlaySeconds);
}

void GameScreenManager::SetDieAnimation() {
  StartRoutine("SlowMotion", SlowMotion());
  StopFire();
  if (character_) character_->PlayerDie();
}

engine::Routine GameScreenManager::SlowMotion() {
  time().SetTimeScale(kDeathTimeScale);
  co_await engine::WaitSeconds{kDeathSlowSeconds};
  time().SetTimeScale(1);
}

void GameScreenManager::RevivePlayer() {
  int gems = CacheGame::bound() ? CacheGame::GetTotalGems() : 0;
  if (gems < GameContext::GEM_REVIVE) {
    isReviveGem = false;
    Notice("你没有足够的钻石");
    return;
  }
  isReviveGem = true;
  MinusGem(GameContext::GEM_REVIVE, [this] { ProceedRevive(); });
}

void GameScreenManager::ReivePlayerVideoAds() {
  isReviveGem = false;
  Corehub::GameEntry::Ad().ShowRewardedVideoAd(kReviveTag);
}

void GameScreenManager::OnRewardedEvent(const Corehub::GameEventArgs& e) {
  if (e.Id() != Corehub::RewardedVideoAdEventArgs::EventId) return;
  const auto& video = static_cast<const Corehub::RewardedVideoAdEventArgs&>(e);
  if (video.Args == kReviveTag && video.IsSuccess) ProceedRevive();
}

void GameScreenManager::ProceedRevive() {
  // Paid with a video: the revive dialog closes into the ready count-down,
  // which ends in ReiveNow. (The HUD closes it itself after a gem payment.)
  if (UIGameScreenManager::current) UIGameScreenManager::current->HideDialogReviveToReady();
}

void GameScreenManager::ReiveNow() {
  if (isReviveGem) GameContext::GEM_REVIVE *= 2;
  FirebaseLogger::LogButtonClick(scene().name(), "Revive Player Gem");
  time().SetTimeScale(1);
  if (effectRevive && playerTransform) {
    effectRevive->transform().SetPosition(playerTransform->transform().position() +
                                          engine::Vec2{0, kReviveEffectLift});
    effectRevive->SetActive(false);
    effectRevive->SetActive(true);
  }
  if (UIGameScreenManager::current) UIGameScreenManager::current->ShowHUD();
  AddHealth(static_cast<int>(totalHPPlayer * percentHPPlayerRevive));
  GameContext::playerDie = false;
  GameContext::isPause = false;
  if (character_) character_->SetImmortal(kReviveImmortalSeconds);
  if (GameContext::isTriggerAbyss) {
    if (StateControl::current) StateControl::current->RebornPlayer();
  } else if (character_) {
    character_->SetMovementIdle();
  }
  GameContext::isPlayAnimDie = false;
  if (isReviveGem) DropReviveBonus();
}

// A revive paid with gems drops a power-up from the mini shop's list above the player.
void GameScreenManager::DropReviveBonus() {
  MiniShopManager* drops = MiniShopManager::current;
  if (!drops || !playerTransform) return;
  drops->positionSpawItem = playerTransform->transform().position() + engine::Vec2{0, kReviveBonusLift};
  drops->SpawRandomItemGun();
}

void GameScreenManager::DisableBtnCoinsRevive() {
  if (!imgBtnCoinsRevive) return;
  imgBtnCoinsRevive->color = engine::Color{0.6f, 0.6f, 0.6f, 1};
  imgBtnCoinsRevive->raycastTarget = false;
  if (ui::Button* button = ButtonOf(imgBtnCoinsRevive)) button->interactable = false;
}

void GameScreenManager::DisableBtnVideoAdsRevive() {
  if (imgBtnVideoAdsRevive) imgBtnVideoAdsRevive->color = colorBlack;
  if (imgIconVideoAds) imgIconVideoAds->color = colorBlack;
  if (ui::Button* button = ButtonOf(imgBtnVideoAdsRevive)) button->interactable = false;
}

}  // namespace game
