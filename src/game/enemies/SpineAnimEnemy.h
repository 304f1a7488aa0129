#pragma once
// The glue between an enemy and its skeleton animation: plays named
// animations on track 1 (or a given track), remembers what it played, swaps
// the default animation, mirrors the skeleton, freezes it and flashes it red
// when hurt. It sits on the enemy's skeleton child next to the
// engine::SkeletonAnimation it drives.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SpineAnimEnemy : public engine::Component {
 public:
  /// The track the SetAnimation forms play on unless a track is given.
  static constexpr int kActionTrack = 1;
  /// Seconds a hurt flash keeps the skeleton tinted.
  static constexpr float kHurtFlashSeconds = 0.2f;

  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  /// The last animation a SetAnimation form played ("" before any).
  std::string currentAnimation;
  /// The default animation: taken at creation from the skeleton's starting one.
  std::string currentAnimationName;

  SpineAnimEnemy();
  void Awake() override;

  /// Plays `name` looping, unless it is what plays already.
  void SetAnimation(std::string_view name);
  /// Plays `name` from its start (always restarts).
  void SetAnimation(std::string_view name, bool loop);
  /// Plays `name` on `track`, unless it is what plays already.
  void SetAnimation(int track, std::string_view name, bool loop);
  /// Plays `name` at speed `timeScale`, unless it is what plays already.
  void SetAnimation(float timeScale, std::string_view name, bool loop);
  /// Replaces the default animation, unless it is the default already.
  void SetAnimationName(std::string_view name);
  /// Mirrors the skeleton only when its mirror state differs from `flipX`.
  void CheckFlip(bool flipX);
  /// Holds the skeleton still (time scale 0) / lets it play again (time scale 1).
  void ActiveFreezing();
  void DisableFreezing();
  /// Holds the pose `name` (just started on the action track) shows for
  /// `seconds`, then plays it faster so that its last event (or its end)
  /// still comes when it would have: the moment reads, and what the
  /// animation's events drive keeps its time.
  void HoldThenCatchUp(std::string_view name, float seconds);
  /// Tints the skeleton red for kHurtFlashSeconds, then back to white.
  void HurtFlash();
  void SetColorWhite();

 protected:
  /// Starts `name` on `track`; false when there is no skeleton or no such animation.
  bool Play(int track, std::string_view name, bool loop, float timeScale = 1.0f);
};

}  // namespace game
