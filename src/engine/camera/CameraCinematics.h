#pragma once
/// \file CameraCinematics.h
/// Scripted camera moves: a list of cinematic targets, each reached over its
/// move-in time with an easing and a zoom, then held for its hold time while
/// the camera tracks it. Playing runs the list in order (a copy taken when
/// play starts, so targets may be removed meanwhile), then glides back to the
/// rig's follow position and zoom and hands control back to the follow. A
/// target destroyed on the way is skipped. Lives beside the CameraRig.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {

struct CinematicTarget {
  ObjectRef target;
  float easeInDuration = 1.0f;  ///< seconds to reach it
  float holdDuration = 1.0f;    ///< seconds spent on it
  float zoom = 1.0f;            ///< magnification while on it (1.5 shows two thirds as much)
  Ease ease = Ease::OutQuad;
};

class CameraCinematics : public Component {
 public:
  /// Seconds to glide back to the follow at the end, and how.
  float endDuration = 1.0f;
  Ease endEase = Ease::InOutQuad;
  /// Run on real time (a cinematic over a frozen game) instead of game time.
  bool useRealTime = false;

  /// Adds a target at the end of the list (a target already there is updated in place).
  void AddCinematicTarget(Object& target, float easeInDuration = 1.0f, float holdDuration = 1.0f,
                          float zoom = 1.0f, Ease ease = Ease::OutQuad);
  void RemoveCinematicTarget(const Object& target);
  const std::vector<CinematicTarget>& targets() const { return targets_; }

  /// Starts the sequence from the first target (restarts it when playing).
  /// With no targets it finishes at once.
  void Play();
  /// Ends the sequence at once: the follow has the view again (the finished
  /// listeners are told).
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Listeners told when a sequence starts and when it has handed the view back.
  std::vector<std::function<void()>> onStarted;
  std::vector<std::function<void()>> onFinished;

  /// Advances by this tick's time and returns where the view should be, given
  /// where the follow would put it. The rig calls this each tick while playing.
  Vec2 Step(Vec2 follow);

 private:
  enum class Phase { MoveIn, Hold, Return };
  void Finish();
  void SetZoom(float factor);
  std::vector<CinematicTarget> targets_;
  std::vector<CinematicTarget> sequence_;
  bool playing_ = false;
  Phase phase_ = Phase::MoveIn;
  std::size_t index_ = 0;
  float elapsed_ = 0;
  Vec2 startPosition_, position_;
  float startZoom_ = 1, zoomFactor_ = 1, baseZoom_ = 1;
};

}  // namespace engine
