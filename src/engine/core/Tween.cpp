/*
 * Runs eased values over time for scene objects. The factory methods build a Tween around an
 * `apply` function and Add puts it in one list; Update then steps the playing ones, and Step
 * advances the elapsed time, applies the eased value and handles loops and callbacks. Handles hold
 * only an id and look the tween up on each call, so they do nothing once it is gone. Killing just
 * sets a mark, and Compact erases marked tweens when no update is walking the list.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

float EaseValue(Ease ease, float t) {
  // Only the input is limited to 0..1. The Back and Elastic curves overshoot on purpose: OutBack
  // at 0.5 gives about 1.088, so `apply` must accept values outside the range.
  t = Clamp01(t);
  constexpr float kPi = 3.14159265f;
  constexpr float kBack = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c2 = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    case Ease::OutBounce: {
      constexpr float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      // Each bounce is the same parabola shifted to its own centre and raised. For t = 0.5, t
      // becomes about -0.045 and the result is about 0.766.
      if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic:
      // At t = 1 the formula gives about 1.0005, so the ends are returned exactly to make the
      // tween land on its target.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

// ---- TweenHandle ----

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) t->realTime = realTime;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) t->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) {
      // Each arrival at an end counts as one loop, so a yoyo trip there and back uses two.
      t->loops = loops;
      t->yoyo = yoyo;
    }
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) t->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnRewind(std::function<void()> callback) {
  if (manager_)
    if (auto* t = manager_->Get(id_)) t->onRewind = std::move(callback);
  return *this;
}
void TweenHandle::PlayForward() {
  if (auto* t = manager_ ? manager_->Get(id_) : nullptr) {
    t->direction = 1;
    // A tween already at its end stays stopped and does not run onComplete again.
    t->playing = t->elapsed < t->duration || t->duration <= 0;
    // A zero duration has nothing to wait for: unless a delay is pending, the end value and
    // onComplete happen within this call.
    if (t->duration <= 0) manager_->Step(*t, 0);
  }
}
void TweenHandle::PlayBackwards() {
  if (auto* t = manager_ ? manager_->Get(id_) : nullptr) {
    t->direction = -1;
    // Runs back from where it stands: a tween 0.3 s in needs 0.3 s to return. At the start there
    // is nothing to play.
    t->playing = t->elapsed > 0;
  }
}
void TweenHandle::Restart() {
  if (auto* t = manager_ ? manager_->Get(id_) : nullptr) {
    t->elapsed = 0;
    t->loopsDone = 0;
    t->direction = 1;
    t->playing = true;
    // Shows the starting value now instead of leaving the old one until the next update. A delay
    // already used up is not restored.
    manager_->Apply(*t);
  }
}
void TweenHandle::Pause() {
  if (auto* t = manager_ ? manager_->Get(id_) : nullptr) t->playing = false;
}
void TweenHandle::Kill() {
  // Get skips marked tweens, so every handle to this one goes dead at once, even though the entry
  // stays until the next Compact.
  if (auto* t = manager_ ? manager_->Get(id_) : nullptr) t->killed = true;
}
bool TweenHandle::IsActive() const { return manager_ && manager_->Get(id_); }
bool TweenHandle::IsPlaying() const {
  const auto* t = manager_ ? static_cast<const TweenManager*>(manager_)->Get(id_) : nullptr;
  return t && t->playing;
}
float TweenHandle::Progress() const {
  const auto* t = manager_ ? static_cast<const TweenManager*>(manager_)->Get(id_) : nullptr;
  if (!t) return 0;
  return t->duration > 0 ? t->elapsed / t->duration : 1.0f;
}

// ---- TweenManager ----

TweenHandle TweenManager::Add(Tween tween) {
  tween.id = nextId_++;
  // The plain address is kept for matching only and is never dereferenced; `owner` tells whether
  // the object still exists.
  tween.ownerKey = tween.owner.get();
  tweens_.push_back(std::move(tween));
  return TweenHandle(this, tweens_.back().id);
}

TweenManager::Tween* TweenManager::Get(std::uint32_t id) {
  for (auto& t : tweens_)
    if (t.id == id && !t.killed) return &t;
  return nullptr;
}
const TweenManager::Tween* TweenManager::Get(std::uint32_t id) const {
  for (const auto& t : tweens_)
    if (t.id == id && !t.killed) return &t;
  return nullptr;
}

TweenHandle TweenManager::Move(Object& target, Vec2 to, float duration, Ease ease, bool local) {
  Transform& tr = target.transform();
  // The start is read when the tween is created, not when its delay runs out, so moving the object
  // in between makes it jump back.
  Vec2 from = local ? tr.localPosition() : tr.position();
  Tween t;
  t.owner = &target;
  t.duration = duration;
  t.ease = ease;
  t.apply = [&tr, from, to, local](float e) {
    Vec2 p = Vec2::Lerp(from, to, e);
    if (local) tr.SetLocalPosition(p);
    else tr.SetPosition(p);
  };
  return Add(std::move(t));
}

TweenHandle TweenManager::MoveX(Object& target, float toX, float duration, Ease ease) {
  Transform& tr = target.transform();
  float fromX = tr.position().x;
  // y is read afresh at each step, so something else can move the object vertically meanwhile.
  return Value(target, fromX, toX, duration, [&tr](float x) { tr.SetPosition({x, tr.position().y}); }, ease);
}

TweenHandle TweenManager::Scale(Object& target, Vec2 to, float duration, Ease ease) {
  Transform& tr = target.transform();
  Vec2 from = tr.localScale();
  Tween t;
  t.owner = &target;
  t.duration = duration;
  t.ease = ease;
  t.apply = [&tr, from, to](float e) { tr.SetLocalScale(Vec2::Lerp(from, to, e)); };
  return Add(std::move(t));
}

TweenHandle TweenManager::Rotate(Object& target, float toDegrees, float duration, Ease ease) {
  Transform& tr = target.transform();
  float from = tr.localRotation();
  // Angles are eased as plain numbers: from 350 to 10 the object turns back through 340 degrees,
  // not on through 20.
  return Value(target, from, toDegrees, duration, [&tr](float r) { tr.SetLocalRotation(r); }, ease);
}

TweenHandle TweenManager::Value(Object& owner, float from, float to, float duration,
                                std::function<void(float)> apply, Ease ease) {
  Tween t;
  t.owner = &owner;
  t.duration = duration;
  t.ease = ease;
  t.apply = [from, to, apply = std::move(apply)](float e) { apply(Lerp(from, to, e)); };
  return Add(std::move(t));
}

TweenHandle TweenManager::AddNamed(Object& owner, std::string name, float duration,
                                   std::function<void(float)> apply, Ease ease) {
  Tween t;
  t.owner = &owner;
  t.name = std::move(name);
  t.duration = duration;
  t.ease = ease;
  t.apply = std::move(apply);
  // `apply` is not called here, so the object keeps its present look until the tween is first
  // played or restarted.
  t.playing = false;
  t.autoKill = false;
  return Add(std::move(t));
}

TweenHandle TweenManager::AddNamedMove(Object& owner, std::string name, Vec2 fromLocal, Vec2 toLocal,
                                       float duration, Ease ease) {
  Transform& tr = owner.transform();
  return AddNamed(owner, std::move(name), duration,
                  [&tr, fromLocal, toLocal](float e) { tr.SetLocalPosition(Vec2::Lerp(fromLocal, toLocal, e)); },
                  ease);
}

TweenHandle TweenManager::AddNamedScale(Object& owner, std::string name, Vec2 from, Vec2 to, float duration,
                                        Ease ease) {
  Transform& tr = owner.transform();
  return AddNamed(owner, std::move(name), duration,
                  [&tr, from, to](float e) { tr.SetLocalScale(Vec2::Lerp(from, to, e)); }, ease);
}

void TweenManager::PlayForward(std::string_view name) {
  for (auto& t : tweens_)
    if (!t.killed && t.name == name) TweenHandle(this, t.id).PlayForward();
}
void TweenManager::PlayBackwards(std::string_view name) {
  for (auto& t : tweens_)
    if (!t.killed && t.name == name) TweenHandle(this, t.id).PlayBackwards();
}
void TweenManager::Restart(std::string_view name) {
  for (auto& t : tweens_)
    if (!t.killed && t.name == name) TweenHandle(this, t.id).Restart();
}
void TweenManager::Pause(std::string_view name) {
  for (auto& t : tweens_)
    if (!t.killed && t.name == name) t.playing = false;
}

TweenHandle TweenManager::Find(std::string_view name, const Object* owner) {
  for (auto& t : tweens_)
    if (!t.killed && t.name == name && (!owner || t.ownerKey == owner)) return TweenHandle(this, t.id);
  return {};
}

void TweenManager::Kill(const Object& target, bool complete) {
  for (auto& t : tweens_) {
    if (t.killed || t.ownerKey != &target) continue;
    if (complete && t.owner) {
      // Jumps to the end whatever the direction, and runs no onComplete.
      t.elapsed = t.duration;
      Apply(t);
    }
    t.killed = true;
  }
  // Erasing during Update would shift the entries it is indexing; Update compacts when it
  // finishes.
  if (!updating_) Compact();
}

bool TweenManager::IsTweening(const Object& target) const {
  // Paused and finished named tweens do not count here, though count() includes them. One waiting
  // out its delay does.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.killed && t.playing && t.ownerKey == &target; });
}

int TweenManager::count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.killed; }));
}

void TweenManager::Apply(Tween& t) {
  // The `apply` functions hold references to the owner's transform, so they must not run once the
  // owner is gone.
  if (!t.owner || !t.apply) return;
  float progress = t.duration > 0 ? t.elapsed / t.duration : 1.0f;
  t.apply(EaseValue(t.ease, progress));
}

void TweenManager::Step(Tween& t, float dt) {
  if (t.delay > 0) {
    float used = std::min(t.delay, dt);
    t.delay -= used;
    // Time left over from the delay goes into the tween: with 0.01 s of delay and a 0.016 s step,
    // it advances 0.006 s.
    dt -= used;
    if (t.delay > 0) return;
  }
  float limit = std::max(t.duration, 0.0f);
  t.elapsed = Clamp(t.elapsed + dt * static_cast<float>(t.direction), 0.0f, limit);
  // Snap the last sliver: sums of 1/60 s ticks fall a hair short of round durations.
  constexpr float kSnap = 1e-4f;
  // Without the snap, a 0.25 s tween whose 15 ticks add up slightly short would need a sixteenth
  // to complete.
  if (t.direction > 0 && t.elapsed >= limit - kSnap) t.elapsed = limit;
  if (t.direction < 0 && t.elapsed <= kSnap) t.elapsed = 0;
  // Applied before the end is handled, so callbacks see the object at its final value.
  Apply(t);
  bool atEnd = t.direction > 0 && t.elapsed >= t.duration;
  bool atStart = t.direction < 0 && t.elapsed <= 0;
  if (!atEnd && !atStart) return;
  ++t.loopsDone;
  if (t.loops < 0 || t.loopsDone < t.loops) {
    // Yoyo turns around where it is; a plain loop jumps to the other end, which is first shown on
    // the next step.
    if (t.yoyo) t.direction = -t.direction;
    else t.elapsed = t.direction > 0 ? 0 : t.duration;
    return;
  }
  t.playing = false;
  // Lets a tween that stays in the list play its full number of loops next time.
  t.loopsDone = 0;
  // Copies: the callback may kill or replace this tween.
  if (atEnd) {
    // Marked before the callback, so inside onComplete the tween's own handle is already inactive.
    if (t.autoKill) t.killed = true;
    if (auto cb = t.onComplete) cb();
  } else if (auto cb = t.onRewind) {
    cb();
  }
}

void TweenManager::Update(float gameDelta, float realDelta) {
  updating_ = true;
  std::size_t n = tweens_.size();  // tweens added by callbacks start next tick
  // Walks by index because adding to a deque invalidates its iterators, while references such as
  // `t` stay valid.
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = tweens_[i];
    if (t.killed || !t.playing) continue;
    if (!t.owner) {  // its object was destroyed
      // The tween is dropped without calling onComplete or onRewind.
      t.killed = true;
      continue;
    }
    Step(t, t.realTime ? realDelta : gameDelta);
  }
  updating_ = false;
  Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
}

}  // namespace engine
