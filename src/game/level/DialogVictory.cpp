/*
 * Runs a level's result dialog as a timed routine over named tweens. Awake registers the tweens
 * once; SetRank and SetTextInfoGame supply the results, and ShowVictoryInfo then starts
 * Presentation, which reveals the lines, stamps the rank, hands the coin text to the level session
 * and shows the buttons. PlayNamed switches a picture from one tween to another, while the
 * banner's completion callbacks come back through OnAnimationEvent to start its loop or to
 * deactivate the dialog. HideDialogVictory plays the exits that lead to that last event.
 */
#include "game/level/DialogVictory.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/level/AnimatedTextDisplay.h"
#include "game/level/GameScreenManager.h"
#include "game/missions/AchievementManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {

// Drives both the creation of the rank tweens and the pausing in PlayNamed, so a rank left out
// here would have no animations to play.
constexpr DialogVictory::Rank kRanks[] = {
    DialogVictory::Rank::A, DialogVictory::Rank::B, DialogVictory::Rank::C, DialogVictory::Rank::D,
    DialogVictory::Rank::F, DialogVictory::Rank::S, DialogVictory::Rank::SS};

// The banner: drops in with a bounce, bobs while the dialog is up, shrinks away.
constexpr float kBannerInSeconds = 0.45f;
constexpr float kBannerBobSeconds = 1.1f;
constexpr float kBannerBob = 8.0f;
constexpr float kBannerOutSeconds = 0.3f;
// The rank title: stamped from large, then a slow sway; shrinks away.
constexpr float kStampSeconds = 0.35f;
constexpr float kStampScale = 2.6f;
constexpr float kSwaySeconds = 0.9f;
constexpr float kSwayDegrees = 5.0f;
constexpr float kRankOutSeconds = 0.25f;
// The best ranks get a bigger stamp that turns as it lands.
constexpr float kTopStampScale = 3.4f;
constexpr float kTopStampTurn = -20.0f;

