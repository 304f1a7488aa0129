/*
 * Runs the level's screen layer: entry transition, cool-downs, clock, dialogs, Go arrows and
 * spawner warnings. Update steps the cool-downs, reads the back key and refreshes the clock, while
 * the dialogs advance through tween callbacks and the Ready and ReviveCountdown routines. After a
 * death, ShowDialogRevive leads either to a ready count-down or to the defeat dialog. The pause
 * and revive dialogs set the time scale to 0 once they are open, so whatever must move meanwhile
 * runs on real time. Saving ammunition, paying for a revive and leaving the level are handed to
 * GSM.
 */
#include "game/level/UIGameScreenManager.h"

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/device/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/ScenesIndex.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/home/Setting.h"
#include "game/home/SoundManager.h"
#include "game/level/CheckRank.h"
#include "game/level/GameScreenManager.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMissionManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/TimeManager.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {

// Seconds the ready effect stays after the level's entry.
constexpr float kReadyEffectSeconds = 2.0f;

// References to scene objects can be null, so this helper and the next turn a missing one into no
// action.
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

UIGameScreenManager::UIGameScreenManager() = default;

void UIGameScreenManager::Awake() {
  current = this;
  // Invoke and CancelInvoke find these calls by name, so the strings must match those used in
  // OnEntryRevealed and the ActiveWarning methods.
  DeclareMethod("HideWarningLeft", [this] { SetActive(warningLeft, false); });
  DeclareMethod("HideWarningRight", [this] { SetActive(warningRight, false); });
  DeclareMethod("HideEffectReady", [this] { SetActive(effectReady, false); });
}

// Leaves `current` alone when another instance has already put itself there.
void UIGameScreenManager::OnDestroy() {
  if (current == this) current = nullptr;
}

void UIGameScreenManager::OnEnable() {
  // Leaving the application keeps the time of leaving and the special rounds.
  appListener_ = runtime().device().AddAppListener([this](engine::AppEvent event) {
    if (event != engine::AppEvent::Pause && event != engine::AppEvent::Quit) return;
    if (CacheGame::bound()) CacheGame::SaveTimeQuitGame();
    if (GSM) GSM->SaveBullet();
  });
}

void UIGameScreenManager::OnDisable() { runtime().device().RemoveAppListener(appListener_); }

void UIGameScreenManager::Start() {
  GSM = GameScreenManager::current;
  // The starting score that CheckRank later passes to the rating.
  score = 10;
  if (SoundManager::current) SoundManager::current->SoundConfig();
  PlayEntryTransition();
}

void UIGameScreenManager::PlayEntryTransition() {
  engine::CameraRig* rig = CameraManager::current ? CameraManager::current->rig() : nullptr;
  engine::ScreenTransition* transition = rig ? rig->transition() : nullptr;
  // Without a camera rig or a transition the reveal happens at once, so the HUD still appears.
  if (!transition) return OnEntryRevealed();
  // The transition may finish after this object is gone; the callback tests this reference before
  // it touches any member.
  engine::ObjectRef self = object().ref();
  transition->PlayEntry([this, self] {
    if (self) OnEntryRevealed();
  });
}

void UIGameScreenManager::OnEntryRevealed() {
  // A second reveal would start the ready effect and the HUD animation over.
  if (entryPlayed_) return;
  entryPlayed_ = true;
  if (effectReady) {
    if (auto* label = effectReady->GetComponentInChildren<engine::ui::Text>()) label->color = {1, 1, 1, 1};
    effectReady->SetActive(true);
    Invoke("HideEffectReady", kReadyEffectSeconds);
  }
  if (playEntryAnimation) ShowHUD();
}

void UIGameScreenManager::Update() {
  RunCooldowns();
  if (runtime().device().backPressed()) OnBackKey();
  ShowClock();
}

void UIGameScreenManager::ShowClock() {
  if (!textTime || !TimeManager::current) return;
  const std::string& clock = TimeManager::current->lblTime;
  // Skips setting the label on frames where the clock string hasn't changed.
  if (clock == shownClock_) return;
  shownClock_ = clock;
  textTime->SetText(clock);
}

