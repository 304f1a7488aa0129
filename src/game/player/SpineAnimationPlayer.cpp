/*
 * Plays named animations on a skeleton and turns the skeleton's start and event callbacks into
 * game state and calls. Requests go through the SetAnimation overloads, which drop a name equal to
 * currentAnimation and hand the rest to Play. Awake finds the skeleton and the sibling components,
 * Start subscribes to the animation state, and OnDestroy removes the same listeners. GameContext's
 * isBomb, fireNow and playingSkill carry the results to the rest of the game.
 */
#include "game/player/SpineAnimationPlayer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// Body alpha of the two blink steps.
constexpr float kBlinkAlpha = 0.5f;
}  // namespace

void SpineAnimationPlayer::Awake() {
  skeletonAnimation = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  playerController = GetComponent<PlayerController>();
  playerMovement = GetComponent<PlayerMovement>();
  // The Invoke calls of the hurt blink address these two methods by name, so the strings must
  // match the ones used there.
  DeclareMethod("SetAlphaSpine", [this] { SetAlphaSpine(); });
  DeclareMethod("EndHurt", [this] { EndHurt(); });
}

void SpineAnimationPlayer::Start() {
  if (!skeletonAnimation || !skeletonAnimation->state()) {
    log().Error("SpineAnimationPlayer: " + object().name() + " has no skeleton to animate");
    return;
  }
  engine::AnimationState& state = *skeletonAnimation->state();
  // The ids are kept for OnDestroy: both lambdas capture this and must not outlive the component.
  startListener_ = state.OnStart([this](const engine::TrackEntry& e) { OnStart(e); });
  eventListener_ =
      state.OnEvent([this](const engine::TrackEntry& e, const engine::EventKey& k) { OnEvent(e, k); });
  currentAnimationName = skeletonAnimation->AnimationName();
}

void SpineAnimationPlayer::OnDestroy() {
  if (!skeletonAnimation || !skeletonAnimation->state()) return;
  skeletonAnimation->state()->RemoveListener(startListener_);
  skeletonAnimation->state()->RemoveListener(eventListener_);
}

engine::TrackEntry* SpineAnimationPlayer::Play(const std::string& name, bool loop, float speed) {
  // An empty name plays nothing and returns null, as does a missing skeleton state, so callers
  // need no check of their own.
  if (name.empty() || !skeletonAnimation || !skeletonAnimation->state()) return nullptr;
  engine::TrackEntry* entry = skeletonAnimation->state()->SetAnimation(kActionTrack, name, loop);
  if (entry) entry->timeScale = speed;
  return entry;
}

void SpineAnimationPlayer::SetAnimation(const std::string& name, bool loop) {
  if (name == currentAnimation) return;
  Play(name, loop, 1);
  currentAnimation = name;
}

void SpineAnimationPlayer::SetAnimation(const std::string& name) { SetAnimation(name, kAimSpeed); }

void SpineAnimationPlayer::SetAnimation(const std::string& name, float speed) {
  if (name == currentAnimation) return;
  Play(name, true, speed);
  currentAnimation = name;
}

void SpineAnimationPlayer::SetAnimation(const std::string& name, float speed, bool loop) {
  if (name == currentAnimation) return;
  // Copied before currentAnimation is overwritten below, since it names the pose to return to;
  // when it is empty nothing is queued.
  std::string previous = currentAnimation;
  // The return is queued only behind a pose that really started.
  if (Play(name, loop, speed) && !previous.empty())
    skeletonAnimation->state()->AddAnimation(kActionTrack, previous, true, kReturnDelay);
  currentAnimation = name;
}

bool SpineAnimationPlayer::IsPlaying(const std::string& name) const {
  if (!skeletonAnimation || !skeletonAnimation->state()) return false;
  const engine::TrackEntry* playing = skeletonAnimation->state()->GetCurrent(kActionTrack);
  // A pose with another queued behind it counts as not playing, because it is about to be
  // replaced; the idle setters then play idle afresh.
  return playing && playing->animationName() == name && !playing->next();
}

