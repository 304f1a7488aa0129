/*
 * Looks things up in loaded skeleton data and turns vector shapes into draw calls or recorded
 * triangles. The lookups are linear scans that give -1 or null when nothing matches. DrawShapes
 * serves both live drawing and Tessellate, so a recorded attachment goes through the same shape
 * code as one drawn shape by shape.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/render/ShapeGroup.h"

namespace engine {

namespace {

// Draws the inside first and the outline after it, so the outline lies on top. A gradient takes
// precedence over a flat fill if both flags are set.
void DrawShape(DrawList& list, const Shape& s, const DrawPlacement& at) {
  switch (s.kind) {
    case Shape::Kind::Polygon:
      if (s.gradient)
        list.PolygonGradient(s.points, s.bottom, s.top, at);
      else if (s.filled)
        list.Polygon(s.points, s.fill, at);
      if (s.outlined) list.Outline(s.points, s.outlineWidth, s.outlineColor, at);
      break;
    case Shape::Kind::Circle:
      if (s.gradient)
        list.PolygonGradient(s.gradientPoints, s.bottom, s.top, at);
      else if (s.filled)
        list.Circle(s.center, s.radius, s.fill, at);
      if (s.outlined) list.Ring(s.center, s.radius, s.outlineWidth, s.outlineColor, at);
      break;
    case Shape::Kind::Rect:
      // Rounded boxes and circles take their gradient through `gradientPoints`, and boxes their
      // outline through `outlinePoints`. Shapes built in code must fill these lists themselves, as
      // nothing is computed here.
      if (s.gradient) {
        if (s.cornerRadius > 0)
          list.PolygonGradient(s.gradientPoints, s.bottom, s.top, at);
        else
          list.RectGradient(s.min, s.size, s.bottom, s.top, at);
      } else if (s.filled) {
        if (s.cornerRadius > 0)
          list.RoundedRect(s.min, s.size, s.cornerRadius, s.fill, at);
        else
          list.Rect(s.min, s.size, s.fill, at);
      }
      if (s.outlined) list.Outline(s.outlinePoints, s.outlineWidth, s.outlineColor, at);
      break;
    case Shape::Kind::Line:
      // Two points make a single segment; any other count goes out as an outline left open, so the
      // last point is not joined to the first.
      if (s.points.size() == 2)
        list.Line(s.points[0], s.points[1], s.lineWidth, s.fill, at);
      else
        list.Outline(s.points, s.lineWidth, s.fill, at, /*closed=*/false);
      break;
  }
}

// Gives the address of the first match inside the container. The loop variable must stay a
// reference: the address of a copy would dangle after the return.
template <class Container>
auto FindNamed(const Container& items, std::string_view name) -> decltype(&*items.begin()) {
  for (const auto& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

}  // namespace

// A slot index outside the table, -1 included, gives null, so the result of a failed FindSlot can
// be passed straight in.
const Attachment* Skin::Find(int slot, int nameId) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  for (const auto& [id, attachment] : slots[slot])
    if (id == nameId) return attachment;
  return nullptr;
}

int SkeletonData::FindBone(std::string_view boneName) const {
  const BoneData* b = FindNamed(bones, boneName);
  return b ? b->index : -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
  const SlotData* s = FindNamed(slots, slotName);
  return s ? s->index : -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const { return FindNamed(skins, skinName); }

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  return FindNamed(animations, animationName);
}

const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
  return FindNamed(events, eventName);
}

int SkeletonData::FindAttachmentName(std::string_view attachmentName) const {
  for (std::size_t i = 0; i < attachmentNames.size(); ++i)
    if (attachmentNames[i] == attachmentName) return static_cast<int>(i);
  return -1;
}

const Attachment* SkeletonData::FindPicture(std::string_view pictureName) const {
  for (const auto& [n, picture] : pictures)
    if (n == pictureName) return picture;
  return nullptr;
}

// Pairs have a direction: a time set for "walk" to "run" does not apply to "run" to "walk", which
// gets `defaultMix`. If a pair is listed twice, the first entry counts.
float SkeletonData::MixDuration(const Animation* from, const Animation* to) const {
  for (const MixData& m : mixes)
    if (m.from == from && m.to == to) return m.duration;
  return defaultMix;
}

std::shared_ptr<const Attachment> SharePicture(const std::shared_ptr<const SkeletonData>& data,
                                               std::string_view name) {
  if (!data) return nullptr;
  const Attachment* picture = data->FindPicture(name);
  if (!picture) return nullptr;
  // The aliasing constructor: the pointer leads to the picture but shares ownership of the whole
  // SkeletonData, whose deque holds the picture.
  return std::shared_ptr<const Attachment>(data, picture);
}

void DrawShapes(DrawList& list, const std::vector<Shape>& shapes, const DrawPlacement& at) {
  for (const Shape& s : shapes) DrawShape(list, s, at);
}

void Tessellate(Attachment& attachment) {
  const std::vector<Shape>& shapes = attachment.shapes;
  attachment.group = std::make_shared<const ShapeGroup>(
      ShapeGroup::Record([&](DrawList& list, const DrawPlacement& at) { DrawShapes(list, shapes, at); }));
}

// All four corners are needed, because a turn can make any of them the outermost. The box (0,
// 0)..(2, 1) turned by 90 degrees counter-clockwise becomes (-1, 0)..(0, 2).
void PlaceBox(const Affine2& m, Vec2& min, Vec2& max) {
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  Vec2 lo = m.Apply(min), hi = lo;
  for (Vec2 c : corners) {
    Vec2 p = m.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  min = lo;
  max = hi;
}

std::shared_ptr<const Attachment> MakePicture(std::string name, ShapeGroup shapes, const Affine2& local) {
  auto picture = std::make_shared<Attachment>();
  picture->name = std::move(name);
  picture->local = local;
  // The bounds are read before `shapes` is moved into the group below, then turned into bone space
  // like those of loaded attachments.
  picture->boundsMin = shapes.bounds().min;
  picture->boundsMax = shapes.bounds().max;
  PlaceBox(local, picture->boundsMin, picture->boundsMax);
  picture->group = std::make_shared<const ShapeGroup>(std::move(shapes));
  return picture;
}

}  // namespace engine
