#include "game/level/GameScreenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/base/SceneNames.h"
#include "game/base/ScenesIndex.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/home/PopupUnlockGun.h"
#include "game/home/SoundManager.h"
#include "game/level/SessionCharacter.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/services/corehub/GameEventArgs.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace ui = engine::ui;

namespace {

// The opening camera move onto the player.
constexpr float kIntroMoveSeconds = 1.0f;
constexpr float kIntroHoldSeconds = 5.0f;
constexpr float kIntroZoom = 1.5f;
// Slow motion at death: its time scale and game seconds.
constexpr float kDeathTimeScale = 0.5f;
constexpr float kDeathSlowSeconds = 2.0f;
// A potion heals this share of the full health.
constexpr float kPotionShare = 0.5f;
// Seconds of invulnerability after a revive, and the revive effect's lift.
constexpr float kReviveImmortalSeconds = 3.0f;
constexpr float kReviveEffectLift = 0.5f;
// Seconds the red hurt overlay stays.
constexpr float kHurtOverlaySeconds = 0.35f;
// Delays before leaving for home from the pause, defeat and victory dialogs.
constexpr float kPauseLeaveDelay = 0.2f;
constexpr float kDefeatLeaveDelay = 0.35f;
constexpr float kVictoryLeaveDelay = 0.2f;
// Scene index of the home scene for the loading scene.
constexpr int kHomeSceneIndex = 2;
constexpr const char* kReviveTag = "Revive";

int BaseGun(int gunID) {
  // The plus guns count as their base gun where the level's list is concerned.
  switch (gunID) {
    case 8:
      return 7;
    case 10:
      return 9;
    default:
      return gunID;
  }
}

bool PlusOwned(int gunID) { return GameContext::IsUnlockGunPlus(gunID); }

// A share of a whole amount, truncated, computed on thousandths so that
// factors such as 1.4 give 140 of 100 and not 139.
int Share(float factor, int amount) {
  long long perMille = std::lround(static_cast<double>(factor) * 1000.0);
  return static_cast<int>(perMille * amount / 1000);
}

void SetText(ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

ui::Button* ButtonOf(ui::Image* image) {
  return image ? image->object().GetComponent<ui::Button>() : nullptr;
}

}  // namespace

// ---- creation ----

void GameScreenManager::Awake() {
  current = this;
  trial_ = GameContext::isTryRoom;
  DeclareMethod("LoadSceneHome", [this] { LoadSceneHome(); });
  DeclareMethod("HideEffectHurt", [this] { Show(effectHurt, false); });
  ChooseCharacter();
  SpawnCharacter();
  HandCameraOver();
  rewardedHandle_ = Corehub::GameEntry::Event().Subscribe(
      Corehub::RewardedVideoAdEventArgs::EventId,
      [this](const void*, const Corehub::GameEventArgs& e) { OnRewardedEvent(e); });
}

void GameScreenManager::OnDestroy() {
  Corehub::GameEntry::Event().Unsubscribe(Corehub::RewardedVideoAdEventArgs::EventId, rewardedHandle_);
  if (current == this) current = nullptr;
}

void GameScreenManager::ChooseCharacter() {
  currentCharacterEquip = GameContext::isTryRoom ? GameContext::currentPlayerIDToTry
                          : CacheGame::bound()
                              ? CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1)
                              : 1;
  auto entry = std::find_if(characters.begin(), characters.end(), [this](const Character& c) {
    return static_cast<int>(c.charID) == currentCharacterEquip;
  });
  if (entry == characters.end()) {
    log().Error("GameScreenManager: the level has no character " + std::to_string(currentCharacterEquip));
    return;
  }
  character = entry->perfabCharacter;
  if (imgBtnSkill) {
    imgBtnSkill->picture = entry->sprBtnSkill;
    if (ui::Button* button = ButtonOf(imgBtnSkill)) {
      button->transition = ui::Button::Transition::PictureSwap;
      button->disabledPicture = entry->sprBtnSkill;
      button->pressedPicture = entry->sprBtnSkillClick;
    }
  }
  if (imgAvatarCharacter) imgAvatarCharacter->picture = entry->sprAvatar;
}

