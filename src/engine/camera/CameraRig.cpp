/*
 * Moves the camera once per tick, in LateUpdate: the followed point plus its look-ahead is
 * approached smoothly, clamped to the boundaries, and then possibly replaced by a running
 * cinematic's view. follow_ carries the follow's own position from tick to tick, apart from the
 * view written to the transform, so the return from a cinematic has a current position to glide
 * to. Sibling components are looked up on each use, and a null result skips the step that needs
 * them.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraRig::AddFollowTarget(Object& target, float weightX, float weightY, Vec2 targetOffset) {
  for (auto& t : targets_)
    if (t.target.get() == &target) {
      t = {target.ref(), weightX, weightY, targetOffset};
      return;
    }
  targets_.push_back({target.ref(), weightX, weightY, targetOffset});
}

void CameraRig::RemoveFollowTarget(const Object& target) {
  std::erase_if(targets_, [&](const FollowTarget& t) { return t.target.get() == &target; });
}

void CameraRig::RemoveAllFollowTargets() { targets_.clear(); }

bool CameraRig::IsFollowing(const Object& target) const {
  return std::any_of(targets_.begin(), targets_.end(),
                     [&](const FollowTarget& t) { return t.target.get() == &target; });
}

// Takes a weighted mean on each axis, leaving out targets that no longer exist: live ones at x = 0
// and x = 10 weighing 1 and 3 give 30 / 4 = 7.5.
std::optional<Vec2> CameraRig::FollowPoint() const {
  Vec2 sum, weight;
  Vec2 here = transform().position();
  for (const auto& t : targets_) {
    Object* o = t.target.get();
    if (!o) continue;
    Vec2 p = o->transform().position() + t.offset;
    sum += Vec2{p.x * t.weightX, p.y * t.weightY};
    weight += Vec2{t.weightX, t.weightY};
  }
  if (weight.x <= 0 && weight.y <= 0) return std::nullopt;
  // An axis no target weighs stays where the view is.
  Vec2 point{weight.x > 0 ? sum.x / weight.x : here.x, weight.y > 0 ? sum.y / weight.y : here.y};
  return point + offset;
}

Camera* CameraRig::camera() const { return GetComponent<Camera>(); }
CameraBoundaries* CameraRig::boundaries() const { return GetComponent<CameraBoundaries>(); }
CameraCinematics* CameraRig::cinematics() const { return GetComponent<CameraCinematics>(); }
CameraShake* CameraRig::shake() const { return GetComponent<CameraShake>(); }
ScreenTransition* CameraRig::transition() const { return GetComponent<ScreenTransition>(); }

bool CameraRig::Shake(int index) {
  CameraShake* s = shake();
  return s && s->Shake(index);
}

Vec2 CameraRig::Bounded(Vec2 centre) const {
  CameraBoundaries* b = boundaries();
  Camera* cam = camera();
  if (!b || !b->enabled() || !cam) return centre;
  return b->Clamp(centre, cam->ViewHalfWidth(), cam->ViewHalfHeight());
}

float CameraRig::Lead(Vec2 p, float dt) {
  Camera* cam = camera();
  if (lookAheadShare <= 0 || !cam) return 0;
  constexpr float kMoving = 0.5f;  // units a second: slower drift does not turn the lead
  float dx = p.x - lastPoint_.x;
  // Scaling by dt turns this into a speed test: in a tick of 1/60 s the point must move more than
  // about 0.0083 units.
  bool moving = dt > 0 && std::fabs(dx) > kMoving * dt;
  if (moving) leadSign_ = dx > 0 ? 1.0f : -1.0f;
  // A point that stands still (a fight) gets the view centred back on it.
  float target = moving ? leadSign_ * lookAheadShare * cam->ViewHalfWidth() : 0.0f;
  // The gap shrinks exponentially: with a lead of 0, a target of 3 and dt equal to lookAheadTime,
  // the lead becomes 3 - 3 * 0.368, about 1.9.
  lead_ = lookAheadTime <= 0 ? target : target + (lead_ - target) * std::exp(-dt / lookAheadTime);
  return lead_;
}

void CameraRig::CenterOnTargets() {
  if (auto p = FollowPoint()) {
    // Recorded so that the next Lead measures movement from here; an older point would make the
    // jump look like motion.
    lastPoint_ = *p;
    lead_ = lookAheadShare > 0 && camera() ? leadSign_ * lookAheadShare * camera()->ViewHalfWidth() : 0;
    follow_ = Bounded(*p + Vec2{lead_, 0});
  } else {
    follow_ = transform().position();
  }
  placed_ = true;
  transform().SetPosition(follow_);
}

void CameraRig::LateUpdate() {
  float dt = time().deltaTime();
  Camera* cam = camera();
  // While no target gives a point this branch repeats, so one that appears later is still snapped
  // to.
  if (!placed_) {
    follow_ = transform().position();
    if (FollowPoint()) CenterOnTargets();
  } else if (auto p = FollowPoint()) {
    // Exponential smoothing: frame-rate independent, never overshoots.
    auto approach = [dt](float from, float to, float smooth) {
      return smooth <= 0 ? to : to + (from - to) * std::exp(-dt / smooth);
    };
    // Lead compares the point with lastPoint_, so it has to run before that is overwritten.
    float lead = Lead(*p, dt);
    lastPoint_ = *p;
    follow_ = {approach(follow_.x, p->x + lead, smoothTimeX), approach(follow_.y, p->y, smoothTimeY)};
  }
  if (CameraBoundaries* b = boundaries(); b && b->enabled() && cam)
    b->Advance(dt, follow_, cam->ViewHalfWidth(), cam->ViewHalfHeight());
  // Stored back clamped, so the next tick's smoothing starts at the boundary and has no distance
  // beyond it to work off first.
  follow_ = Bounded(follow_);
  Vec2 view = follow_;
  if (CameraCinematics* c = cinematics(); c && c->isPlaying()) view = c->Step(follow_);
  transform().SetPosition(view);
}

}  // namespace engine