// While the pause dialog is opening or closing, isPause is set but the state isn't Open, so the
// key does nothing until the animation is over.
void UIGameScreenManager::OnBackKey() {
  // Nothing to pause once the level is won or the player is down: the result
  // and revive dialogs are answered with their own buttons.
  if (GameContext::isMissionComplete || GameContext::playerDie || readyRunning_) return;
  if (GameContext::isPause) {
    // Paused by something else (the mini shop): not this key's to undo.
    if (pauseState_ == DialogState::Open) HideDialogPause();
  } else if (pauseState_ == DialogState::Closed) {
    ShowDialogPause();
  }
}

// ---- cool-downs ----

void UIGameScreenManager::SetCooldown(int typeAction) {
  // Type 1 is the bomb and type 2 the second skill; other values are ignored. Calling this during
  // a running cool-down starts it again at its full length.
  if (typeAction == 1) {
    timeCountdownBomb = timeSkillCountdownBomb = kBombCooldownSeconds;
    needSetCooldownBomb = true;
    GameContext::isCooldownBomb = true;
    SetActive(imgCooldownBomb ? &imgCooldownBomb->object() : nullptr, true);
    // Drawn right away, so the overlay doesn't appear with the fill and number of its last use.
    ShowCooldown(timeCountdownBomb, timeSkillCountdownBomb, imgCooldownBomb, textTimeCooldownBomb);
  } else if (typeAction == 2) {
    timeCountdownSkill = timeSkillCountdownSkill = GameContext::Cooldown_Skill_Player;
    needSetCooldownSkill = true;
    GameContext::isCooldownSkill2 = true;
    SetActive(imgCooldownSkill2 ? &imgCooldownSkill2->object() : nullptr, true);
    ShowCooldown(timeCountdownSkill, timeSkillCountdownSkill, imgCooldownSkill2, textTimeCooldownSkill2);
  }
}

void UIGameScreenManager::ShowCooldown(float remaining, float total, engine::ui::Image* overlay,
                                       engine::ui::Text* label) {
  // With 2.5 of 10 seconds left the overlay is a quarter full and the label reads 3. A total of 0
  // would divide by zero, hence the test.
  if (overlay) overlay->fillAmount = total > 0 ? remaining / total : 0;
  // A hair of rounding error must not show one second more.
  SetText(label, std::to_string(static_cast<int>(std::ceil(remaining - 1e-4f))));
}

// The references let the bomb and the skill share this code: `running` is the screen's own switch
// and `flag` its counterpart in GameContext. Both fall together at the end, when `remaining` also
// returns to the full length.
void UIGameScreenManager::RunCooldown(float& remaining, float total, bool& running, bool& flag,
                                      engine::ui::Image* overlay, engine::ui::Text* label, float dt) {
  if (!running) return;
  if (remaining > 0) remaining -= dt;
  // Ticks of 1/60 s leave a hair of rounding: what is left of it counts as done.
  if (remaining > 1e-4f) return ShowCooldown(remaining, total, overlay, label);
  running = false;
  flag = false;
  remaining = total;
  if (overlay) overlay->object().SetActive(false);
}

void UIGameScreenManager::RunCooldowns() {
  // Game time, so cool-downs slow down in slow motion and stand still while a dialog holds the
  // time scale at 0.
  const float dt = time().deltaTime();
  RunCooldown(timeCountdownBomb, timeSkillCountdownBomb, needSetCooldownBomb, GameContext::isCooldownBomb,
              imgCooldownBomb, textTimeCooldownBomb, dt);
  RunCooldown(timeCountdownSkill, timeSkillCountdownSkill, needSetCooldownSkill,
              GameContext::isCooldownSkill2, imgCooldownSkill2, textTimeCooldownSkill2, dt);
}

// ---- dialogs: shared steps ----

void UIGameScreenManager::ScaleDialog(engine::Object* dialog, float toY, float seconds,
                                      std::function<void()> done) {
  // A missing dialog still runs `done` at once. Otherwise pauseState_ would stay at Opening or
  // Closing and the pause could never be left.
  if (!dialog) {
    if (done) done();
    return;
  }
  engine::Vec2 scale = dialog->transform().localScale();
  // Only the height is animated; the width keeps its present scale. Real time is needed because
  // dialogs also close while the time scale is 0.
  scene()
      .tweens()
      .Scale(*dialog, {scale.x, toY}, seconds, engine::Ease::Linear)
      .SetRealTime()
      .OnComplete(std::move(done));
}

void UIGameScreenManager::ShowFade() {
  if (fade && !fade->activeSelf()) fade->SetActive(true);
}

void UIGameScreenManager::HideFade() {
  if (fade && fade->activeSelf()) fade->SetActive(false);
}

