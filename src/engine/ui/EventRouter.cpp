/*
 * Turns the runtime's touches into press, drag and release calls on the on-screen controls,
 * keeping a record of which control owns each finger. A pass handles the touches first, then
 * cancels fingers the input has lost, and last polls the registered controls for bound keys and
 * pad buttons. Handlers may remove controls in the middle of a pass, so removal leaves null
 * entries that are swept once the pass has ended. Lifted fingers also stay listed, marked as not
 * live, until the next pass begins.
 */
#include "engine/ui/EventRouter.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlBindings.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

namespace {

// The first control on `object` or above it (the one a finger landing there belongs to).
PointerTarget* FirstTargetFrom(Object* object) {
  // Disabled controls are passed over, so a press can fall through to an enabled one higher up.
  for (Object* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->isActiveAndEnabled()) return t;
  return nullptr;
}

}  // namespace

EventRouter& EventRouter::Of(Runtime& runtime) {
  if (EventRouter* existing = runtime.Service<EventRouter>()) return *existing;
  return runtime.SetService(std::make_unique<EventRouter>(runtime));
}

// Route swaps canvases only when their sorting layers strictly differ, so among equal layers the
// one registered earlier stays ahead and is hit first.
void EventRouter::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventRouter::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void EventRouter::AddTarget(PointerTarget& target) {
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

// Entries become null instead of being erased because Route may be walking `targets_` by index at
// this moment; Compact erases them once `depth_` is back to zero.
void EventRouter::RemoveTarget(PointerTarget& target) {
  for (auto& t : targets_)
    if (t == &target) t = nullptr;
  for (auto& f : fingers_)
    if (f.owner == &target) f.owner = nullptr;  // the finger stays on the UI until it lifts
  Compact();
}

void EventRouter::RouteOnce() {
  std::uint64_t frame = runtime_.time().frameCount();
  if (routedFrame_ == frame) return;
  // Recorded before routing, so a handler that calls RouteOnce during the pass returns at once
  // instead of starting a nested one.
  routedFrame_ = frame;
  Route();
}

void EventRouter::Route() {
  // Fingers that lifted during the last pass were kept so that the rest of
  // that tick could still ask about them; now they go.
  std::erase_if(fingers_, [](const Finger& f) { return !f.live; });
  ++depth_;
  // Highest sorting layer first; a few canvases at most, so insertion order is kept cheaply.
  for (std::size_t i = 1; i < canvases_.size(); ++i)
    for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingLayer < canvases_[j]->sortingLayer; --j)
      std::swap(canvases_[j - 1], canvases_[j]);

  const Input& input = runtime_.input();
  for (const Touch& touch : input.touches()) {
    Finger* finger = Find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        // A finger id that begins again while still held means its release was never seen; the old
        // press is cancelled first so that its control does not stay down.
        if (finger) Ended(*finger, touch, true);
        Began(touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (finger && touch.position != finger->lastScreen) Moved(*finger, touch);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!finger) {
          // Landed and lifted within one tick: a quick tap where it landed.
          Touch landed = touch;
          // The hit test uses the landing point, while the release below uses the lift point, so a
          // quick flick off a button reports a press on it and a release outside it.
          landed.position = touch.startPosition;
          Began(landed);
          finger = Find(touch.fingerId);
        }
        if (finger) Ended(*finger, touch, touch.phase == TouchPhase::Canceled);
        break;
    }
  }
  // A finger the input no longer knows ended unseen.
  for (auto& f : fingers_)
    if (f.live && !input.FindTouch(f.id)) {
      Touch gone{f.id, TouchPhase::Canceled, f.lastScreen, f.lastScreen};
      Ended(f, gone, true);
    }

  const ControlBindings& bindings = ControlBindings::Of(runtime_);
  // Indexed, with the size read afresh each time, because Poll may register controls and grow the
  // vector; those added are polled in this same pass.
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i]) targets_[i]->Poll(bindings, input);
  --depth_;
  Compact();
}

void EventRouter::Began(const Touch& touch) {
  Finger f;
  f.id = touch.fingerId;
  f.lastScreen = touch.position;
  for (Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled()) continue;
    Canvas::Hit hit;
    // The search ends at the first canvas that reports a hit, even if the control found there
    // refuses the finger, so a press never reaches a canvas below.
    if (!canvas->Raycast(touch.position, hit)) continue;
    f.overUi = true;
    f.hit = &hit.graphic->object();
    f.pressCanvas = canvas->ScreenToCanvas(touch.position);
    PointerTarget* target = FirstTargetFrom(&hit.graphic->object());
    Frame frame;
    if (target && target->CurrentFrame(frame) && target->AcceptsPointer(frame)) f.owner = target;
    // Stored before OnPointerDown runs, so that the handler can already ask OwnerOf about this
    // finger, and RemoveTarget can clear its owner.
    fingers_.push_back(f);
    if (f.owner) {
      PointerEvent e;
      Event(f, *f.owner, touch.position, e);
      f.owner->OnPointerDown(e);
    }
    return;
  }
  // Off the UI: remembered so that lifting it over a control later is no tap.
  fingers_.push_back(f);
}

