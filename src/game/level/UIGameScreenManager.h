#pragma once
// The level's heads-up display and its modal dialogs: the grenade and skill
// cool-down overlays, the level clock, the pause dialog, the revive dialog
// with its 10-second count-down, the defeat and victory dialogs (presented by
// DialogVictory), the 3-2-1 ready count-down after a pause or before a
// revive, the Go arrows, the side warnings, the exit door and the screen fade.
// The rules behind the buttons (revive prices, leaving, coin bonuses) are the
// level session's (GameScreenManager); this class decides when they run and
// what the screen shows meanwhile. One per level scene, reached as
// UIGameScreenManager.current.
//
// Dialog waits run on real time: the game is frozen (time scale 0) while the
// pause or revive dialog is fully open and during the ready count-down.

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "game/base/MapFields.h"
#include "game/level/DialogVictory.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class GameScreenManager;
class Setting;

class UIGameScreenManager : public engine::Component {
 public:
  static inline UIGameScreenManager* current = nullptr;

  // ---- configuration ----
  engine::Object* objDoorMissionComplete = nullptr;  ///< null: the first exit door of the scene
  engine::Object* fade = nullptr;
  engine::Object* dialogPause = nullptr;
  engine::Object* dialogRevive = nullptr;
  engine::Object* objDialogVivctory = nullptr;
  DialogVictory* dialogVictory = nullptr;
  engine::Object* objDialogDefeat = nullptr;
  DialogVictory* dialogDefeat = nullptr;
  engine::ui::Image* imgCooldownBomb = nullptr;
  engine::ui::Image* imgCooldownSkill2 = nullptr;
  engine::ui::Text* textTimeCooldownBomb = nullptr;
  engine::ui::Text* textTimeCooldownSkill2 = nullptr;
  engine::ui::Text* textNumberCoinRevive = nullptr;
  engine::ui::Text* textCoundownDisplayDialogRevivePlayer = nullptr;
  engine::ui::Text* textNumberReady = nullptr;
  engine::Object* effectReady = nullptr;
  engine::Object* objGoLeft = nullptr;
  engine::Object* objGoRight = nullptr;
  engine::Object* objLeftArrown = nullptr;
  engine::Object* objRightArrown = nullptr;
  engine::Object* warningLeft = nullptr;
  engine::Object* warningRight = nullptr;
  /// On: the HUD plays its entry animation once the screen is revealed. Off
  /// where another part plays it (a boss level's intro run).
  bool playEntryAnimation = true;
  /// The level clock's label (shows TimeManager's text).
  engine::ui::Text* textTime = nullptr;
  /// The pause dialog's audio controls.
  Setting* setting = nullptr;

  // ---- state ----
  float timeCountdownBomb = 5, timeSkillCountdownBomb = 5;    ///< grenade: remaining, total
  float timeCountdownSkill = 5, timeSkillCountdownSkill = 5;  ///< skill: remaining, total
  bool needSetCooldownBomb = false, needSetCooldownSkill = false;
  float timeToReady = 3;
  int timeDisplay = 10;  ///< seconds left in the revive dialog
  int coutNumberShowDialogRevive = 0;
  bool isShowDialogRevive = false;
  float score = 10;
  GameScreenManager* GSM = nullptr;

  /// Seconds a side warning stays up (game time).
  static constexpr float kWarningSeconds = 2.0f;
  /// Grenade cool-down (the skill's comes from the character).
  static constexpr float kBombCooldownSeconds = 0.2f;
  /// Revive dialogs per visit; the next death goes straight to the defeat.
  static constexpr int kMaxReviveDialogs = 11;
  static constexpr int kReviveSeconds = 10;
  /// The named HUD animation of the controls and counters.
  static constexpr const char* kHudAnimation = "UI_GAME_CREEN";
  /// Real seconds of the dialogs' vertical scale in and out.
  static constexpr float kPauseScaleSeconds = 0.2f;
  static constexpr float kReviveScaleSeconds = 0.25f;