bool UIGameScreenManager::InLevelOne() const { return GameContext::currentLevel == 1; }

void UIGameScreenManager::RequestNativeAd() { Corehub::GameEntry::Ad().ShowNativeAd(false); }

void UIGameScreenManager::HideAds() {
  Corehub::AdComponent& ad = Corehub::GameEntry::Ad();
  if (!ad.TimeEnable) ad.HideNativeAd();
  ad.HideBannerAd();
}

// An empty clip leaves the present music playing. The clip is set without looping, which is why
// RestoreLevelMusic has to bring back the loop setting too.
void UIGameScreenManager::PlayMusicOnce(engine::AudioClip clip) {
  MusicManager* music = MusicManager::current;
  if (!music || !clip) return;
  music->StopMusic();
  music->SetClip(clip, false);
  music->PlayMusic();
}

void UIGameScreenManager::RestoreLevelMusic() {
  MusicManager* music = MusicManager::current;
  // levelClip_ is filled by PlayerDie, so without a death there is nothing to restore.
  if (!music || !levelClip_) return;
  music->SetClip(levelClip_, levelClipLoops_);
  music->SetMusic();
}

// One named animation moves the HUD both ways: hiding plays it backwards, ShowHUD starts it over
// and ShowHUD2 plays it forward without a restart.
void UIGameScreenManager::HideHUD() { scene().tweens().PlayBackwards(kHudAnimation); }

void UIGameScreenManager::ShowHUD() { scene().tweens().Restart(kHudAnimation); }

void UIGameScreenManager::ShowHUD2() { scene().tweens().PlayForward(kHudAnimation); }

// ---- pause ----

void UIGameScreenManager::ShowDialogPause() {
  // Accepted only from Closed, so a press during the animation can't start a second scale tween
  // against the first.
  if (pauseState_ != DialogState::Closed) return;
  if (!InLevelOne()) {
    Corehub::GameEntry::Ad().ShowNativeAd(false);
    Corehub::GameEntry::Ad().ShowBannerAd(true);
  }
  if (GSM) GSM->SaveBullet();
  GameContext::isPause = true;
  ShowFade();
  SetActive(dialogPause, true);
  pauseState_ = DialogState::Opening;
  // isPause already holds during the opening, but the time scale drops to 0 only when the dialog
  // has reached full height.
  ScaleDialog(dialogPause, 1, kPauseScaleSeconds, [this] {
    pauseState_ = DialogState::Open;
    time().SetTimeScale(0);
  });
  if (setting) setting->SetAudio();
}

// The time scale returns before the dialog shrinks, while isPause stays set until it is gone. That
// keeps the back key from opening the dialog again halfway.
void UIGameScreenManager::HideDialogPause() {
  if (pauseState_ != DialogState::Open) return;
  HideAds();
  time().SetTimeScale(1);
  HideFade();
  pauseState_ = DialogState::Closing;
  ScaleDialog(dialogPause, 0, kPauseScaleSeconds, [this] {
    SetActive(dialogPause, false);
    pauseState_ = DialogState::Closed;
    GameContext::isPause = false;
  });
  if (setting) setting->SaveVolume();
}

// Unlike HideDialogPause this leaves the time scale at 0, isPause set and the fade up; Ready
// releases all three after its count. Setting Closing first makes a second press return at once.
void UIGameScreenManager::HideDialogPauseToReady() {
  if (pauseState_ != DialogState::Open) return;
  pauseState_ = DialogState::Closing;
  if (setting) setting->SaveVolume();
  ScaleDialog(dialogPause, 0, kPauseScaleSeconds, [this] {
    HideAds();
    SetActive(dialogPause, false);
    pauseState_ = DialogState::Closed;
    StartReady(ReadyEnd::Play);
  });
}

// ---- ready count-down ----

void UIGameScreenManager::StartDelayReady() { StartReady(ReadyEnd::Play); }

void UIGameScreenManager::StartReady(ReadyEnd end) {
  // Two counts at once would both write the label, and the earlier one would end the pause too
  // soon.
  StopRoutine("Ready");
  readyRunning_ = true;
  StartRoutine("Ready", Ready(end));
}

