/*
 * Turns elapsed real time into a coverage from 0 to 1 and draws that much of the screen covered.
 * PlayEntry and PlayExit reset the shared state through Begin, LateUpdate moves it on through
 * Advance, and Draw only reads coverage_. When the time is up, Advance settles the final state
 * before it calls out.
 */
#include "engine/camera/ScreenTransition.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

ScreenTransition::ScreenTransition() { sortingLayer = kOverlayLayer; }

void ScreenTransition::Begin(bool exit, std::function<void()> onEnded) {
  playing_ = true;
  exit_ = exit;
  elapsed_ = 0;
  coverage_ = exit ? 0.0f : 1.0f;
  onEnded_ = std::move(onEnded);
}

void ScreenTransition::PlayEntry(std::function<void()> onEnded) { Begin(false, std::move(onEnded)); }
void ScreenTransition::PlayExit(std::function<void()> onEnded) {
  // An exit from a screen that is partly covered goes on from there.
  float from = coverage_;
  // Begin zeroes coverage_ and elapsed_, so the old coverage is read before it and the head start
  // set after it: from 0.5 with a duration of 0.6, the exit starts at 0.3 seconds.
  Begin(true, std::move(onEnded));
  elapsed_ = from * exitDuration;
}

void ScreenTransition::Cover() {
  playing_ = false;
  coverage_ = 1.0f;
}

void ScreenTransition::Advance(float dt) {
  if (!playing_) return;
  elapsed_ += dt;
  float duration = exit_ ? exitDuration : entryDuration;
  float t = duration > 0 ? Clamp01(elapsed_ / duration) : 1.0f;
  float e = EaseValue(exit_ ? exitEase : entryEase, t);
  coverage_ = exit_ ? e : 1.0f - e;
  if (t < 1.0f) return;
  playing_ = false;
  coverage_ = exit_ ? 1.0f : 0.0f;
  // Take the callback first: it may start the next transition.
  auto done = std::move(onEnded_);
  onEnded_ = nullptr;
  if (done) done();
  // The loop runs over a copy, so a listener may add or remove listeners without disturbing it.
  for (auto& listener : std::vector(exit_ ? onExitEnded : onEntryEnded)) listener();
}

void ScreenTransition::LateUpdate() { Advance(time().unscaledDeltaTime()); }

void ScreenTransition::Draw(DrawList& list) {
  if (coverage_ <= 0.0f) return;
  const Device& d = runtime().device();
  float w = static_cast<float>(d.screenWidth()), h = static_cast<float>(d.screenHeight());
  DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  at.space = DrawSpace::Screen;
  if (coverage_ >= 1.0f) return list.Rect({-1, -1}, {w + 2, h + 2}, color, at);
  if (style == TransitionStyle::Fade)
    return list.Rect({-1, -1}, {w + 2, h + 2}, color.WithAlpha(color.a * coverage_), at);
  Vec2 centre{focus.x * w, focus.y * h};
  // Far enough to reach every corner from the focus.
  float far = 0;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}})
    far = std::max(far, Vec2::Distance(centre, corner));
  far += 2;
  // The hole has radius open and the ring fills from there to far: with far 1000 and coverage
  // 0.25, open is 750, so the ring is centred on radius 875 and 250 thick.
  float open = (1.0f - coverage_) * far;
  list.Ring(centre, (open + far) * 0.5f, far - open, color, at, 96);
}

Bounds ScreenTransition::WorldBounds() const {
  if (Camera* cam = Camera::Main(scene())) return cam->ViewBounds();
  return Renderable::WorldBounds();
}

}  // namespace engine