engine::Color RankColor(DialogVictory::Rank rank) {
  switch (rank) {
    case DialogVictory::Rank::SS:
      return Palette::coin;
    case DialogVictory::Rank::S:
      return Palette::textGold;
    case DialogVictory::Rank::A:
      return Palette::health;
    case DialogVictory::Rank::B:
      return Palette::gem;
    case DialogVictory::Rank::C:
      return Palette::steelLight;
    case DialogVictory::Rank::D:
      return Palette::textDim;
    case DialogVictory::Rank::F:
      return Palette::danger;
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return Palette::text;
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

const char* DialogVictory::RankName(Rank value) {
  switch (value) {
    case Rank::A:
      return "A";
    case Rank::B:
      return "B";
    case Rank::C:
      return "C";
    case Rank::D:
      return "D";
    case Rank::F:
      return "F";
    case Rank::S:
      return "S";
    case Rank::SS:
      return "SS";
  }
  return "";
}

// Rounding to whole tenths first hides float error: 1.2f times 10 is slightly over 12, becomes 12
// and prints "1.2", while 1.0f gives 10 and prints "1".
std::string DialogVictory::FactorText(float factor) {
  // Tenths are all a mode factor has; a whole factor prints without them.
  long tenths = std::lround(static_cast<double>(factor) * 10.0);
  char text[32];
  if (tenths % 10 == 0)
    std::snprintf(text, sizeof text, "%ld", tenths / 10);
  else
    std::snprintf(text, sizeof text, "%ld.%ld", tenths / 10, std::labs(tenths % 10));
  return text;
}

void DialogVictory::Awake() { MakeAnimations(); }

// ---- animations ----

void DialogVictory::MakeAnimations() {
  // The rest position is read once, here, and copied into the bob and exit tweens. Moving the
  // banner afterwards does not change where they put it.
  auto& tweens = scene().tweens();
  if (engine::Object* banner = dialogPicture) {
    engine::Vec2 rest = banner->transform().localPosition();
    tweens
        .AddNamed(
            *banner, animWinStart, kBannerInSeconds,
            [banner](float t) {
              // OutBack carries t past 1 before it settles, which makes the banner swell beyond
              // full size and gives the bounce.
              banner->transform().SetLocalScale({t, t});
            },
            engine::Ease::OutBack)
        .SetRealTime()
        .OnComplete([this] { OnAnimationEvent(eventShowComplete); });
    tweens
        .AddNamed(
            *banner, animWinLoop, kBannerBobSeconds,
            [banner, rest](float t) {
              banner->transform().SetLocalPosition(rest + engine::Vec2{0, kBannerBob * t});
            },
            engine::Ease::InOutSine)
        .SetRealTime();
    tweens
        .AddNamed(
            *banner, animWinExit, kBannerOutSeconds,
            [banner, rest](float t) {
              banner->transform().SetLocalScale({1 - t, 1 - t});
              // The bob may be interrupted at any height, so the exit puts the banner back at rest
              // for the next showing.
              banner->transform().SetLocalPosition(rest);
            },
            engine::Ease::InQuad)
        .SetRealTime()
        .OnComplete([this] { OnAnimationEvent(eventHideComplete); });
  }
  for (Rank r : kRanks) MakeRankAnimations(r);
}

// Registers the three tweens of one rank on the shared title picture. The names tell them apart,
// so they must differ between ranks.
void DialogVictory::MakeRankAnimations(Rank value) {
  engine::Object* title = rankPicture;
  if (!title) return;
  auto& tweens = scene().tweens();
  RankAnimations names = AnimationsOf(value);
  const bool top = value == Rank::S || value == Rank::SS;
  const float from = top ? kTopStampScale : kStampScale;
  const float turn = top ? kTopStampTurn : 0.0f;
  tweens
      .AddNamed(
          *title, *names.start, kStampSeconds,
          [title, from, turn](float t) {
            // Runs from the large stamp to full size: from 2.6, t = 0.5 gives 1.8 and t = 1 gives
            // 1. The turn fades out over the same t, from -20 degrees to 0 for S and SS.
            float s = from + (1 - from) * t;
            title->transform().SetLocalScale({s, s});
            title->transform().SetLocalRotation(turn * (1 - t));
          },
          engine::Ease::OutBack)
      .SetRealTime();
  tweens
      .AddNamed(
          *title, *names.loop, kSwaySeconds,
          [title](float t) { title->transform().SetLocalRotation(kSwayDegrees * t); },
          engine::Ease::InOutSine)
      .SetRealTime();
  tweens
      .AddNamed(
          *title, *names.exit, kRankOutSeconds,
          [title](float t) {
            title->transform().SetLocalScale({1 - t, 1 - t});
            title->transform().SetLocalRotation(0);
          },
          engine::Ease::InQuad)
      .SetRealTime();
}

// Returns pointers to this component's own name strings, so the result must not outlive it. The
// fallback to F keeps the pointers non-null for callers that dereference them.
DialogVictory::RankAnimations DialogVictory::AnimationsOf(Rank value) const {
  switch (value) {
    case Rank::A:
      return {&rankAStart, &rankALoop, &rankAExit};
    case Rank::B:
      return {&rankBStart, &rankBLoop, &rankBExit};
    case Rank::C:
      return {&rankCStart, &rankCLoop, &rankCExit};
    case Rank::D:
      return {&rankDStart, &rankDLoop, &rankDExit};
    case Rank::F:
      return {&rankFStart, &rankFLoop, &rankFExit};
    case Rank::S:
      return {&rankSStart, &rankSLoop, &rankSExit};
    case Rank::SS:
      return {&rankSSStart, &rankSSLoop, &rankSSExit};
  }
  return {&rankFStart, &rankFLoop, &rankFExit};
}

// Starts a tween that was registered earlier for this owner. The tweens of a picture write the
// same scale, position or rotation, so the others are paused first or they would overwrite each
// other's values.
void DialogVictory::PlayNamed(engine::Object* owner, const std::string& name, bool loop) {
  if (!owner) return;
  auto& tweens = scene().tweens();
  // Only one animation of a picture plays at a time.
  for (const std::string* other : {&animWinStart, &animWinLoop, &animWinExit})
    tweens.Find(*other, owner).Pause();
  for (Rank r : kRanks) {
    RankAnimations names = AnimationsOf(r);
    for (const std::string* other : {names.start, names.loop, names.exit}) tweens.Find(*other, owner).Pause();
  }
  engine::TweenHandle tween = tweens.Find(name, owner);
  // The tween is reused between showings, so its loop count is set before each restart.
  tween.SetLoops(loop ? -1 : 1, true);
  tween.Restart();
}

// Asking for the current animation again does nothing, which keeps a running loop from jumping
// back to its start. The name is recorded even when there is no banner to play it.
void DialogVictory::SetAnimation(const std::string& animationName, bool isLoop) {
  if (animationName == currentAnimation) return;
  currentAnimation = animationName;
  PlayNamed(dialogPicture, animationName, isLoop);
}

// Called by the banner's tweens when they complete, and directly by HideDialogVictory when there
// is no banner.
void DialogVictory::OnAnimationEvent(const std::string& eventName) {
  if (eventName == eventShowComplete) {
    SetAnimation(animWinLoop, true);
  } else if (eventName == eventHideComplete) {
    // Back to the start pose for the next showing, then gone.
    currentAnimation = animWinStart;
    HideButton();
    object().SetActive(false);
  }
}

// ---- presentation ----

void DialogVictory::ShowVictoryInfo() {
  // RankTitle is stopped as well: one left from an earlier showing would start the sway in the
  // middle of the new stamp.
  StopRoutine("ShowVictoryInfo");
  StopRoutine("RankTitle");
  StartRoutine("ShowVictoryInfo", Presentation());
}

// The coin count runs as a routine of the level session, not of this dialog, so both have to be
// checked. Without a session the presentation alone decides.
bool DialogVictory::isFinished() const {
  const GameScreenManager* session = GameScreenManager::current;
  return presented_ && !(session && session->IsRoutineRunning("CountCoins"));
}

// With four result lines the waits add up to 3 x 0.2 + 1.0 = 1.6 s before the rank and 2.4 s
// before the coins and buttons. An unscored level skips the line waits and offers its buttons
// after 1.8 s.
engine::Routine DialogVictory::Presentation() {
  presented_ = false;
  for (engine::Object* line : arrText) SetActive(line, false);
  SetActive(rankPicture, false);
  SetActive(introMessage, false);
  HideButton();
  // Hiding leaves the start animation's name here, and SetAnimation ignores a name that is already
  // current; without the clear, a second showing would not play the banner's entrance.
  currentAnimation.clear();
  SetAnimation(animWinStart, false);
  if (textHeadline) textHeadline->DisplayText(headline);
  // The intro level is not scored: its dialog shows no result lines and no rank.
  const bool scored = !GameContext::isSceneIntro;
  for (std::size_t i = 0; scored && i < arrText.size(); ++i) {
    if (i > 0) co_await engine::WaitSeconds{kLineSeconds};
    SetActive(arrText[i], true);
  }
  if (!scored) SetActive(introMessage, true);
  co_await engine::WaitSeconds{kRankDelay};
  if (scored) ShowAnimRank();
  co_await engine::WaitSeconds{kCoinsDelay};
  if (scored) {
    if (GameScreenManager* session = GameScreenManager::current) {
      // The session has to hold this dialog's coin text before the count-up is started on the next
      // line.
      session->textCoinCollected = textCoinCollected;
      session->Increment_Points();
    }
  }
  ShowButton();
  // Set only after Increment_Points has been called, so isFinished cannot report true in the
  // pauses before the count-up.
  presented_ = true;
}

// The lost health is cut to a whole percent, not rounded: 37.9 shows as "37%". Absent texts are
// skipped.
void DialogVictory::SetTextInfoGame(float percentHPLost, int totalEnemyDieInStage, float difficultyBonus,
                                    int coinCollected) {
  if (textPercentHPLost) textPercentHPLost->SetText(std::to_string(static_cast<int>(percentHPLost)) + "%");
  if (textTotalEnemyDie) textTotalEnemyDie->SetText(std::to_string(totalEnemyDieInStage));
  if (textDifficultyBonus) textDifficultyBonus->SetText(FactorText(difficultyBonus));
  if (textCoinCollected) textCoinCollected->SetText(std::to_string(coinCollected));
}

// Stores the rank that ShowAnimRank and the rank's exit read later, so it has to be called before
// the title is stamped; until then the rank is F. Without an achievement manager nothing is
// recorded.
void DialogVictory::SetRank(Rank value) {
  rank = value;
  // A won level's rank counts for the current level: A and S for the rank-A
  // line, SS for both lines. The intro is not ranked.
  AchievementManager* book = AchievementManager::current;
  if (!book || GameContext::isSceneIntro) return;
  const int level = GameContext::currentLevel;
  if (value == Rank::A || value == Rank::S || value == Rank::SS) book->AddAchievementRankingA(level);
  if (value == Rank::SS) book->AddAchievementRankingSS(level);
}

void DialogVictory::ShowAnimRank() {
  if (!rankPicture) return;
  if (textRank) {
    textRank->SetText(RankName(rank));
    textRank->color = RankColor(rank);
  }
  rankPicture->SetActive(true);
  PlayNamed(rankPicture, *AnimationsOf(rank).start, false);
  StartRoutine("RankTitle", RankTitle());
}

// The wait outlasts the 0.35 s stamp, so the title rests for a moment before it sways.
engine::Routine DialogVictory::RankTitle() {
  co_await engine::WaitSeconds{kRankLoopDelay};
  PlayNamed(rankPicture, *AnimationsOf(rank).loop, true);
}

// ---- buttons ----

void DialogVictory::ShowButtonObject(engine::ui::Button* button, bool on) {
  if (button) button->object().SetActive(on);
}

void DialogVictory::ShowButton() {
  // Checked first in the condition below, so that the store is not read while it is unbound.
  const bool bound = CacheGame::bound();
  // Once the prompt has been shown (answered or dismissed) the way on is open again.
  const bool askRating = bound && CacheGame::store().GetInt(ProgressKeys::NormalMaxLevel) == 6 &&
                         CacheGame::store().GetInt(ProgressKeys::StateRating) == 0 &&
                         CacheGame::store().GetInt(ProgressKeys::NumberShowPopUpRate) == 0;
  if (askRating) {
    // Only the flag is raised here: continue, replay and upgrade stay as HideButton left them, and
    // home is the one button this call shows.
    GameContext::needShowPopupRating = true;
  } else {
    ShowButtonObject(btnContinue, true);
    ShowButtonObject(btnReplay, true);
    ShowButtonObject(btnUpgrade, true);
    SetActive(warningUpgrade, btnUpgrade && GameContext::isWarningInventory);
  }
  ShowButtonObject(btnHome, true);
}

void DialogVictory::HideButton() {
  ShowButtonObject(btnContinue, false);
  ShowButtonObject(btnReplay, false);
  ShowButtonObject(btnUpgrade, false);
  ShowButtonObject(btnHome, false);
}

// Starts the exits and returns at once; the object is deactivated later, by the hide event of the
// banner's exit tween.
void DialogVictory::HideDialogVictory() {
  for (engine::Object* line : arrText) SetActive(line, false);
  SetAnimation(animWinExit, false);
  // The title is inactive when the level was not scored or the dialog is hidden before the stamp,
  // and then it has no exit to play.
  if (rankPicture && rankPicture->activeSelf()) PlayNamed(rankPicture, *AnimationsOf(rank).exit, false);
  scene().tweens().Find(kShowAnimation, &object()).PlayBackwards();
  // Without a banner there is no exit animation to wait for.
  if (!dialogPicture) OnAnimationEvent(eventHideComplete);
}

}  // namespace game