engine::Routine UIGameScreenManager::Ready(ReadyEnd end) {
  ShowFade();
  SetActive(textNumberReady ? &textNumberReady->object() : nullptr, true);
  // A timeToReady of 3 shows 3, 2 and 1 for one second each; 0 skips the loop and play resumes at
  // once.
  for (int n = static_cast<int>(timeToReady); n > 0; --n) {
    SetText(textNumberReady, std::to_string(n));
    // Must be real time: the world is usually frozen here, and a wait on game time would not end.
    co_await engine::WaitRealSeconds{1};
  }
  HideFade();
  SetActive(textNumberReady ? &textNumberReady->object() : nullptr, false);
  SetText(textNumberReady, std::to_string(static_cast<int>(timeToReady)));
  time().SetTimeScale(1);
  GameContext::isPause = false;
  readyRunning_ = false;
  if (end == ReadyEnd::Revive) {
    if (GSM) GSM->ReiveNow();  // which shows the HUD again
    RestoreLevelMusic();
  } else if (GSM) {
    // Whatever the fingers did while frozen, play resumes with the controls released.
    GSM->OnJoystickMoveEnd2();
    GSM->OnJoystickFireTouchUp();
  }
}

// ---- death and revive ----

void UIGameScreenManager::PlayerDie() {
  GameContext::isPause = true;
  GameContext::playerDie = true;
  if (MusicManager* music = MusicManager::current) {
    // The level's own music comes back after a revive.
    if (music->clip() != (AudioClips::current ? AudioClips::current->defeat : engine::AudioClip{})) {
      // Stored before the defeat clip replaces it. When that clip is already playing this is
      // skipped, so a repeated call can't save it as the level's music.
      levelClip_ = music->clip();
      levelClipLoops_ = music->loop();
    }
  }
  if (AudioClips::current) PlayMusicOnce(AudioClips::current->defeat);
  if (GSM) GSM->SetDieAnimation();
}

void UIGameScreenManager::ShowDialogRevive() {
  if (isShowDialogRevive || defeatShown_) return;
  // The counter holds the offers already made. With a limit of 2, the first two deaths open the
  // dialog and the third goes straight to defeat.
  if (coutNumberShowDialogRevive >= kMaxReviveDialogs) {
    ShowDialogDefeat();
    return;
  }
  RequestNativeAd();
  ++coutNumberShowDialogRevive;
  isShowDialogRevive = true;
  SetText(textNumberCoinRevive, std::to_string(GameContext::GEM_REVIVE));
  if (GSM) GSM->priceRevivePlayer = GameContext::GEM_REVIVE;
  ShowFade();
  GameContext::isPause = true;
  timeDisplay = kReviveSeconds;
  ShowReviveSeconds();
  SetActive(dialogRevive, true);
  // The callback tests the flag because a quick answer can come before the dialog is fully open.
  // Freezing then would undo the time scale set by NoThank and start a count-down for a dialog
  // that is closing.
  ScaleDialog(dialogRevive, 1, kReviveScaleSeconds, [this] {
    if (!isShowDialogRevive) return;  // answered before it finished opening
    time().SetTimeScale(0);
    StartRoutine("ReviveCountdown", ReviveCountdown());
  });
  HideHUD();
}

void UIGameScreenManager::ShowReviveSeconds() {
  SetText(textCoundownDisplayDialogRevivePlayer, std::to_string(timeDisplay));
}

// Counts in real seconds since the time scale is 0 by now. Running out has the same effect as
// declining.
engine::Routine UIGameScreenManager::ReviveCountdown() {
  while (timeDisplay > 0) {
    co_await engine::WaitRealSeconds{1};
    --timeDisplay;
    ShowReviveSeconds();
  }
  NoThank();
}

void UIGameScreenManager::NoThank() {
  // Both the button and the expired count-down arrive here; the flag lets only the first answer
  // through.
  if (!isShowDialogRevive) return;
  time().SetTimeScale(1);
  isShowDialogRevive = false;
  StopRoutine("ReviveCountdown");
  // The value is reset now, but the label only after the dialog has closed, so the number isn't
  // seen jumping back.
  timeDisplay = kReviveSeconds;
  ScaleDialog(dialogRevive, 0, kReviveScaleSeconds, [this] {
    SetActive(dialogRevive, false);
    ShowDialogDefeat();
    ShowReviveSeconds();
  });
}