void SpineAnimationPlayer::SetAnimationIdle() {
  SetAnimationName(idleAnimation);
  // Updated even while shooting, when the action track is left alone, so the next aim pose differs
  // from it and is not dropped as a repeat.
  currentAnimation = idleAnimation;
  // Asked for again while idle already plays, it goes on without a restart.
  if (!GameContext::isShooting && !IsPlaying(idleAnimation)) Play(idleAnimation, true, 1);
}

void SpineAnimationPlayer::SetAnimationIdle(const std::string& name) {
  SetAnimationName(name);
  if (!IsPlaying(name)) Play(name, true, 1);
  currentAnimation = name;
}

void SpineAnimationPlayer::SetAnimationName(const std::string& name) {
  if (name == currentAnimationName || !skeletonAnimation) return;
  skeletonAnimation->SetAnimationName(name);
  currentAnimationName = name;
}

void SpineAnimationPlayer::SetFlipX(bool flip) {
  if (!skeletonAnimation || skeletonAnimation->flipX() == flip) return;
  skeletonAnimation->SetFlipX(flip);
  // Reached only on a real change of side, which keeps faceIsLeft in step with the skeleton's
  // flip.
  if (playerMovement) playerMovement->faceIsLeft = flip;
}

bool SpineAnimationPlayer::flipX() const { return skeletonAnimation && skeletonAnimation->flipX(); }

// The sign of current picks the alpha and is then turned over: starting from 1, successive steps
// give 0.5, 1, 0.5, 1.
void SpineAnimationPlayer::SetAlphaSpine() {
  if (skeletonAnimation) {
    if (current == -1) skeletonAnimation->SetAlpha(1);
    if (current == 1) skeletonAnimation->SetAlpha(kBlinkAlpha);
  }
  current = -current;
}

void SpineAnimationPlayer::SetAnimationHurt(float seconds) {
  // A second hurt during a running blink neither restarts nor lengthens it; isHurt falls when the
  // first duration ends.
  if (isHurt) return;
  isHurt = true;
  current = 1;  // every blink starts at half alpha
  InvokeRepeating("SetAlphaSpine", 0, kBlinkStep);
  Invoke("EndHurt", seconds);
}

void SpineAnimationPlayer::EndHurt() {
  // The repeating step is cancelled before alpha goes back to 1, or a later step could leave the
  // body half transparent.
  CancelInvoke("SetAlphaSpine");
  isHurt = false;
  if (skeletonAnimation) skeletonAnimation->SetAlpha(1);
}

void SpineAnimationPlayer::OnStart(const engine::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  // Covers idle starting from the queue, where no setter ran and currentAnimation would still name
  // the earlier pose.
  if (name == idleAnimation) currentAnimation = idleAnimation;
  // Any other animation starting ends a throw: its grenade is never made.
  GameContext::isBomb = !throwBombAnimation.empty() && name == throwBombAnimation;
}

// The win and death names are tested apart from the first chain, so one event can match in both
// groups. Authored names left empty are skipped, which keeps an event without a name from matching
// them.
void SpineAnimationPlayer::OnEvent(const engine::TrackEntry& /*entry*/, const engine::EventKey& event) {
  const std::string& name = event.name();
  if (name == "shoot") {
    GameContext::fireNow = true;
  } else if (name == "bomb") {
    if (playerController) playerController->SpawBomb();
    GameContext::isBomb = false;
  } else if (name == "endbomb") {
    if (playerController) playerController->ThrowBombComplete();
  } else if (!eventEndSkill.empty() && name == eventEndSkill) {
    log().Info("end skill");
    if (playerController) playerController->ActiveSkillNow();
    // ActiveSkillNow runs while the flag is still set; SetPlayerIdle runs after it is cleared and
    // so finds the skill over.
    GameContext::playingSkill = false;
    if (playerController) playerController->SetPlayerIdle();
  }
  if (!eventEndAnimWin.empty() && name == eventEndAnimWin) {
    if (UIGameScreenManager::current) UIGameScreenManager::current->ShowDialogWin();
    SetAnimation(winIdleAnimation, true);
  } else if (!eventEndDie.empty() && name == eventEndDie) {
    if (UIGameScreenManager::current) UIGameScreenManager::current->ShowDialogRevive();
  }
}

}  // namespace game
