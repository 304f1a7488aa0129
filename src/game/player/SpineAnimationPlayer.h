#pragma once
// The player's animation driver over the skeleton runtime. Two layers: a
// base animation on track 0 (legs and body while moving) and an action track
// (track 1) for aiming, jumping, hurt, win and the rest. Every other part of
// the player asks for animations through it, by the names authored per
// character, and it turns the animations' events into game actions: the
// grenade leaving the hand, the end of a throw, of the win, of the death, of
// a skill.

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class PlayerController;
class PlayerMovement;
class ChangeWeapons;

class SpineAnimationPlayer : public engine::Component {
 public:
  /// The track of action poses (the base animation plays on track 0).
  static constexpr int kActionTrack = 1;
  /// Speed of the aim poses (SetAnimation with a name only).
  static constexpr float kAimSpeed = 4;
  /// Seconds after which a queued return to the previous pose starts.
  static constexpr float kReturnDelay = 0.25f;
  /// Seconds between two steps of the hurt blink.
  static constexpr float kBlinkStep = 0.05f;

  std::string idleAnimation, idleAnimation2;
  std::string runAnimation;
  std::string runAnimation2;  ///< running while shooting forwards
  std::string fireAnimation90, fireAnimation75, fireAnimation60, fireAnimation45, fireAnimation30,
      fireAnimation15, fireAnimation0, fireAnimation345, fireAnimation330, fireAnimation315, fireAnimation300,
      fireAnimation285, fireAnimation270;
  std::string fireAnimation90Flame, fireAnimation75Flame, fireAnimation60Flame, fireAnimation45Flame,
      fireAnimation30Flame, fireAnimation15Flame, fireAnimation0Flame, fireAnimation345Flame,
      fireAnimation330Flame, fireAnimation315Flame, fireAnimation300Flame, fireAnimation285Flame,
      fireAnimation270Flame;
  std::string jumpAnimation, jumpAnimation2;
  std::string lieIdleAnimation, lieDieAnimation, lieFireAnimation, lieFireFlameAnimation;
  std::string dieAnimation, die2Animation;  ///< on the ground, in the air
  std::string throwBombAnimation;
  std::string hurtAnimation, hurt2Animation;
  std::string walkBackAnimation;
  std::string knockBackAnimation;
  std::string skill1Animation, skill2Animation;
  std::string winAnimation, winIdleAnimation;
  std::string eventEndAnimWin, eventEndDie, eventChangeGun2, eventEndSkill;

  PlayerController* playerController = nullptr;
  PlayerMovement* playerMovement = nullptr;
  ChangeWeapons* changeWeapons = nullptr;
  /// The animation last set on the action track.
  std::string currentAnimation;
  /// The base animation last set.
  std::string currentAnimationName;
  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  /// The hurt blink is running (the player's damage immunity).
  bool isHurt = false;
  /// State of the blink toggle (1 or -1).
  int current = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// `name` on the action track with `loop`, speed 1, unless it is the one set last.
  void SetAnimation(const std::string& name, bool loop);
  /// An aim pose: looping, speed 4.
  void SetAnimation(const std::string& name);
  /// Looping at `speed`.
  void SetAnimation(const std::string& name, float speed);
  /// `name` with `loop` and `speed`, then back to the previous action
  /// animation (looping) 0.25 s after `name` started.
  void SetAnimation(const std::string& name, float speed, bool loop);
  /// Idle as base, and on the action track unless shooting.
  void SetAnimationIdle();
  /// `name` as base and on the action track.
  void SetAnimationIdle(const std::string& name);
  /// `name` as the base animation, unless it is already.
  void SetAnimationName(const std::string& name);
  void SetFlipX(bool flip);
  bool flipX() const;
  /// One step of the hurt blink (alpha 0.5 / 1).
  void SetAlphaSpine();
  /// Starts the blink for `seconds` unless it runs.
  void SetAnimationHurt(float seconds);

 private:
  engine::TrackEntry* Play(const std::string& name, bool loop, float speed);
  /// True when `name` plays on the action track with nothing queued behind it.
  bool IsPlaying(const std::string& name) const;
  void OnStart(const engine::TrackEntry& entry);
  void OnEvent(const engine::TrackEntry& entry, const engine::EventKey& event);
  void EndHurt();
  engine::AnimationState::ListenerId startListener_ = 0;
  engine::AnimationState::ListenerId eventListener_ = 0;
};

}  // namespace game
