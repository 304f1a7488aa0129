/*
 * Works out element rectangles and matrices from anchors, pivot and size. The rectangle and matrix
 * queries store nothing: through LocateElement they gather the object's ancestors up to the
 * nearest canvas, then lay the chain out again from the canvas down, so a changed anchor counts
 * from the next query on. ElementMatrix and ElementRect supply each step of that walk, and both
 * read the layout through LayoutOf, which also covers objects without a RectTransform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

Vec2 Blend(Vec2 a, Vec2 b, Vec2 t) { return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)}; }

constexpr RectLayout kFillParent = RectLayout::Fill();

const RectLayout& LayoutOf(const Object& object) {
  const RectTransform* r = object.GetComponent<RectTransform>();
  // The cast gives both branches one type, so the result refers to the component or the constant,
  // not to a temporary copy.
  return r ? static_cast<const RectLayout&>(*r) : kFillParent;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition(); }
void RectTransform::SetAnchoredPosition(Vec2 position) { transform().SetLocalPosition(position); }

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  sizeDelta = size;
  SetAnchoredPosition(position);
  return *this;
}

RectTransform& RectTransform::Stretch(Vec2 min, Vec2 max, float inset) {
  anchorMin = min;
  anchorMax = max;
  // The inset comes off both sides, so 10 units give a sizeDelta of -20.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  // With the pivot at the centre, a symmetric inset needs no offset.
  pivot = {0.5f, 0.5f};
  SetAnchoredPosition({0, 0});
  return *this;
}

RectF RectLayout::RectIn(Vec2 parentSize) const {
  // In a 400 by 300 parent, anchors 0..1 with a sizeDelta of -20 give 380 by 280; a centred pivot
  // then puts min at (-190, -140).
  Vec2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
  return RectF::FromSize(min, size);
}

RectF ElementRect(const Object& object, Vec2 parentSize) { return LayoutOf(object).RectIn(parentSize); }

Affine2 ElementMatrix(const Object& object, const RectF& parentRect) {
  const RectLayout& layout = LayoutOf(object);
  Vec2 reference = parentRect.At(Blend(layout.anchorMin, layout.anchorMax, layout.pivot));
  const Transform& t = object.transform();
  return Affine2::Compose(reference + t.localPosition(), t.localRotation(), t.localScale());
}

bool LocateElement(const Object& object, ElementPlacement& out) {
  // The chain from the element up to (not including) its canvas object.
  std::vector<const Object*> chain;
  const Object* o = &object;
  Canvas* canvas = nullptr;
  for (; o; o = o->parent()) {
    canvas = o->GetComponent<Canvas>();
    if (canvas) break;
    chain.push_back(o);
  }
  if (!canvas) return false;
  out.canvas = canvas;
  out.rect = canvas->rect();
  out.toCanvas = Affine2{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The matrix needs the parent's rectangle, which out.rect holds only until the next line
    // replaces it with this element's own.
    out.toCanvas = out.toCanvas * ElementMatrix(**it, out.rect);
    out.rect = ElementRect(**it, out.rect.size());
  }
  return true;
}

RectF RectTransform::rect() const {
  ElementPlacement p;
  if (LocateElement(object(), p)) return p.rect;
  // Without a canvas the parent counts as zero-sized, so sizeDelta alone gives the size.
  return RectIn({0, 0});
}

Canvas* RectTransform::canvas() const { return object().GetComponentInParent<Canvas>(); }

Affine2 RectTransform::LocalToCanvas() const {
  ElementPlacement p;
  return LocateElement(object(), p) ? p.toCanvas : Affine2{};
}

RectF RectTransform::CanvasBounds() const {
  ElementPlacement p;
  if (!LocateElement(object(), p)) return {};
  Vec2 corners[4] = {p.rect.min, {p.rect.max.x, p.rect.min.y}, p.rect.max, {p.rect.min.x, p.rect.max.y}};
  // Starts from a real corner, because starting from zeros would stretch the bounds to take in the
  // canvas origin.
  RectF bounds{p.toCanvas.Apply(corners[0]), p.toCanvas.Apply(corners[0])};
  for (Vec2 c : corners) {
    Vec2 q = p.toCanvas.Apply(c);
    bounds.min = {std::min(bounds.min.x, q.x), std::min(bounds.min.y, q.y)};
    bounds.max = {std::max(bounds.max.x, q.x), std::max(bounds.max.y, q.y)};
  }
  return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPixels) const {
  ElementPlacement p;
  if (!LocateElement(object(), p)) return {};
  return p.toCanvas.Inverse().Apply(p.canvas->ScreenToCanvas(screenPixels));
}

}  // namespace engine::ui