void GameScreenManager::SpawnCharacter() {
  if (character.empty()) return;
  engine::Vec2 at = positionSpawnCharacter ? positionSpawnCharacter->transform().position() : engine::Vec2{};
  playerTransform = scene().Instantiate(character, at, 0);
  if (!playerTransform) return;
  character_ = playerTransform->GetComponent<SessionCharacter>();
  if (!character_) {
    log().Error("GameScreenManager: the template " + character + " has no PlayerController");
    return;
  }
  character_->HandTo(*this);
  if (StateControl::current) StateControl::current->player = playerTransform;
}

void GameScreenManager::HandCameraOver() {
  if (!playerTransform || cameraHandedOver_) return;
  engine::CameraRig* rig = CameraManager::current ? CameraManager::current->rig() : nullptr;
  if (!rig) return;
  cameraHandedOver_ = true;
  if (engine::CameraCinematics* cinematics = rig->cinematics())
    cinematics->AddCinematicTarget(*playerTransform, kIntroMoveSeconds, kIntroHoldSeconds, kIntroZoom,
                                   engine::Ease::OutQuad);
  // A level without its own target marker keeps the character's.
  if (character_ && iconTarget) character_->SetAutoFireTarget(iconTarget);
  if (needFollowPlayer) rig->AddFollowTarget(*playerTransform, 1, 1, {});
}

void GameScreenManager::OnEnable() {
  if (imgBtnBomb) normalBtnBomb_ = imgBtnBomb->picture;
  if (imgBtnHealing) normalBtnHealing_ = imgBtnHealing->picture;
  if (imgBtnChangeGun) normalBtnChangeGun_ = imgBtnChangeGun->picture;
  if (imgBtnLeft) normalBtnLeft_ = imgBtnLeft->picture;
  if (imgBtnRight) normalBtnRight_ = imgBtnRight->picture;
  if (imgBtnDown) normalBtnDown_ = imgBtnDown->picture;
  AttachControls();
}

void GameScreenManager::OnDisable() { DetachControls(); }

void GameScreenManager::AttachControls() {
  DetachControls();
  auto onStick = [this](ui::Joystick* stick, auto&& start, auto&& move, auto&& end) {
    if (!stick) return;
    stickListeners_.push_back({stick->object().ref(), stick, stick->onStart.AddListener(start),
                               stick->onMove.AddListener(move), stick->onEnd.AddListener(end)});
  };
  onStick(
      joystickMove, [] {}, [this](engine::Vec2 v) { OnJoystickMove(v); }, [this] { OnJoystickMoveEnd(); });
  onStick(
      joystickMove2, [] {}, [this](engine::Vec2 v) { OnJoystickMove2(v); }, [this] { OnJoystickMoveEnd2(); });
  onStick(
      joystickFire, [this] { OnJoystickFireTouchStart(); }, [this](engine::Vec2 v) { OnJoystickFire(v); },
      [this] { OnJoystickFireTouchUp(); });
  auto onButton = [this](ui::Button* button, auto&& down) {
    if (button)
      buttonListeners_.push_back({button->object().ref(), button, button->onDown.AddListener(down)});
  };
  onButton(btnJump, [this] { OnDownButtonJump(); });
  onButton(ButtonOf(imgBtnBomb), [this] { OnDownButtonBomb(); });
  onButton(ButtonOf(imgBtnSkill), [this] { OnDownButtonSkill(); });
  onButton(ButtonOf(imgBtnHealing), [this] { AddHealth(); });
  onButton(ButtonOf(imgBtnChangeGun), [this] { SwicthGun2(); });
}

void GameScreenManager::DetachControls() {
  for (const StickListener& l : stickListeners_) {
    if (!l.object) continue;
    l.stick->onStart.RemoveListener(l.start);
    l.stick->onMove.RemoveListener(l.move);
    l.stick->onEnd.RemoveListener(l.end);
  }
  stickListeners_.clear();
  for (const ButtonListener& l : buttonListeners_)
    if (l.object) l.button->onDown.RemoveListener(l.down);
  buttonListeners_.clear();
}

// ---- start ----