void EventRouter::Moved(Finger& finger, const Touch& touch) {
  finger.lastScreen = touch.position;
  if (!finger.live) return;
  // A container may take the finger over here, and the drag below then goes to the new owner,
  // directly after its press.
  TryTakeover(finger, touch);
  if (!finger.owner) return;
  PointerEvent e;
  Event(finger, *finger.owner, touch.position, e);
  finger.owner->OnPointerDrag(e);
}

void EventRouter::Ended(Finger& finger, const Touch& touch, bool canceled) {
  finger.lastScreen = touch.position;
  if (!finger.live) return;
  finger.live = false;
  // The owner is detached before its handler runs: OwnerOf then gives null for this finger, and a
  // control that removes itself in OnPointerUp is not found here again.
  if (PointerTarget* owner = std::exchange(finger.owner, nullptr)) {
    PointerEvent e;
    Event(finger, *owner, touch.position, e);
    owner->OnPointerUp(e, canceled);
  }
}

// Lets a control further up the hierarchy take the finger once it claims the drag. The search
// starts at the present owner or, if there is none, at the graphic that was hit, so a finger that
// landed on plain UI can still start a drag.
void EventRouter::TryTakeover(Finger& finger, const Touch& touch) {
  Object* start = finger.owner ? &finger.owner->object() : finger.hit.get();
  if (!start) return;
  Canvas* canvas = start->GetComponentInParent<Canvas>();
  if (!canvas) return;
  // Measured from the press and not from the last move, so slow drags add up: moves of 4, 4 and 4
  // canvas units offer ClaimsDrag 4, 8 and then 12.
  Vec2 delta = canvas->ScreenToCanvas(touch.position) - finger.pressCanvas;
  for (Object* o = start; o; o = o->parent())
    for (const auto& c : o->components()) {
      auto* t = dynamic_cast<PointerTarget*>(c.get());
      if (!t || t == finger.owner || !t->isActiveAndEnabled() || !t->ClaimsDrag(delta)) continue;
      Frame frame;
      if (!t->CurrentFrame(frame) || !t->AcceptsPointer(frame)) continue;
      PointerTarget* previous = std::exchange(finger.owner, t);
      PointerEvent e;
      if (previous) {
        Event(finger, *previous, touch.position, e);
        // The old owner gets a cancelled release, so it can tell a takeover from a finger that was
        // lifted.
        previous->OnPointerUp(e, true);
      }
      // The new owner sees the press where the finger landed, then the drag.
      Event(finger, *t, canvas->CanvasToScreen(finger.pressCanvas), e);
      if (finger.owner == t) t->OnPointerDown(e);
      return;
    }
}

// Without a current frame it returns false, leaving `local` and `inside` at their defaults; the id
// and the screen and canvas positions are filled in either way.
bool EventRouter::Event(const Finger& finger, PointerTarget& target, Vec2 screen, PointerEvent& out) const {
  out = {};
  out.fingerId = finger.id;
  out.screen = screen;
  out.pressCanvas = finger.pressCanvas;
  Canvas* canvas = target.canvas();
  out.canvas = canvas ? canvas->ScreenToCanvas(screen) : screen;
  Frame frame;
  if (!target.CurrentFrame(frame)) return false;
  out.local = frame.toScreen.Inverse().Apply(screen);
  // Both tests must pass: a point within the control's rectangle but cut off by a clip counts as
  // outside.
  out.inside = frame.rect.Contains(out.local) && frame.InsideClip(screen);
  return true;
}

EventRouter::Finger* EventRouter::Find(int fingerId) {
  for (auto& f : fingers_)
    if (f.live && f.id == fingerId) return &f;
  return nullptr;
}

PointerTarget* EventRouter::OwnerOf(int fingerId) const {
  for (const auto& f : fingers_)
    if (f.live && f.id == fingerId) return f.owner;
  return nullptr;
}

// Unlike OwnerOf, this also matches fingers that are no longer live, which is what makes the
// answer last for the rest of the tick.
bool EventRouter::IsOverUi(int fingerId) const {
  for (const auto& f : fingers_)
    if (f.id == fingerId) return f.overUi;  // held, or lifted during this tick
  return false;
}

// The fingers stay live but without an owner, so IsOverUi still answers for them, and their later
// release is sent to no control unless one claims the drag first.
void EventRouter::CancelAll() {
  ++depth_;
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    Finger& f = fingers_[i];
    if (PointerTarget* owner = std::exchange(f.owner, nullptr)) {
      PointerEvent e;
      Event(f, *owner, f.lastScreen, e);
      owner->OnPointerUp(e, true);
    }
  }
  --depth_;
  Compact();
}

void EventRouter::Compact() {
  if (depth_ == 0) std::erase(targets_, nullptr);
}

}  // namespace engine::ui
