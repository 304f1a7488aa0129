/*
 * Sets up a level session: it chooses and spawns the character, hands it to the camera and the
 * level's state, connects the on-screen controls and starts music and counters. Awake makes the
 * player, OnEnable remembers the normal button pictures and subscribes to the controls, and Start
 * does the work that needs the rest of the level. Counts come from the saved game when one is
 * bound; otherwise the fields keep the values they have. Other code finds the manager through the
 * static current pointer.
 */
#include "game/level/GameScreenManager.h"

#include <algorithm>

#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/level/SessionCharacter.h"
#include "game/level/StateControl.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/services/corehub/GameEventArgs.h"
#include "game/stage/CameraManager.h"

namespace game {

using namespace session_parts;

namespace ui = engine::ui;

namespace {

// The opening camera move onto the player.
constexpr float kIntroMoveSeconds = 1.0f;
constexpr float kIntroHoldSeconds = 5.0f;
constexpr float kIntroZoom = 1.5f;

}  // namespace

// ---- creation ----

void GameScreenManager::Awake() {
  current = this;
  trial_ = GameContext::isTryRoom;
  DeclareMethod("LoadSceneHome", [this] { LoadSceneHome(); });
  DeclareMethod("HideEffectHurt", [this] { Show(effectHurt, false); });
  // The order matters: the choice sets the template name, spawning turns it into playerTransform,
  // and the camera needs that object.
  ChooseCharacter();
  SpawnCharacter();
  HandCameraOver();
  // The callback captures this, so the handle is kept for OnDestroy to unsubscribe before the
  // object is gone.
  rewardedHandle_ = Corehub::GameEntry::Event().Subscribe(
      Corehub::RewardedVideoAdEventArgs::EventId,
      [this](const void*, const Corehub::GameEventArgs& e) { OnRewardedEvent(e); });
}

void GameScreenManager::OnDestroy() {
  Corehub::GameEntry::Event().Unsubscribe(Corehub::RewardedVideoAdEventArgs::EventId, rewardedHandle_);
  // Cleared just when it still points here, so that a manager that has since taken over is not
  // lost.
  if (current == this) current = nullptr;
}

void GameScreenManager::ChooseCharacter() {
  // A trial uses the character being tried, a normal session the equipped one from the saved game,
  // and without a saved game it is character 1.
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
      // The disabled look equals the normal one, so the skill button does not turn grey when it is
      // switched off.
      button->disabledPicture = entry->sprBtnSkill;
      button->pressedPicture = entry->sprBtnSkillClick;
    }
  }
  if (imgAvatarCharacter) imgAvatarCharacter->picture = entry->sprAvatar;
}

// Without a template name nothing is spawned, and without a spawn point the character starts at
// the origin.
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
  // The character learns of its session before StateControl learns of the character.
  character_->HandTo(*this);
  if (StateControl::current) StateControl::current->player = playerTransform;
}

// Called from Awake and again from Start. The flag is set once a rig is found, so an early call
// without a camera leaves the second free to try, and a successful first call is not repeated.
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

// ShowBombButton puts this copy back after the grey picture, so it has to be taken before Start
// first calls it.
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

// Detaches first, so calling it again does not make one press act twice.
void GameScreenManager::AttachControls() {
  DetachControls();
  auto onStick = [this](ui::Joystick* stick, auto&& start, auto&& move, auto&& end) {
    if (!stick) return;
    // The object's ref is stored beside the raw stick pointer: it shows later whether the stick
    // still exists.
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
  // Buttons act on the press, not on the release.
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
    // A control destroyed earlier took its listeners with it, and its raw pointer must not be
    // touched.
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

// True for levels 1 to 15 outside the intro and the trial room; it gates both the tutorial locks
// and the music.
bool GameScreenManager::InLevels() const {
  return !GameContext::isSceneIntro && !GameContext::isTryRoom && GameContext::currentLevel >= 1 &&
         GameContext::currentLevel <= 15;
}

// Locks controls until their tutorial is done. On level 1 with both flags at 0, heal, grenade and
// skill are off; on level 2 just the skill can be.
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
      music->SetClip(clips->musicStage1);
      break;
    case 2:
    case 4:
    case 7:
    case 9:
      music->SetClip(clips->musicStage2);
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // The caves have their own theme; the cave king's hall changes to his when he rises.
      music->SetClip(clips->musicStage3);
      break;
    case 5:
      music->SetClip(clips->musicStage2Boss);
      break;
    // InLevels lets 1 to 15 through and the cases name all but 10, so a level added beyond 15
    // would land here too unless it gets a case.
    default:
      music->SetClip(clips->musicStage1Boss);
      break;  // 10
  }
  music->SetMusic();
}

void GameScreenManager::StartCounters() {
  if (CacheGame::bound()) {
    currentCoint = CacheGame::GetTotalCoins();
    // A negative stored count is treated as none, which also greys the button below.
    numberBomb = std::max(0, CacheGame::store().GetInt(ProgressKeys::TotalGrenade));
    numberHP = CacheGame::store().GetInt(ProgressKeys::TotalHP);
    SetText(textGem, std::to_string(CacheGame::GetTotalGems()));
  }
  ShowBombButton(numberBomb > 0);
  ShowCounters();
}

// Rereads coins and gems alone; grenades and potions are counted in the session and keep their
// values.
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

// Keeps picture, touch response and glow in step, so the button never looks ready while it ignores
// presses.
void GameScreenManager::ShowBombButton(bool usable) {
  if (imgBtnBomb) imgBtnBomb->picture = usable ? normalBtnBomb_ : sprBtnBombDisable;
  if (ui::Button* button = ButtonOf(imgBtnBomb)) button->interactable = usable;
  Show(effectBtnBomb, usable);
}

}  // namespace game