void GameScreenManager::Start() {
  HandCameraOver();  // when the camera came after this manager
  StartTutorialControls();
  runtime().device().SetTargetFrameRate(60);
  GameContext::isGameScreen = true;
  coinEarned = 0;
  StartMusic();
  FirebaseLogger::LogLevelStart(GameContext::currentLevel);
  StartCounters();
  StartGuns();
  SetGun(GameContext::currentGun);
  ChangeGun();
  if (StoredMoveScheme()) ActiveButtonMove();
}

bool GameScreenManager::InLevels() const {
  return !GameContext::isSceneIntro && !GameContext::isTryRoom && GameContext::currentLevel >= 1 &&
         GameContext::currentLevel <= 15;
}

void GameScreenManager::StartTutorialControls() {
  if (!CacheGame::bound() || !InLevels()) return;
  const engine::Store& store = CacheGame::store();
  int level = GameContext::currentLevel;
  if (level == 1 && store.GetInt(ProgressKeys::TutorialLevel1) == 0) {
    DeactiveButton(ButtonControl::Heal);
    DeactiveButton(ButtonControl::Grenade);
  }
  if ((level == 1 || level == 2) && store.GetInt(ProgressKeys::TutorialLevel2) == 0)
    DeactiveButton(ButtonControl::Skill);
}

void GameScreenManager::StartMusic() {
  MusicManager* music = MusicManager::current;
  const AudioClips* clips = AudioClips::current;
  if (!music || !clips || !InLevels()) return;
  switch (GameContext::currentLevel) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 11:
    case 13:
      music->SetClip(clips->musicStage1);
      break;
    case 2:
    case 4:
    case 7:
    case 9:
    case 12:
    case 14:
      music->SetClip(clips->musicStage2);
      break;
    case 5:
      music->SetClip(clips->musicStage2Boss);
      break;
    default:
      music->SetClip(clips->musicStage1Boss);
      break;  // 10 and 15
  }
  music->SetMusic();
}

void GameScreenManager::StartCounters() {
  if (CacheGame::bound()) {
    currentCoint = CacheGame::GetTotalCoins();
    numberBomb = std::max(0, CacheGame::store().GetInt(ProgressKeys::TotalGrenade));
    numberHP = CacheGame::store().GetInt(ProgressKeys::TotalHP);
    SetText(textGem, std::to_string(CacheGame::GetTotalGems()));
  }
  ShowBombButton(numberBomb > 0);
  ShowCounters();
}

void GameScreenManager::RefreshWallet() {
  if (!CacheGame::bound()) return;
  currentCoint = CacheGame::GetTotalCoins();
  SetText(textCoin, std::to_string(currentCoint));
  SetText(textGem, std::to_string(CacheGame::store().GetInt(ProgressKeys::TotalGem)));
}

void GameScreenManager::ShowCounters() {
  SetText(textCoin, std::to_string(currentCoint));
  SetText(textNumberHP, std::to_string(numberHP));
  SetText(textNumberBomb, std::to_string(numberBomb));
}

void GameScreenManager::ShowBombButton(bool usable) {
  if (imgBtnBomb) imgBtnBomb->picture = usable ? normalBtnBomb_ : sprBtnBombDisable;
  if (ui::Button* button = ButtonOf(imgBtnBomb)) button->interactable = usable;
  Show(effectBtnBomb, usable);
}

// ---- guns ----

bool GameScreenManager::IsSpecialGun(int gunID) {
  return gunID == 2 || gunID == 3 || gunID == 4 || gunID == 5 || gunID == 6 || gunID == 11;
}

bool GameScreenManager::IsPrimaryGun(int gunID) { return gunID == 1 || gunID == 7 || gunID == 9; }

GameScreenManager::Gun* GameScreenManager::FindGun(int gunID) {
  for (Gun& gun : ListGuns)
    if (static_cast<int>(gun.gunID) == gunID) return &gun;
  return nullptr;
}

GameScreenManager::Gun* GameScreenManager::GunInHand() { return FindGun(static_cast<int>(currentGun)); }

