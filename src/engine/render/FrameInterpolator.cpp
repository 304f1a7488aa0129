#include "engine/render/FrameInterpolator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

void FrameInterpolator::Capture(Runtime& runtime) {
  // What was "after" becomes "before"; a scene change forgets it.
  Scene* active = runtime.scenes().active();
  before_.swap(after_);
  beforeScene_ = afterScene_;
  beforeTick_ = afterTick_;
  after_.clear();
  afterScene_ = active;
  afterTick_ = runtime.time().frameCount();
  if (beforeScene_ != afterScene_ || beforeTick_ + 1 != afterTick_) before_.clear();
  std::sort(before_.begin(), before_.end(),
            [](const Pose& a, const Pose& b) { return std::less<Object*>()(a.object, b.object); });
  CaptureScene(runtime.scenes().persistent());
  if (active) CaptureScene(*active);
}

void FrameInterpolator::CaptureScene(Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->destroyRequested() || !o->activeInHierarchy()) continue;
    const Transform& t = o->transform();
    after_.push_back({o.get(), t.localPosition(), t.localRotation()});
  }
}

const FrameInterpolator::Pose* FrameInterpolator::Before(Object* object) const {
  auto it = std::lower_bound(before_.begin(), before_.end(), object,
                             [](const Pose& p, Object* o) { return std::less<Object*>()(p.object, o); });
  return it != before_.end() && it->object == object ? &*it : nullptr;
}

void FrameInterpolator::Apply(Runtime& runtime, float alpha) {
  Restore();
  // Only right after the captured tick: the objects noted are still there.
  if (afterTick_ != runtime.time().frameCount() || after_.empty()) return;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha >= 1.0f) return;  // every object at its last place
  for (const Pose& now : after_) {
    const Pose* was = Before(now.object);
    if (!was || (was->position == now.position && was->rotation == now.rotation)) continue;
    if ((now.position - was->position).Length() > maxStep) continue;
    // No tick ran since the capture: the object is still the one noted.
    saved_.push_back(now);
    Transform& t = now.object->transform();
    t.SetLocalPosition(was->position + (now.position - was->position) * alpha);
    // The short way round (359 to 1 degree turns 2 degrees).
    t.SetLocalRotation(was->rotation + std::remainder(now.rotation - was->rotation, 360.0f) * alpha);
  }
}

void FrameInterpolator::Restore() {
  for (const Pose& p : saved_) {
    Transform& t = p.object->transform();
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(p.rotation);
  }
  saved_.clear();
}

}  // namespace engine