// Leaves the time scale to Ready, which sets it to 1 after the count and, because of
// ReadyEnd::Revive, then has GSM revive the player and brings the level music back.
void UIGameScreenManager::HideDialogReviveToReady() {
  if (!isShowDialogRevive) return;
  isShowDialogRevive = false;
  StopRoutine("ReviveCountdown");
  timeDisplay = kReviveSeconds;
  ScaleDialog(dialogRevive, 0, kReviveScaleSeconds, [this] {
    SetActive(dialogRevive, false);
    ShowReviveSeconds();
    StartReady(ReadyEnd::Revive);
  });
}

void UIGameScreenManager::StartCounter() {
  if (!isShowDialogRevive) return;
  log().Info("time display " + std::to_string(timeDisplay));
  // Stopping first ensures that a single routine lowers timeDisplay; with two, the seconds would
  // run twice as fast.
  StopRoutine("ReviveCountdown");
  StartRoutine("ReviveCountdown", ReviveCountdown());
}

// Holds the count without closing the dialog. timeDisplay keeps its value, so a count stopped at 4
// goes on from 4 when StartCounter is called.
void UIGameScreenManager::CheckIsShowingDialogRevive() {
  if (isShowDialogRevive) StopRoutine("ReviveCountdown");
}

// ---- defeat ----

void UIGameScreenManager::ShowResultDialog(engine::Object* root, DialogVictory* dialog) {
  ShowFade();
  SetActive(root, true);
  // Victory and defeat share the animation's name, so the root object selects the right one.
  if (root) scene().tweens().Find(DialogVictory::kShowAnimation, root).Restart();
  if (dialog) dialog->ShowVictoryInfo();
  HideHUD();
}

void UIGameScreenManager::ShowDialogDefeat() {
  // The flag is not cleared again here, and it also stops ShowDialogRevive from opening over the
  // result.
  if (defeatShown_) return;
  defeatShown_ = true;
  if (!InLevelOne()) RequestNativeAd();
  if (GSM) {
    GSM->SaveBullet();
    // Comes before SetTextInfoGame, which is given percentBonusCoinModeGame.
    GSM->SetPercentBonusCoinModeGame();
  }
  GameContext::isPause = true;
  if (dialogDefeat) {
    dialogDefeat->SetTextInfoGame(GameContext::percentHealthLost, GameContext::totalEnemyDieInStage,
                                  GSM ? GSM->percentBonusCoinModeGame : 1.0f, GSM ? GSM->coinEarned : 0);
    // A defeat is ranked F whatever the score; CheckRank isn't run, so percentBonusCoinRank isn't
    // set on this path.
    dialogDefeat->SetRank(DialogVictory::Rank::F);
  }
  if (GSM) GSM->SetCoinBonus();
  ShowResultDialog(objDialogDefeat, dialogDefeat);
}

// ---- victory ----

void UIGameScreenManager::ShowDialogWin() {
  // A second pass would move currentLevel on by two and report the win twice.
  if (victoryShown_) return;
  victoryShown_ = true;
  GameContext::isPause = true;
  // The exit already started the victory jingle: the dialog lets it play out
  // instead of starting it over.
  if (AudioClips::current &&
      !(MusicManager::current && MusicManager::current->clip() == AudioClips::current->victory))
    PlayMusicOnce(AudioClips::current->victory);
  const bool bound = CacheGame::bound();
  // Winning the intro only stores its marker: no rank, missions, achievements or level advance.
  if (GameContext::isSceneIntro) {
    if (bound) CacheGame::store().SetString(ProgressKeys::IntroGame, "intro");
  } else {
    const int level = GameContext::currentLevel;
    if (bound && level == 1) CacheGame::store().SetInt(ProgressKeys::TutorialLevel1, 2);
    if (bound && level == 2) CacheGame::store().SetInt(ProgressKeys::TutorialLevel2, 2);
    if (GSM) {
      GSM->CheckUnlockGun();
      GSM->SetPercentBonusCoinModeGame();
      GSM->SaveBullet();
    }
    // Needs the mode bonus set just above, since it passes that to the dialog.
    CheckRank();
    if (DailyMissionManager::current) DailyMissionManager::current->CheckDailyMissionOnScene();
    if (AchievementManager::current) AchievementManager::current->AddAchievementClearChapter(level);
    FirebaseLogger::LogLevelComplete(level, GameContext::numHard);
    // The first win above level 4 opens the daily missions.
    if (DailyMissionManager::current) DailyMissionManager::current->UnlockAfter(level);
    // From here currentLevel names the next level: after a win in level 4, CheckMaxLevel receives
    // 5. The missions, the achievement and the log entry use `level`, the one just won.
    GameContext::currentLevel += 1;
    if (GSM) GSM->CheckMaxLevel(GameContext::currentLevel);
  }
  RequestNativeAd();
  // Placed after CheckRank, which sets the rank's coin factor on GSM.
  if (GSM) GSM->SetCoinBonus();
  ShowResultDialog(objDialogVivctory, dialogVictory);
}