void GameScreenManager::StartGuns() {
  int equipped = BaseGun(CacheGame::bound() ? CacheGame::store().GetInt(ProgressKeys::GunEquip, 1) : 1);
  arrGuns.clear();
  for (Gun& gun : ListGuns) {
    if (static_cast<int>(gun.gunID) == equipped) {
      gun.numberBullet = kUnlimitedRounds;
      arrGuns.push_back(&gun);
      break;
    }
    gun.numberBullet = 0;
  }
  if (arrGuns.empty())
    log().Error("GameScreenManager: the level's guns lack the equipped gun " + std::to_string(equipped));
  for (Gun& gun : ListGuns) {
    int rounds = -1;
    switch (gun.gunID) {
      case Guns::Gun_S:
        rounds = GameContext::currentBulletGunS;
        break;
      case Guns::Gun_F:
        rounds = GameContext::currentBulletGunF;
        break;
      case Guns::Gun_C:
        rounds = GameContext::currentBulletGunC;
        break;
      default:
        break;
    }
    if (rounds < 0) continue;
    gun.numberBullet = rounds;
    if (rounds > 0) arrGuns.push_back(&gun);
  }
  EnableSwitchButton();
}

void GameScreenManager::EnableSwitchButton() {
  bool usable = arrGuns.size() > 1;
  if (imgBtnChangeGun) imgBtnChangeGun->picture = usable ? normalBtnChangeGun_ : sprBtnChangeGunDisable;
  if (ui::Button* button = ButtonOf(imgBtnChangeGun)) button->interactable = usable;
  Show(imgEffectChangun, usable);
}

void GameScreenManager::ChangeGun() {
  if (arrGuns.empty()) return;
  if (arrGuns.size() >= 2) {
    for (Gun* gun : arrGuns)
      if (IsSpecialGun(static_cast<int>(gun->gunID))) return SetGun(static_cast<int>(gun->gunID));
  }
  SetGun(static_cast<int>(arrGuns.front()->gunID));
}

void GameScreenManager::SetGun(int gunID) {
  Gun* gun = FindGun(gunID);
  if (!gun) return;
  if (character_) character_->ChangeGun(static_cast<GunID>(gun->gunID));
  currentGun = gun->gunID;
  currentNumberBullet = gun->numberBullet;
  ShowGunOnSwitch(*gun);
}

void GameScreenManager::ShowGunOnSwitch(const Gun& gun) {
  int id = static_cast<int>(gun.gunID);
  if (imgButtonSwitchGun) imgButtonSwitchGun->picture = PlusOwned(id) ? gun.spriteGunPLus : gun.spriteGun;
  SetText(textGun, gun.gunName);
  bool special = IsSpecialGun(id);
  Show(iconInfinity, !special);
  if (textNumberBullet) {
    textNumberBullet->object().SetActive(special);
    textNumberBullet->SetText(std::to_string(gun.numberBullet));
  }
}

void GameScreenManager::StoreRoundsInHand() {
  if (Gun* gun = GunInHand()) gun->numberBullet = currentNumberBullet;
}

void GameScreenManager::UpdateArrGuns() {
  StoreRoundsInHand();
  arrGuns.clear();
  for (Gun& gun : ListGuns)
    if (gun.numberBullet > 0) arrGuns.push_back(&gun);
  EnableSwitchButton();
}

void GameScreenManager::StopFire() {
  if (character_) character_->DisableFire();
}

void GameScreenManager::PlaySwitchSound() {
  if (SoundManager::current && AudioClips::current)
    SoundManager::current->PlaySound(AudioClips::current->weapondSwitch);
}

void GameScreenManager::SwicthGun2() {
  if (arrGuns.size() <= 1) return;
  PlaySwitchSound();
  StopFire();
  auto inHand = std::find(arrGuns.begin(), arrGuns.end(), GunInHand());
  if (inHand != arrGuns.end() && IsSpecialGun(static_cast<int>((*inHand)->gunID)))
    (*inHand)->numberBullet = currentNumberBullet;
  std::size_t next =
      inHand == arrGuns.end() ? 0 : (static_cast<std::size_t>(inHand - arrGuns.begin()) + 1) % arrGuns.size();
  SetGun(static_cast<int>(arrGuns[next]->gunID));
  UpdateArrGuns();
}