  UIGameScreenManager();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- cool-downs ----
  /// 1: the grenade's cool-down, 2: the skill's.
  void SetCooldown(int typeAction);

  // ---- death, revive, defeat ----
  void PlayerDie();
  void ShowDialogRevive();
  void NoThank();
  void HideDialogReviveToReady();
  /// The mini shop's coin and gem panel closed: the revive count-down goes on.
  void StartCounter();
  /// The mini shop's coin and gem panel opened: the revive count-down holds.
  void CheckIsShowingDialogRevive();
  void ShowDialogDefeat();

  // ---- victory ----
  void ShowDialogWin();
  /// Scores the run, fills the victory lines and gives the session its rank factor.
  void CheckRank();
  /// True once the victory or defeat dialog has shown its buttons and
  /// credited the coins of its count-up (a scripted run may end then).
  bool isResultFinished() const;

  // ---- pause and ready ----
  void ShowDialogPause();
  void HideDialogPause();
  void HideDialogPauseToReady();
  /// The ready count-down ending in play (the mini shop closing).
  void StartDelayReady();
  bool isReadyRunning() const { return readyRunning_; }
  bool isPauseDialogOpen() const { return pauseState_ == DialogState::Open; }

  // ---- HUD ----
  void HideHUD();
  void ShowHUD();
  void ShowHUD2();
  /// Shows the Go arrow pointing in `direction` (0 Right .. 5 LeftDown) with its bounce.
  void ActiveObjGo(int direction);
  void DeactiveObjGo();
  void ActiveWarningLeft();
  void ActiveWarningRight();
  void ActiveDoorMissionComplete();
  void ShowFade();
  void HideFade();

  // ---- the dialogs' buttons ----
  void OnPauseContinue();
  void OnPauseHome();
  void OnPauseReplay();
  /// The control scheme: the move stick (false) or the three move buttons (true).
  void OnMoveScheme(bool buttons);
  void OnReviveGems();
  void OnReviveVideo();
  void OnDefeatHome();
  void OnDefeatUpgrade();
  void OnDefeatReplay();
  void OnVictoryContinue();
  void OnVictoryReplay();
  void OnVictoryHome();
  void OnVictoryUpgrade();

  static const FieldTable<UIGameScreenManager>& Fields();

 private:
  enum class DialogState { Closed, Opening, Open, Closing };
  enum class ReadyEnd { Play, Revive };

  void RunCooldowns();
  static void RunCooldown(float& remaining, float total, bool& running, bool& flag,
                          engine::ui::Image* overlay, engine::ui::Text* label, float dt);
  static void ShowCooldown(float remaining, float total, engine::ui::Image* overlay, engine::ui::Text* label);
  void OnBackKey();
  void ShowClock();
  void OnEntryRevealed();
  void PlayEntryTransition();
  void ShowWarning(engine::Object* warning, const char* hideCall);
  engine::Object* ExitDoor();

  void ScaleDialog(engine::Object* dialog, float toY, float seconds, std::function<void()> done);
  void StartReady(ReadyEnd end);
  engine::Routine Ready(ReadyEnd end);
  engine::Routine ReviveCountdown();
  void ShowReviveSeconds();
  void ShowResultDialog(engine::Object* root, DialogVictory* dialog);
  void HideAds();
  void RequestNativeAd();
  bool InLevelOne() const;
  void PlayMusicOnce(engine::AudioClip clip);
  void RestoreLevelMusic();
  void AimAtThisLevel();

  DialogState pauseState_ = DialogState::Closed;
  bool readyRunning_ = false;
  bool defeatShown_ = false;
  bool victoryShown_ = false;
  bool entryPlayed_ = false;
  int appListener_ = 0;
  engine::AudioClip levelClip_;
  bool levelClipLoops_ = true;
  std::string shownClock_;
};

}  // namespace game
