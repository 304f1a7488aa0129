/*
 * Plays a queue of camera shots as a small state machine: move in and hold for a target, then the
 * next, then return to the follow. Play snapshots the list and the camera's zoom, Step advances
 * the phases and yields the view position, and Finish restores the zoom and tells the listeners.
 * Moves blend from the position and zoom recorded when they began, so a new one picks up where the
 * previous one stopped. Zoom is handled as a factor on the camera's own zoom at the time of Play.
 */
#include "engine/camera/CameraCinematics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraCinematics::AddCinematicTarget(Object& target, float easeInDuration, float holdDuration,
                                          float zoom, Ease ease) {
  CinematicTarget t{target.ref(), easeInDuration, holdDuration, zoom, ease};
  for (auto& existing : targets_)
    if (existing.target.get() == &target) {
      existing = t;
      return;
    }
  targets_.push_back(t);
}

void CameraCinematics::RemoveCinematicTarget(const Object& target) {
  std::erase_if(targets_, [&](const CinematicTarget& t) { return t.target.get() == &target; });
}

void CameraCinematics::SetZoom(float factor) {
  zoomFactor_ = factor;
  if (Camera* cam = GetComponent<Camera>()) cam->zoom = baseZoom_ * factor;
}

void CameraCinematics::Play() {
  // On a restart the camera still carries the cinematic's factor; undoing it first keeps it out of
  // baseZoom_ below.
  if (playing_) SetZoom(1.0f);
  sequence_ = targets_;
  Camera* cam = GetComponent<Camera>();
  baseZoom_ = cam ? cam->zoom : 1.0f;
  playing_ = true;
  phase_ = Phase::MoveIn;
  index_ = 0;
  elapsed_ = 0;
  position_ = startPosition_ = transform().position();
  startZoom_ = zoomFactor_ = 1.0f;
  for (auto& listener : std::vector(onStarted)) listener();
  if (sequence_.empty()) Finish();
}

void CameraCinematics::Stop() {
  if (playing_) Finish();
}

void CameraCinematics::Finish() {
  // The flag and the queue are reset before the listeners run, so a listener can call Play without
  // its new sequence being undone here.
  playing_ = false;
  SetZoom(1.0f);
  sequence_.clear();
  for (auto& listener : std::vector(onFinished)) listener();
}

Vec2 CameraCinematics::Step(Vec2 follow) {
  if (!playing_) return follow;
  elapsed_ += useRealTime ? time().unscaledDeltaTime() : time().deltaTime();
  for (;;) {
    if (phase_ != Phase::Return && index_ >= sequence_.size()) {
      phase_ = Phase::Return;
      startPosition_ = position_;
      startZoom_ = zoomFactor_;
    }
    if (phase_ == Phase::Return) {
      float t = endDuration > 0 ? Clamp01(elapsed_ / endDuration) : 1.0f;
      float e = EaseValue(endEase, t);
      // Aims at this tick's follow position, so the glide ends exactly on a follow that is still
      // moving.
      position_ = Vec2::Lerp(startPosition_, follow, e);
      SetZoom(Lerp(startZoom_, 1.0f, e));
      if (t >= 1.0f) {
        Finish();
        return follow;
      }
      return position_;
    }
    const CinematicTarget& target = sequence_[index_];
    Object* o = target.target.get();
    if (!o) {  // gone: go on to the next from where we are
      ++index_;
      startPosition_ = position_;
      startZoom_ = zoomFactor_;
      continue;
    }
    Vec2 goal = o->transform().position();
    if (phase_ == Phase::MoveIn) {
      float t = target.easeInDuration > 0 ? Clamp01(elapsed_ / target.easeInDuration) : 1.0f;
      float e = EaseValue(target.ease, t);
      position_ = Vec2::Lerp(startPosition_, goal, e);
      SetZoom(Lerp(startZoom_, target.zoom, e));
      if (t < 1.0f) return position_;
      // Time beyond the move-in counts towards the hold: with 1 s to move and 1.1 s elapsed, the
      // hold begins at 0.1 s. A negative duration subtracts nothing.
      elapsed_ -= std::max(target.easeInDuration, 0.0f);
      phase_ = Phase::Hold;
      continue;
    }
    position_ = goal;  // holding: track the target
    SetZoom(target.zoom);
    if (elapsed_ < target.holdDuration) return position_;
    elapsed_ -= std::max(target.holdDuration, 0.0f);
    ++index_;
    phase_ = Phase::MoveIn;
    startPosition_ = position_;
    startZoom_ = zoomFactor_;
  }
}

}  // namespace engine