void GameScreenManager::SwicthGun() {
  PlaySwitchSound();
  StopFire();
  if (arrGuns.empty()) return;
  if (arrGuns.size() > 1 && !IsPrimaryGun(static_cast<int>(arrGuns[1]->gunID)))
    SetGun(static_cast<int>(arrGuns[1]->gunID));
  else
    SetGun(static_cast<int>(arrGuns[0]->gunID));
}

void GameScreenManager::MinusBullet(int numberBullet) {
  if (currentNumberBullet <= 0) return;
  currentNumberBullet = std::max(0, currentNumberBullet - numberBullet);
  SetText(textNumberBullet, std::to_string(currentNumberBullet));
  if (currentNumberBullet > 0) return;
  UpdateArrGuns();
  SwicthGun();
}

void GameScreenManager::AddRounds(int gunID, int rounds, bool replace) {
  StopFire();
  StoreRoundsInHand();
  Gun* gun = FindGun(gunID);
  if (!gun) return;
  gun->numberBullet = replace ? rounds : gun->numberBullet + rounds;
  SetGun(gunID);
  UpdateArrGuns();
}

void GameScreenManager::AddBulletForGun(int _gunID, int numberBull) { AddRounds(_gunID, numberBull, false); }

void GameScreenManager::AddBulletForGun2(int _gunID, int numberBull) { AddRounds(_gunID, numberBull, true); }

void GameScreenManager::SaveBullet() {
  if (trial_) return;
  if (arrGuns.size() > 1 && IsSpecialGun(static_cast<int>(currentGun))) StoreRoundsInHand();
  if (const Gun* s = FindGun(2)) GameContext::currentBulletGunS = s->numberBullet;
  if (const Gun* f = FindGun(4)) GameContext::currentBulletGunF = f->numberBullet;
  if (const Gun* c = FindGun(6)) GameContext::currentBulletGunC = c->numberBullet;
  if (!CacheGame::bound()) return;
  engine::Store& store = CacheGame::store();
  store.SetInt(ProgressKeys::CurrentAmmorGunS, GameContext::currentBulletGunS);
  store.SetInt(ProgressKeys::CurrentAmmorGunF, GameContext::currentBulletGunF);
  store.SetInt(ProgressKeys::CurrentAmmorGunC, GameContext::currentBulletGunC);
}

// ---- counters ----

void GameScreenManager::AddCoin(int numberCoin) {
  if (CacheGame::bound()) {
    currentCoint = CacheGame::GetTotalCoins() + numberCoin;
    CacheGame::SaveCoin(currentCoint);
  } else {
    currentCoint += numberCoin;
  }
  SetText(textCoin, std::to_string(currentCoint));
  coinEarned += numberCoin;
}

void GameScreenManager::MinusGem(int gemMinus, const std::function<void()>& actionT) {
  if (CacheGame::bound()) {
    int gems = CacheGame::GetTotalGems() - gemMinus;
    CacheGame::SaveGem(gems);
    SetText(textGem, std::to_string(gems));
  }
  if (actionT) actionT();
}

void GameScreenManager::AddHealth() {
  if (GameContext::playerDie || GameContext::isMissionComplete || GameContext::isPause || numberHP <= 0)
    return;
  numberHP -= 1;
  if (numberHP == 0 && imgBtnHealing) imgBtnHealing->picture = sprBtnHealingDisable;
  SetText(textNumberHP, std::to_string(numberHP));
  AddHealth(static_cast<int>(totalHPPlayer * kPotionShare));
  if (CacheGame::bound() && !trial_) CacheGame::store().SetInt(ProgressKeys::TotalHP, numberHP);
}

void GameScreenManager::RecoveryHP(float percentHP) {
  AddHealth(static_cast<int>(totalHPPlayer * percentHP));
}

void GameScreenManager::AddHealth(int amount) {
  if (!playerTransform) return;
  if (effectHeal) {
    effectHeal->SetParent(playerTransform, false);
    effectHeal->transform().SetLocalPosition({});
    effectHeal->SetActive(false);
    effectHeal->SetActive(true);
  }
  playerTransform->SendMessage("AddHealth", amount);
}

