/*
 * Walks the objects below a canvas, deriving each element's `Frame` from its parent's, and uses
 * that one walk both to draw and to find the graphic under a touch. `RootFrame` starts the chain,
 * `ForChildren` adds a mask's clip, and `ChildFrame` adds placement and group settings. Since
 * `Draw` and `Raycast` visit in the same order, the last graphic hit is the one painted on top.
 * The canvas stores no frames, so layout follows the current screen size and object tree at each
 * call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Groups can only restrict what they inherit: alphas multiply (0.5 inside 0.5 gives 0.25) and
// flags are and-ed, so a child group cannot turn back on what a parent turned off. `Raycast` and
// `Draw` rely on this when they skip a whole subtree.
void ApplyGroup(const Object& o, Frame& f, const Input& input) {
  const Group* g = o.GetComponent<Group>();
  if (!g || !g->enabled()) return;
  f.alpha *= Clamp01(g->alpha);
  f.interactable = f.interactable && g->interactable;
  f.blocksRaycasts = f.blocksRaycasts && g->blocksRaycasts;
  if (g->hideWhilePadInUse && input.padInUse()) {
    f.alpha = 0.0f;
    f.blocksRaycasts = false;
  }
}

// Takes all four corners because the transform may rotate or flip: `rect.min` need not land at the
// screen minimum, as canvas y points up and screen y down. A rotated mask therefore clips to its
// upright bounding box.
RectF ScreenBounds(const Frame& f) {
  const RectF& r = f.rect;
  Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  Vec2 first = f.toScreen.Apply(corners[0]);
  RectF b{first, first};
  for (Vec2 c : corners) {
    Vec2 p = f.toScreen.Apply(c);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// The frame handed down to the children of `o`: its mask, if any, clips them.
Frame ForChildren(const Object& o, const Frame& f) {
  Frame inner = f;
  const RectMask* mask = o.GetComponent<RectMask>();
  if (mask && mask->enabled()) {
    RectF bounds = ScreenBounds(f);
    inner.clip = f.clipped ? f.clip.Intersect(bounds) : bounds;
    inner.clipped = true;
  }
  return inner;
}

Frame ChildFrame(const Frame& parentInner, const Object& child, const Input& input) {
  Affine2 m = ElementMatrix(child, parentInner.rect);
  Frame f = parentInner;
  // The child's matrix goes on the right, so it applies first: child units to parent units, then
  // on to the screen.
  f.toScreen = parentInner.toScreen * m;
  f.toCanvas = parentInner.toCanvas * m;
  f.rect = ElementRect(child, parentInner.rect.size());
  ApplyGroup(child, f, input);
  return f;
}

bool Shown(const Object& o) { return o.activeSelf() && !o.destroyRequested(); }

// Depth-first in draw order. `visit(object, frame)` returns whether to descend.
template <class Visit>
void Walk(const Object& o, const Frame& f, const Input& input, Visit& visit) {
  if (!visit(o, f)) return;
  const Frame inner = ForChildren(o, f);
  for (const Object* child : o.children()) {
    if (!Shown(*child) || child->GetComponent<Canvas>()) continue;
    Walk(*child, ChildFrame(inner, *child, input), input, visit);
  }
}

}  // namespace

// Blends the two ratios as logarithms, so twice as wide and half as tall cancel out. On a
// 2400x1080 screen with a 1920x1080 reference the ratios are 1.25 and 1: match 0 gives 1.25, match
// 1 gives 1, and match 0.5 gives about 1.118. The lower bounds of 1 keep zero sizes out of the
// division and the logarithm.
float Canvas::scaleFactor() const {
  const Device& device = runtime().device();
  float w = static_cast<float>(std::max(1, device.screenWidth()));
  float h = static_cast<float>(std::max(1, device.screenHeight()));
  float logW = std::log2(w / std::max(1.0f, referenceResolution.x));
  float logH = std::log2(h / std::max(1.0f, referenceResolution.y));
  return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

// A 1440x720 screen matched to a height of 1080 has scale 2/3 and so measures 2160x1080 units.
Vec2 Canvas::size() const {
  const Device& device = runtime().device();
  float s = scaleFactor();
  return {device.screenWidth() / s, device.screenHeight() / s};
}

Affine2 Canvas::canvasToScreen() const {
  const Device& device = runtime().device();
  float s = scaleFactor();
  // Screen y is height minus `s` times canvas y, which puts canvas y 0 on the bottom edge.
  return Affine2{s, 0, 0, -s, 0, static_cast<float>(device.screenHeight())};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPixels) const {
  return canvasToScreen().Inverse().Apply(screenPixels);
}

Frame Canvas::RootFrame() const {
  Frame f;
  f.toScreen = canvasToScreen();
  f.rect = rect();
  ApplyGroup(object(), f, runtime().input());
  return f;
}

bool Canvas::Raycast(Vec2 screenPixels, Hit& out) const {
  out = {};
  const Input& input = runtime().input();
  auto visit = [&](const Object& o, const Frame& f) {
    if (!f.blocksRaycasts) return false;
    if (!f.InsideClip(screenPixels)) return false;  // the children's clip lies inside this one
    Vec2 local = f.toScreen.Inverse().Apply(screenPixels);
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      // No early exit: later graphics are drawn over earlier ones, so each new hit replaces the
      // last.
      if (g && g->enabled() && g->raycastTarget && g->HitTest(local, f)) out = {g, f};
    }
    return true;
  };
  Walk(object(), RootFrame(), input, visit);
  return out.graphic != nullptr;
}

// Returns false once the climb runs out of parents without meeting this canvas, or meets an object
// that is not shown. `out` is written only on success.
bool Canvas::FrameOf(const Object& target, Frame& out) const {
  // From the canvas down to the target, each frame made from its parent's
  // (by recursion up the hierarchy, so that asking allocates nothing).
  if (&target == &object()) {
    out = RootFrame();
    return true;
  }
  const Object* parent = target.parent();
  if (!parent || !Shown(target)) return false;
  Frame above;
  if (!FrameOf(*parent, above)) return false;
  out = ChildFrame(ForChildren(*parent, above), target, runtime().input());
  return true;
}

void Canvas::Draw(DrawList& list) {
  Painter& painter = painter_;
  painter.Reset(list, sortingLayer, orderInLayer);
  auto visit = [&](const Object& o, const Frame& f) {
    if (f.alpha <= 0.0f) return false;  // nothing below can show either
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->enabled()) continue;
      g->Paint(painter, f);
      painter.Flush();
    }
    return true;
  };
  Walk(object(), RootFrame(), runtime().input(), visit);
}

void Canvas::OnEnable() { EventRouter::Of(runtime()).AddCanvas(*this); }
void Canvas::OnDisable() {
  if (EventRouter* router = runtime().Service<EventRouter>()) router->RemoveCanvas(*this);
}
void Canvas::FixedUpdate() { EventRouter::Of(runtime()).RouteOnce(); }

}  // namespace engine::ui
