#pragma once
// The opening story: an animated comic of two pages with nine captions on a
// fixed timetable, shown once, on the first launch. The key "StoryGame" is
// written as the story starts, so a story cut short by quitting is not shown
// again; every later launch passes straight on to the splash screen. The skip
// button appears after three seconds; once the last caption has stood for a
// while the story leads on to the splash screen by itself.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class StoryManager : public engine::Component {
 public:
  static constexpr const char* kSplashScene = "Splash";
  /// The caption tween that ShowText restarts.
  static constexpr const char* kCaptionTween = "STORY";
  /// Seconds each caption stands before the next one: after caption 1 … 8.
  static constexpr std::array<float, 8> kCaptionWaits = {5.0f, 5.0f, 5.0f, 6.7f, 2.5f, 2.5f, 3.3f, 5.0f};
  /// The caption (0-based) that shows the second comic page with it.
  static constexpr int kSecondPageCaption = 5;

  /// Objects shown and hidden when a comic page's animation reaches the event
  /// `event`: the game's own figures acting on top of the comic's panels.
  struct Cue {
    std::string event;
    std::vector<engine::Object*> show;
    std::vector<engine::Object*> hide;
  };

  engine::Object* btnSkip = nullptr;
  /// The first comic page, on this component's own object (found at Awake when unset).
  engine::SkeletonAnimation* skeletonComic = nullptr;
  engine::SkeletonAnimation* skeletonComic2 = nullptr;
  engine::ui::Text* textDisplay = nullptr;
  std::vector<std::string> arrText;
  /// The pages' animation and the event each page ends with.
  std::string play = "animation";
  std::string eventEnd = "end";
  /// The events the pages carry as each caption's panel appears.
  std::array<std::string, 9> frames = {"frame1", "frame2", "frame3", "frame4", "frame5",
                                       "frame6", "frame7", "frame8", "frame9"};
  std::vector<Cue> cues;
  float skipButtonDelay = 3.0f;
  /// Seconds the last caption stands before the story leads on by itself.
  float lastCaptionSeconds = 5.0f;

  /// Decides whether the story runs: writes "StoryGame" on the first launch,
  /// passes on to the splash screen at once on every later one.
  void Awake() override;
  /// Starts the comic, the intro music and the caption timetable.
  void Start() override;
  /// Leaves for the splash screen (once).
  void Skip();
  /// Shows `text` as the caption and replays the caption tween.
  void ShowText(const std::string& text);

  /// True while the story plays (false when it was seen before).
  bool running() const { return running_; }

 private:
  engine::Routine ShowSkipButton();
  engine::Routine PlayCaptions();
  void StartPage(engine::SkeletonAnimation& page);
  void OnPageEvent(const std::string& name);

  bool running_ = false;
  bool leaving_ = false;
};

}  // namespace game
