#pragma once
// The result dialog of a level: one for the victory and one for the defeat.
// It shows the result lines one by one, stamps the rank title, starts the coin
// count-up of the level session and offers the end buttons. Its pictures are
// animated by named tweens (the dialog's banner and the rank title each have a
// start, a loop and an exit animation; the dialog's animation events fire when
// its start and exit animations end). The owner shows the dialog; it hides
// itself when its exit animation ends.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class AnimatedTextDisplay;

class DialogVictory : public engine::Component {
 public:
  enum class Rank { A = 0, B = 1, C = 2, D = 3, F = 4, S = 5, SS = 6 };

  // ---- animations (named tweens on the pictures) ----
  std::string animWinStart = "win_start";
  std::string animWinLoop = "win_loop";
  std::string animWinExit = "win_exit";
  std::string rankAStart = "rank_a_start", rankALoop = "rank_a_loop", rankAExit = "rank_a_exit";
  std::string rankBStart = "rank_b_start", rankBLoop = "rank_b_loop", rankBExit = "rank_b_exit";
  std::string rankCStart = "rank_c_start", rankCLoop = "rank_c_loop", rankCExit = "rank_c_exit";
  std::string rankDStart = "rank_d_start", rankDLoop = "rank_d_loop", rankDExit = "rank_d_exit";
  std::string rankFStart = "rank_f_start", rankFLoop = "rank_f_loop", rankFExit = "rank_f_exit";
  std::string rankSStart = "rank_s_start", rankSLoop = "rank_s_loop", rankSExit = "rank_s_exit";
  std::string rankSSStart = "rank_ss_start", rankSSLoop = "rank_ss_loop", rankSSExit = "rank_ss_exit";
  std::string eventShowComplete = "show_complete";
  std::string eventHideComplete = "hide_complete";

  // ---- parts (any button may be absent) ----
  engine::ui::Button* btnContinue = nullptr;
  engine::ui::Button* btnReplay = nullptr;
  engine::ui::Button* btnHome = nullptr;
  engine::ui::Button* btnUpgrade = nullptr;
  engine::Object* warningUpgrade = nullptr;
  /// The result lines, shown one by one.
  std::vector<engine::Object*> arrText;
  engine::ui::Text* textPercentHPLost = nullptr;
  engine::ui::Text* textTotalEnemyDie = nullptr;
  engine::ui::Text* textDifficultyBonus = nullptr;
  engine::ui::Text* textCoinCollected = nullptr;
  /// The dialog's animated picture (its banner) and the rank title's.
  engine::Object* dialogPicture = nullptr;
  engine::Object* rankPicture = nullptr;
  /// The rank title's letters.
  engine::ui::Text* textRank = nullptr;
  /// The line under the banner, typed out as the dialog opens (may be absent).
  AnimatedTextDisplay* textHeadline = nullptr;
  std::string headline;
  /// Shown in the intro level, which is not scored, where the result lines and the rank would be.
  engine::Object* introMessage = nullptr;

  // ---- state ----
  Rank rank = Rank::F;
  std::string currentAnimation;

  /// Seconds between two result lines, before the rank title, and before the
  /// coin count-up and the buttons; the rank title's loop follows its start.
  static constexpr float kLineSeconds = 0.2f;
  static constexpr float kRankDelay = 1.0f;
  static constexpr float kCoinsDelay = 0.8f;
  static constexpr float kRankLoopDelay = 1.0f;
  /// The "VICTORY" tween that shows the dialog (played backwards to hide it).
  static constexpr const char* kShowAnimation = "VICTORY";

  void Awake() override;

  /// Runs the presentation: lines, rank title, coin count-up and buttons.
  void ShowVictoryInfo();
  void SetTextInfoGame(float percentHPLost, int totalEnemyDieInStage, float difficultyBonus,
                       int coinCollected);
  void SetRank(Rank value);
  void ShowAnimRank();
  void ShowButton();
  void HideButton();
  void HideDialogVictory();
  /// True once the presentation has run to its end buttons and the coin
  /// count-up it started has credited its coins.
  bool isFinished() const;
  /// Plays an animation of the dialog's picture unless it is the current one.
  void SetAnimation(const std::string& animationName, bool isLoop);
  /// The dialog's animation events.
  void OnAnimationEvent(const std::string& eventName);

  /// The rank's letters ("SS", "A", ...).
  static const char* RankName(Rank value);
  /// The mode's coin factor as the dialog prints it: "1", "1.2", "1.5".
  static std::string FactorText(float factor);

 private:
  struct RankAnimations {
    const std::string *start, *loop, *exit;
  };
  RankAnimations AnimationsOf(Rank value) const;
  void MakeAnimations();
  void MakeRankAnimations(Rank value);
  void PlayNamed(engine::Object* owner, const std::string& name, bool loop);
  engine::Routine Presentation();
  engine::Routine RankTitle();
  void ShowButtonObject(engine::ui::Button* button, bool on);

  bool presented_ = false;
};

}  // namespace game