void GameScreenManager::MinusBomb() {
  if (numberBomb <= 0) return;
  numberBomb -= 1;
  if (numberBomb == 0) ShowBombButton(false);
  SetText(textNumberBomb, std::to_string(numberBomb));
  if (CacheGame::bound() && !trial_) CacheGame::store().SetInt(ProgressKeys::TotalGrenade, numberBomb);
}

void GameScreenManager::Notice(const std::string& text) {
  if (Notification* notice = Notification::Instance(&scene())) notice->ShowMessenger(text);
}

void GameScreenManager::AddBomb(int number) {
  numberBomb += number;
  ShowBombButton(numberBomb > 0);
  SetText(textNumberBomb, std::to_string(numberBomb));
  Notice("手榴弹数量+" + std::to_string(number));
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::TotalGrenade, numberBomb);
}

void GameScreenManager::AddHealthPotion(int number) {
  numberHP += number;
  if (imgBtnHealing && numberHP > 0) imgBtnHealing->picture = normalBtnHealing_;
  SetText(textNumberHP, std::to_string(numberHP));
  Notice("生命药水数量+" + std::to_string(number));
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::TotalHP, numberHP);
}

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

// ---- results ----

void GameScreenManager::CheckMaxLevel(int level) {
  const char* key = GameContext::numHard == 1   ? ProgressKeys::NormalMaxLevel
                    : GameContext::numHard == 2 ? ProgressKeys::HardMaxLevel
                    : GameContext::numHard == 3 ? ProgressKeys::HellMaxLevel
                                                : nullptr;
  if (!key || !CacheGame::bound()) return;
  maxLevel = CacheGame::store().GetInt(key);
  if (level >= maxLevel) CacheGame::store().SetInt(key, level);
}

void GameScreenManager::SetPercentBonusCoinModeGame() {
  switch (GameContext::numHard) {
    case 1:
      percentBonusCoinModeGame = 1.0f;
      break;
    case 2:
      percentBonusCoinModeGame = 1.2f;
      break;
    case 3:
      percentBonusCoinModeGame = 1.5f;
      break;
    default:
      break;
  }
}

void GameScreenManager::SetCoinBonus() {
  const int c = coinEarned;
  if (GameContext::isMissionComplete) {
    int r = Share(percentBonusCoinRank, c);
    int m = Share(percentBonusCoinModeGame, c);
    coinEarnedAffterBonus = r + m - c;
    totalCoinBonus = r + m - 2 * c;
  } else {
    // A defeat credits the coins of the visit a second time.
    coinEarnedAffterBonus = c;
    totalCoinBonus = c;
  }
}

void GameScreenManager::Increment_Points() { StartRoutine("CountCoins", CountCoins()); }

engine::Routine GameScreenManager::CountCoins() {
  const int from = coinEarned, to = coinEarnedAffterBonus;
  for (float elapsed = 0; elapsed < duration; elapsed += time().deltaTime()) {
    float t = duration > 0 ? elapsed / duration : 1;
    SetText(
        textCoinCollected,
        std::to_string(static_cast<int>(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t))));
    co_await engine::NextTick{};
  }
  SetText(textCoinCollected, std::to_string(to));
  AddCoin(totalCoinBonus);
}

void GameScreenManager::CheckUnlockGun() {
  if (!CacheGame::bound()) return;
  const engine::Store& store = CacheGame::store();
  const int normal = store.GetInt(ProgressKeys::NormalMaxLevel);
  const int hard = store.GetInt(ProgressKeys::HardMaxLevel);
  for (const Gun& gun : ListGuns) {
    int id = static_cast<int>(gun.gunID);
    bool milestone = false;
    switch (gun.gunID) {
      case Guns::Gun_S:
        milestone = normal == 3;
        break;
      case Guns::Gun_H:
        milestone = normal == 5;
        break;
      case Guns::Gun_F:
        milestone = normal == 8;
        break;
      case Guns::Gun_C:
        milestone = normal == 13;
        break;
      case Guns::Gun_L:
        milestone = hard == 10;
        break;
      default:
        continue;
    }
    if (!milestone || CacheGame::GetStateUnlockGun(id)) continue;
    Show(panelUnlockGun, true);
    if (popupUnlockGun) {
      popupUnlockGun->SetGunUnlock(gun.spriteGunPLus, gun.gunName);
      popupUnlockGun->ShowPopup();
    }
    CacheGame::SetStateUnlockGun(id);
  }
}