// Stays false while neither result has been shown, and also when the dialog in question is
// missing.
bool UIGameScreenManager::isResultFinished() const {
  return (victoryShown_ && dialogVictory && dialogVictory->isFinished()) ||
         (defeatShown_ && dialogDefeat && dialogDefeat->isFinished());
}

void UIGameScreenManager::CheckRank() {
  const float h = GameContext::percentHealthLost;
  const int t = TimeManager::current ? TimeManager::current->totalSecond : 0;
  if (dialogVictory)
    dialogVictory->SetTextInfoGame(h, GameContext::totalEnemyDieInStage,
                                   GSM ? GSM->percentBonusCoinModeGame : 1.0f, GSM ? GSM->coinEarned : 0);
  // `score` is both input and result, so a second call would rate from the already changed value.
  // The prefix game:: is needed because the bare name means this method inside the class.
  score = game::CheckRank::Score(score, h, t);
  DialogVictory::Rank rank = game::CheckRank::RankOf(score);
  if (dialogVictory) dialogVictory->SetRank(rank);
  if (GSM) GSM->percentBonusCoinRank = game::CheckRank::CoinFactor(rank);
}

// ---- the dialogs' buttons ----

void UIGameScreenManager::AimAtThisLevel() {
  // The loadout's play button opens the scene at sceneIndex + 1: this one again.
  if (scene().buildIndex() > 0) ScenesIndex::sceneIndex = scene().buildIndex() - 1;
}

void UIGameScreenManager::OnPauseContinue() { HideDialogPauseToReady(); }

void UIGameScreenManager::OnPauseHome() {
  if (pauseState_ != DialogState::Open) return;
  // The state isn't set back to Closed on this path, so further presses and the back key do
  // nothing while the level is being left.
  pauseState_ = DialogState::Closing;
  // The way home waits on game time: the world runs again under the closing screen.
  time().SetTimeScale(1);
  ScaleDialog(dialogPause, 0, kPauseScaleSeconds, [this] { SetActive(dialogPause, false); });
  HideHUD();
  if (GSM) GSM->PauseBackToHome();
}

void UIGameScreenManager::OnPauseReplay() {
  if (pauseState_ != DialogState::Open) return;
  pauseState_ = DialogState::Closing;
  // Set before PausePlayAgain, so the scene index is already in place when the session leaves the
  // level.
  AimAtThisLevel();
  HideHUD();
  ScaleDialog(dialogPause, 0, kPauseScaleSeconds, [this] { SetActive(dialogPause, false); });
  if (GSM) GSM->PausePlayAgain();
}

void UIGameScreenManager::OnMoveScheme(bool buttons) {
  if (GSM) GSM->SetMoveScheme(buttons);
}

// Paid with gems or a watched video, the session closes the dialog into the
// ready count-down (HideDialogReviveToReady).
void UIGameScreenManager::OnReviveGems() {
  // Once the dialog has been answered the flag is down, and a late press can't pay for another
  // revive.
  if (isShowDialogRevive && GSM) GSM->RevivePlayer();
}

void UIGameScreenManager::OnReviveVideo() {
  if (isShowDialogRevive && GSM) GSM->ReivePlayerVideoAds();
}

void UIGameScreenManager::OnDefeatHome() {
  if (dialogDefeat) dialogDefeat->HideDialogVictory();
  HideHUD();
  if (GSM) GSM->DefeatBackToHome();
}

void UIGameScreenManager::OnDefeatUpgrade() {
  if (dialogDefeat) dialogDefeat->HideDialogVictory();
  HideHUD();
  if (GSM) GSM->DefeatBackToHomeToUpgrade();
}

void UIGameScreenManager::OnDefeatReplay() {
  AimAtThisLevel();
  if (dialogDefeat) dialogDefeat->HideDialogVictory();
  if (GSM) GSM->DefeatPlayAgain();
}

void UIGameScreenManager::OnVictoryContinue() {
  // A next level still to come keeps the dialog for home or replay.
  if (GSM && GSM->NextLevelComingSoon()) return;
  if (dialogVictory) dialogVictory->HideDialogVictory();
  if (GSM) GSM->PlayContinue();
}

