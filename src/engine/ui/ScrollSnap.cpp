/*
 * Moves a row of pages by setting the content's local x: page i rests at -i times the page width.
 * A press records where finger and content started, drags offset the content from there, and the
 * release picks a page for GoToPage, which either jumps or sets up the ease that Update plays. A
 * press also stops a running ease, so the two do not both drive the content.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine::ui {

namespace {
// Past the first or last page the content follows the finger this much.
constexpr float kEdgeResistance = 0.35f;
}  // namespace

int ScrollSnap::pageCount() const {
  Object* c = content.get();
  return c ? static_cast<int>(c->children().size()) : 0;
}

float ScrollSnap::Width() const {
  if (pageWidth > 0) return pageWidth;
  Frame frame;
  // Keeps only widths above 0, so that dividing by Width() does not meet zero.
  if (CurrentFrame(frame) && frame.rect.width() > 0) lastWidth_ = frame.rect.width();
  return lastWidth_;
}

float ScrollSnap::ContentX() const {
  Object* c = content.get();
  return c ? c->transform().localPosition().x : 0.0f;
}

void ScrollSnap::SetContentX(float x) {
  if (Object* c = content.get()) c->transform().SetLocalPosition({x, c->transform().localPosition().y});
}

float ScrollSnap::scrollPosition() const { return -ContentX() / Width(); }

void ScrollSnap::Start() {
  LayoutPages();
  GoToPage(page_, false);
}

void ScrollSnap::LayoutPages() {
  Object* c = content.get();
  if (!c) return;
  const float w = Width();
  float x = 0;
  for (Object* page : c->children()) {
    page->transform().SetLocalPosition({x, page->transform().localPosition().y});
    x += w;
  }
}

void ScrollSnap::SetPage(int index) {
  if (index == page_) return;
  page_ = index;
  onPageChanged.Invoke(page_);
}

void ScrollSnap::GoToPage(int index, bool animate) {
  const int last = std::max(0, pageCount() - 1);
  index = std::clamp(index, 0, last);
  // Listeners run before the content moves, so inside onPageChanged scrollPosition() still gives
  // the old place.
  SetPage(index);
  const float target = -static_cast<float>(index) * Width();
  if (!animate || snapDuration <= 0) {
    snapping_ = false;
    SetContentX(target);
    return;
  }
  snapping_ = true;
  // The ease starts wherever the content is now, so a release between pages does not make it jump.
  snapFrom_ = ContentX();
  snapTo_ = target;
  snapElapsed_ = 0;
}

void ScrollSnap::Update() {
  if (!snapping_) return;
  // Real time: page turns keep going while the game is frozen behind a dialog.
  snapElapsed_ += time().unscaledDeltaTime();
  float t = std::min(1.0f, snapElapsed_ / snapDuration);
  SetContentX(Lerp(snapFrom_, snapTo_, EaseValue(Ease::OutCubic, t)));
  if (t >= 1.0f) snapping_ = false;
}

// With a threshold of 16, a move of (20, 5) is claimed, while (20, 25) is not, being mainly
// vertical.
bool ScrollSnap::ClaimsDrag(Vec2 delta) const {
  return interactable && !dragging_ && std::fabs(delta.x) > dragThreshold &&
         std::fabs(delta.x) > std::fabs(delta.y);
}

void ScrollSnap::OnPointerDown(const PointerEvent& e) {
  if (dragging_) return;  // one finger scrolls
  dragging_ = true;
  snapping_ = false;
  fingerId_ = e.fingerId;
  dragStartContentX_ = ContentX();
  pressX_ = lastX_ = e.local.x;
  velocity_ = 0;
  lastTime_ = time().realtimeSinceStartup();
}

void ScrollSnap::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_ || e.fingerId != fingerId_) return;
  // Measured from the press rather than the last event, so the edge resistance is not applied
  // again to distance already reduced.
  float x = dragStartContentX_ + (e.local.x - pressX_);
  const float minX = -static_cast<float>(std::max(0, pageCount() - 1)) * Width();
  if (x > 0) x *= kEdgeResistance;
  // Three pages of 400 give a minX of -800; an x of -900 is 100 too far and becomes -835.
  if (x < minX) x = minX + (x - minX) * kEdgeResistance;
  SetContentX(x);
  double now = time().realtimeSinceStartup();
  float dt = static_cast<float>(std::max(now - lastTime_, Time::kTick));
  float v = (e.local.x - lastX_) / dt;
  velocity_ = Lerp(velocity_, v, 0.6f);
  lastX_ = e.local.x;
  lastTime_ = now;
}

void ScrollSnap::OnPointerUp(const PointerEvent& e, bool canceled) {
  if (!dragging_ || e.fingerId != fingerId_) return;
  dragging_ = false;
  fingerId_ = -1;
  const float w = Width();
  int nearest = static_cast<int>(std::lround(-ContentX() / w));
  if (canceled) return GoToPage(nearest);
  // If no new input came in the last moments, the finger had stopped: no flick.
  if (time().realtimeSinceStartup() - lastTime_ > 0.1) velocity_ = 0;
  const float dragged = (dragStartContentX_ - ContentX()) / w;  // > 0: towards later pages
  int target = nearest;
  // A short swipe can end nearest the page it began on. With 400-wide pages and a threshold of
  // 0.15, 70 units to the left is 0.175 of a page and still turns to the next. Leftward motion has
  // negative velocity, hence the signs. GoToPage clamps a target beyond either end.
  if (nearest == page_) {
    if (dragged > swipeThreshold || velocity_ < -flickSpeed)
      target = page_ + 1;
    else if (dragged < -swipeThreshold || velocity_ > flickSpeed)
      target = page_ - 1;
  }
  GoToPage(target);
}

void ScrollSnap::OnControlDisable() {
  // Hidden mid-drag or mid-snap: come back settled on the current page.
  dragging_ = false;
  fingerId_ = -1;
  snapping_ = false;
  SetContentX(-static_cast<float>(page_) * Width());
}

}  // namespace engine::ui