// ---- touch controls ----

float GameScreenManager::StickAngle(engine::Vec2 move) {
  float angle = std::atan2(move.y, move.x) * engine::kRadToDeg;
  return angle < 0 ? angle + 360 : angle;
}

int GameScreenManager::MoveForAngle(float angle) {
  if (angle < 90 || angle > 300) return 1;
  if (angle > 90 && angle < 220) return -1;
  if (angle >= 220 && angle <= 300) return 2;
  return 0;  // straight up
}

bool GameScreenManager::MoveBlocked() {
  return GameContext::playerKnockBack || GameContext::isMissionComplete || GameContext::isPause;
}

void GameScreenManager::Move(engine::Vec2 move, bool buttonScheme) {
  // A centred stick points nowhere: it is not a push to the right.
  if (MoveBlocked() || move.LengthSquared() == 0) return;
  angle2 = StickAngle(move);
  int direction = MoveForAngle(angle2);
  if (direction == 0) return;
  if (character_) character_->MoveInDirection(direction);
  if (buttonScheme) {
    if (imgBtnRight) imgBtnRight->picture = direction == 1 ? sprBtnRightClick : normalBtnRight_;
    if (imgBtnLeft) imgBtnLeft->picture = direction == -1 ? sprBtnLeftClick : normalBtnLeft_;
    if (imgBtnDown) imgBtnDown->picture = direction == 2 ? sprBtnDownClick : normalBtnDown_;
  } else {
    Show(imgRight, direction == 1);
    Show(imgLeft, direction == -1);
    Show(imgDown, direction == 2);
  }
}

void GameScreenManager::OnJoystickMove(engine::Vec2 move) { Move(move, false); }

void GameScreenManager::OnJoystickMove2(engine::Vec2 move) { Move(move, true); }

void GameScreenManager::OnJoystickMoveEnd() {
  if (character_) character_->OnJoystickMoveEnd();
  Show(imgRight, false);
  Show(imgLeft, false);
  Show(imgDown, false);
}

void GameScreenManager::OnJoystickMoveEnd2() {
  if (character_ && character_->Listening()) character_->OnJoystickMoveEnd();
  if (imgBtnRight) imgBtnRight->picture = normalBtnRight_;
  if (imgBtnLeft) imgBtnLeft->picture = normalBtnLeft_;
  if (imgBtnDown) imgBtnDown->picture = normalBtnDown_;
}

void GameScreenManager::OnJoystickFireTouchStart() {
  if (character_) character_->OnJoystickFireTouchStart();
}

void GameScreenManager::OnJoystickFire(engine::Vec2 move) {
  if (MoveBlocked() || !character_) return;
  character_->OnJoystickFire(move.x, move.y);
}

void GameScreenManager::OnJoystickFireTouchUp() {
  if (character_ && character_->Listening()) character_->OnJoystickFireTouchUp();
}

void GameScreenManager::OnDownButtonBomb() {
  if (numberBomb >= 1 && character_) character_->OnDownButtonBomb();
}

void GameScreenManager::OnDownButtonSkill() {
  if (character_) character_->OnDownButtonSkill2();
}

void GameScreenManager::OnDownButtonJump() {
  if (character_) character_->OnDownButtonJump();
}

void GameScreenManager::FindNextTarget() {
  if (playerTransform) playerTransform->SendMessage("FindNextTargetNow", {}, false);
}

engine::Object* GameScreenManager::ControlOf(ButtonControl button) const {
  auto of = [](auto* c) -> engine::Object* { return c ? &c->object() : nullptr; };
  switch (button) {
    case ButtonControl::Skill:
      return of(imgBtnSkill);
    case ButtonControl::Grenade:
      return of(imgBtnBomb);
    case ButtonControl::Fire:
      return of(joystickFire);
    case ButtonControl::Jump:
      return of(btnJump);
    case ButtonControl::Heal:
      return of(imgBtnHealing);
  }
  return nullptr;
}

