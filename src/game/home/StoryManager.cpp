/*
 * Plays the opening comic with its captions, then loads the splash scene. Awake decides from the
 * store whether the story runs, and Start does nothing unless it does. From there two routines run
 * side by side, one revealing the skip button and one stepping the captions, while events in the
 * page animations switch the cue objects.
 */
#include "game/home/StoryManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/home/SoundManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

void StoryManager::Awake() {
  if (!skeletonComic) skeletonComic = object().GetComponent<engine::SkeletonAnimation>();
  engine::Store& store = CacheGame::store();
  if (!store.GetString(ProgressKeys::StoryGame).empty()) {
    // running_ stays false on this path, so Start launches nothing while the splash scene loads.
    Skip();
    return;
  }
  store.SetString(ProgressKeys::StoryGame, "story");
  running_ = true;
  if (btnSkip) btnSkip->SetActive(false);
}

void StoryManager::Start() {
  if (!running_) return;
  StartRoutine("ShowSkipButton", ShowSkipButton());
  if (auto* music = object().GetComponent<MusicManager>()) {
    music->SetClip(AudioClips::Ensure(runtime()).musicIntro, false);
    if (auto* sound = object().GetComponent<SoundManager>()) sound->SoundConfig();
    music->SetMusic();
  }
  if (skeletonComic) StartPage(*skeletonComic);
  StartRoutine("PlayCaptions", PlayCaptions());
}

void StoryManager::StartPage(engine::SkeletonAnimation& page) {
  page.object().SetActive(true);
  engine::AnimationState* state = page.state();
  if (!state) return;
  state->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& key) { OnPageEvent(key.name()); });
  state->SetAnimation(0, play, false);
}

void StoryManager::OnPageEvent(const std::string& name) {
  // The search goes on after a match, so several cues can share one event. Within a cue the hiding
  // comes last: an object in both lists ends up hidden.
  for (const Cue& cue : cues) {
    if (cue.event != name) continue;
    for (engine::Object* shown : cue.show) shown->SetActive(true);
    for (engine::Object* hidden : cue.hide) hidden->SetActive(false);
  }
}

engine::Routine StoryManager::ShowSkipButton() {
  co_await engine::WaitSeconds(skipButtonDelay);
  if (btnSkip) btnSkip->SetActive(true);
}

engine::Routine StoryManager::PlayCaptions() {
  for (std::size_t step = 0; step < arrText.size(); ++step) {
    ShowText(arrText[step]);
    // With the waits in kCaptionWaits, step 5 comes 5 + 5 + 5 + 6.7 + 2.5 = 24.2 seconds after the
    // first caption.
    if (static_cast<int>(step) == kSecondPageCaption && skeletonComic2) StartPage(*skeletonComic2);
    // The last of nine captions has no entry here; lastCaptionSeconds times it instead.
    if (step < kCaptionWaits.size()) co_await engine::WaitSeconds(kCaptionWaits[step]);
  }
  co_await engine::WaitSeconds(lastCaptionSeconds);
  Skip();
}

void StoryManager::ShowText(const std::string& text) {
  if (!textDisplay) return;
  textDisplay->SetText(text);
  scene().tweens().Restart(kCaptionTween);
}

void StoryManager::Skip() {
  // Keeps a second call, such as the one at the end of PlayCaptions, from loading the scene again.
  if (leaving_) return;
  leaving_ = true;
  runtime().scenes().LoadScene(kSplashScene);
}

}  // namespace game
