#pragma once
/// \file SkeletonAnimation.h
/// The animated skeleton component: a SkeletonRenderer whose skeleton an
/// AnimationState poses every Update. Track 0 plays the default (base)
/// animation, looping unless `loop` is off; other tracks play what game code
/// sets on them. Time is game time (scaled by the game's time scale) times
/// `timeScale`, or real time with `useRealTime`, for skeletons in dialogs that
/// play while the game is frozen.
///
///     auto& anim = object.AddComponent<SkeletonAnimation>(cache.Get("soldier"));
///     anim.startingAnimation = "idle";              // before the build ends
///     ...
///     anim.state()->SetAnimation(1, "shoot", false)->timeScale = 2;
///     anim.state()->OnEvent([](const TrackEntry&, const EventKey& e) { ... });

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"

namespace engine {

class SkeletonAnimation : public SkeletonRenderer {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

  /// The default animation started at Awake ("" for the file's default)
  /// unless track 0 already plays one. Only read at Awake (and when new data
  /// is set): later, SetAnimationName.
  std::string startingAnimation;
  /// Whether the default animation loops (change it later with SetLoop).
  bool loop = true;
  /// Speed of the whole skeleton (0 freezes it; events then wait too).
  float timeScale = 1;
  /// Advance on real time instead of game time.
  bool useRealTime = false;

  /// The player of the skeleton's animations, or null before data is set.
  /// Subscribe to its notices after the data is set (new data makes a new state).
  AnimationState* state() { return state_.get(); }
  const AnimationState* state() const { return state_.get(); }

  /// Replaces the skeleton and its state (listeners of the old state are
  /// dropped). Must not be called from inside one of the state's notices.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data) override;

  /// The animation playing on track 0, the default one ("" for none).
  const std::string& AnimationName() const;
  /// Plays `name` as the default animation on track 0 (with `loop`) unless it
  /// already plays there; "" clears track 0. An unknown name is logged and
  /// changes nothing.
  void SetAnimationName(std::string_view name);
  /// Sets whether the default animation loops, for the one playing too.
  void SetLoop(bool loops);
  /// Puts the skeleton back to its setup pose and stops every track (no
  /// animation plays until one is set again).
  void ResetToSetupPose();

  /// Advances the state by `seconds` (× `timeScale`), delivers its notices and
  /// poses the skeleton. Update calls it with the tick's time.
  void Advance(float seconds);

  void Awake() override;
  void Update() override;

 private:
  void MakeState();
  void StartDefaultAnimation();
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