void GameScreenManager::ActiveButton(ButtonControl button) { Show(ControlOf(button), true); }

void GameScreenManager::DeactiveButton(ButtonControl button) { Show(ControlOf(button), false); }

void GameScreenManager::ActiveJoystickMove() {
  if (joystickMove) joystickMove->object().SetActive(true);
  Show(buttons, false);
}

void GameScreenManager::ActiveButtonMove() {
  if (joystickMove) joystickMove->object().SetActive(false);
  Show(buttons, true);
}

void GameScreenManager::SetMoveScheme(bool buttons) {
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::MoveScheme, buttons ? 1 : 0);
  buttons ? ActiveButtonMove() : ActiveJoystickMove();
}

bool GameScreenManager::StoredMoveScheme() {
  return CacheGame::bound() && CacheGame::store().GetInt(ProgressKeys::MoveScheme) == 1;
}

void GameScreenManager::ShowObject(engine::Object* obj) { Show(obj, true); }

void GameScreenManager::HideObject(engine::Object* obj) { Show(obj, false); }

// ---- leaving ----

void GameScreenManager::PlayExitThenLoad() {
  engine::CameraRig* rig = CameraManager::current ? CameraManager::current->rig() : nullptr;
  engine::ScreenTransition* transition = rig ? rig->transition() : nullptr;
  if (!transition) return OnTransitionExitEnded();
  engine::ObjectRef self = object().ref();
  transition->PlayExit([this, self] {
    if (self) OnTransitionExitEnded();
  });
}

void GameScreenManager::LoadSceneHome() {
  ScenesIndex::sceneIndex = kHomeSceneIndex;
  PlayExitThenLoad();
}

void GameScreenManager::PlayTransitionExit() { PlayExitThenLoad(); }

void GameScreenManager::OnTransitionExitEnded() { runtime().scenes().LoadScene(SceneNames::kLoadingName); }

void GameScreenManager::HideAds(bool banner) {
  Corehub::AdComponent& ad = Corehub::GameEntry::Ad();
  if (!ad.TimeEnable) ad.HideNativeAd();
  if (banner) ad.HideBannerAd();
}

void GameScreenManager::PauseBackToHome() {
  HideAds(true);
  GameContext::isTryRoom = false;
  Invoke("LoadSceneHome", kPauseLeaveDelay);
}

void GameScreenManager::DefeatBackToHome() {
  HideAds(true);
  Invoke("LoadSceneHome", kDefeatLeaveDelay);
  if (CacheGame::bound() && CacheGame::store().GetInt(ProgressKeys::IsShowUpgradeTutorial) == 0)
    GameContext::needShowUpgradeTutorial = true;
}

void GameScreenManager::DefeatBackToHomeToUpgrade() {
  HideAds(true);
  Invoke("LoadSceneHome", kDefeatLeaveDelay);
  GameContext::needShowInventory = true;
}

void GameScreenManager::OpenLoadout() {
  if (openLoadout)
    openLoadout();
  else
    PlayTransitionExit();
}

void GameScreenManager::DefeatPlayAgain() { OpenLoadout(); }

void GameScreenManager::PlayAgain() {
  GameContext::countPlayLevel = 0;
  OpenLoadout();
}

void GameScreenManager::VictoryPlayAgain() {
  if (GameContext::currentLevel > 1) GameContext::currentLevel -= 1;
  GameContext::countPlayLevel = 0;
  HideAds(true);
  OpenLoadout();
}

void GameScreenManager::PausePlayAgain() {
  GameContext::countPlayLevel = 0;
  OpenLoadout();
}

void GameScreenManager::PlayContinue() {
  GameContext::isSceneIntro = false;
  HideAds(false);
  int level = GameContext::currentLevel;
  ScenesIndex::sceneIndex = level >= 1 && level <= 15 ? level + 3 : kHomeSceneIndex;
  OpenLoadout();
}

void GameScreenManager::VicotyBackToHome() {
  GameContext::isSceneIntro = false;
  HideAds(true);
  Invoke("LoadSceneHome", kVictoryLeaveDelay);
}

}  // namespace game