void UIGameScreenManager::OnVictoryReplay() {
  AimAtThisLevel();
  if (dialogVictory) dialogVictory->HideDialogVictory();
  if (GSM) GSM->VictoryPlayAgain();
}

void UIGameScreenManager::OnVictoryHome() {
  if (dialogVictory) dialogVictory->HideDialogVictory();
  if (GSM) GSM->VicotyBackToHome();
}

void UIGameScreenManager::OnVictoryUpgrade() {
  // Leaving for the upgrades ends the intro state; the way out is the one the defeat dialog uses.
  GameContext::isSceneIntro = false;
  if (dialogVictory) dialogVictory->HideDialogVictory();
  if (GSM) GSM->DefeatBackToHomeToUpgrade();
}

// ---- Go arrows, warnings, exit door ----

void UIGameScreenManager::ActiveObjGo(int direction) {
  // Which arrow, how it is turned, and which bounce plays (the other one pauses).
  struct GoArrow {
    bool right;
    float rotation;
    bool bounceX;
  };
  // Rows follow the order of StateControl::Way::Direction. Direction 3 (Left) takes the left arrow
  // turned by 270 degrees with GO_X, direction 1 (RightUp) the right arrow turned by 180 with
  // GO_Y.
  static constexpr GoArrow kArrows[] = {{true, 90, true},   {true, 180, false},  {true, 0, false},
                                        {false, 270, true}, {false, 180, false}, {false, 0, false}};
  // The limit 5 is the last row's index and has to grow with the table.
  if (direction < 0 || direction > 5) return;
  const GoArrow& a = kArrows[direction];
  SetActive(a.right ? objGoRight : objGoLeft, true);
  SetActive(a.right ? objGoLeft : objGoRight, false);
  if (engine::Object* arrow = a.right ? objRightArrown : objLeftArrown)
    arrow->transform().SetLocalRotation(a.rotation);
  auto& tweens = scene().tweens();
  tweens.Restart(a.bounceX ? "GO_X" : "GO_Y");
  tweens.Pause(a.bounceX ? "GO_Y" : "GO_X");
}

void UIGameScreenManager::DeactiveObjGo() {
  SetActive(objGoLeft, false);
  SetActive(objGoRight, false);
}

void UIGameScreenManager::ShowWarning(engine::Object* warning, const char* hideCall) {
  SetActive(warning, true);
  // Drops a hide still pending from an earlier warning, which would otherwise cut this one short.
  // `hideCall` must be a name declared in Awake.
  CancelInvoke(hideCall);
  Invoke(hideCall, kWarningSeconds);
}

void UIGameScreenManager::ActiveWarningLeft() { ShowWarning(warningLeft, "HideWarningLeft"); }
void UIGameScreenManager::ActiveWarningRight() { ShowWarning(warningRight, "HideWarningRight"); }

// Uses the door set by the map or found earlier, and otherwise searches the scene by tag, passing
// over objects about to be destroyed. A failed search isn't remembered, so the next call looks
// again.
engine::Object* UIGameScreenManager::ExitDoor() {
  if (objDoorMissionComplete) return objDoorMissionComplete;
  for (const auto& o : scene().objects())
    if (o->CompareTag("MissionComplete") && !o->destroyRequested()) return objDoorMissionComplete = o.get();
  return nullptr;
}

void UIGameScreenManager::ActiveDoorMissionComplete() {
  if (engine::Object* door = ExitDoor())
    door->SetActive(true);
  else
    log().Error("UIGameScreenManager: the level has no exit door");
}

// The dialogs, labels and cool-down images aren't in this table, so map data can't set them
// through it.
const FieldTable<UIGameScreenManager>& UIGameScreenManager::Fields() {
  using U = UIGameScreenManager;
  static const auto table = FieldTable<U>()
                                .Add("objDoorMissionComplete", &U::objDoorMissionComplete)
                                .Add("objGoLeft", &U::objGoLeft)
                                .Add("objGoRight", &U::objGoRight)
                                .Add("objLeftArrown", &U::objLeftArrown)
                                .Add("objRightArrown", &U::objRightArrown)
                                .Add("warningLeft", &U::warningLeft)
                                .Add("warningRight", &U::warningRight)
                                .Add("playEntryAnimation", &U::playEntryAnimation);
  return table;
}

}  // namespace game
