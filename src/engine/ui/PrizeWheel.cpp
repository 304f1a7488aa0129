/*
 * Draws a wheel of weighted segments and turns it to a segment chosen before the turn starts. Spin
 * picks the winner and hands it to SpinTo, which fixes the start and end angles; Update then eases
 * between them, reports each boundary that passes the pointer and raises onSpinEnded. angle_ joins
 * both halves: it grows counter-clockwise, and index times SegmentDegrees brings a segment's
 * middle to the top. Paint derives every position from it apart from the rim, the hub and the
 * pointer, which stand still.
 */
#include "engine/ui/PrizeWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Random.h"

namespace engine::ui {

namespace {

// Radii as shares of the wheel's radius.
constexpr float kFace = 0.9f;  // the segments; the rim band lies outside
constexpr float kPegs = 0.95f;
constexpr float kPegSize = 0.035f;
constexpr float kHub = 0.14f;
constexpr float kLabelAt = 0.42f;
constexpr float kIconAt = 0.68f;
// The pointer stands on the rim at the top; the wheel leaves room for it.
constexpr float kPointerTip = 0.8f;
constexpr float kPointerBase = 1.05f;
constexpr float kPointerHalfWidth = 0.11f;
constexpr float kRoom = 1.06f;
// Most degrees of arc one drawn piece of a segment spans (pieces stay convex).
constexpr float kPieceDegrees = 90.0f;
constexpr float kArcStepDegrees = 6.0f;

float Mod360(float degrees) {
  float m = std::fmod(degrees, 360.0f);
  return m < 0 ? m + 360.0f : m;
}

Vec2 Polar(Vec2 centre, float radius, float degrees) {
  const float r = degrees * kDegToRad;
  return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

float EaseOutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

// The wheel's centre and radius inside `rect`.
void Disc(const RectF& rect, Vec2& centre, float& radius) {
  // Dividing by kRoom leaves space above the rim: a 212 by 300 rectangle gives a radius of 100.
  radius = std::min(rect.width(), rect.height()) * 0.5f / kRoom;
  centre = rect.center();
}

// `shape` moved into the local box `box` of an image whose rectangle is `rect`.
Shape Into(const Shape& shape, const RectF& rect, const RectF& box) {
  // Shape boxes are normalised to the whole image, so the target box is normalised first and the
  // shape's box laid inside it. Corner radius and outline width stay in local units and do not
  // scale.
  const RectF n{rect.Normalize(box.min), rect.Normalize(box.max)};
  Shape placed = shape;
  placed.box = {n.At(shape.box.min), n.At(shape.box.max)};
  return placed;
}

RectF Square(Vec2 centre, float half) {
  return {{centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}};
}

}  // namespace

float PrizeWheel::SegmentDegrees() const {
  return segments.empty() ? 360.0f : 360.0f / static_cast<float>(segments.size());
}

float PrizeWheel::RestAngle(int index) const { return Mod360(static_cast<float>(index) * SegmentDegrees()); }

// Counts segment boundaries without wrapping, so Update can tell how many were crossed. The half
// segment puts the change midway between two rests: with 8 segments, 20 degrees gives step 0, 23
// gives 1 and -30 gives -1.
long PrizeWheel::SegmentStep(float angle) const {
  const float s = SegmentDegrees();
  return static_cast<long>(std::floor((angle + s * 0.5f) / s));
}

int PrizeWheel::SegmentUnderPointer() const {
  if (segments.empty()) return -1;
  const long n = static_cast<long>(segments.size());
  // C++ remainders can be negative: step -1 of 8 leaves -1, and adding 8 makes it segment 7.
  return static_cast<int>(((SegmentStep(angle_) % n) + n) % n);
}

// Walks the running sum of the weights until it passes r. With weights 1 and 3 an r of 2.5 skips
// the first (sum 1) and picks the second (sum 4). Segments without a positive weight cannot win,
// and -1 means none has one.
int PrizeWheel::DrawSegment(Random& random) const {
  double total = 0;
  for (const WheelSegment& s : segments)
    if (s.weight > 0) total += s.weight;
  if (total <= 0) return -1;
  // 24 random bits give a value in [0, 1): the last segment is never overshot.
  const double r = static_cast<double>(random.NextU32() >> 8) / 16777216.0 * total;
  double sum = 0;
  int last = -1;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].weight <= 0) continue;
    sum += segments[i].weight;
    last = static_cast<int>(i);
    if (r < sum) return last;
  }
  return last;
}

int PrizeWheel::Spin(Random& random) {
  if (spinning_) return -1;
  const int index = DrawSegment(random);
  if (index < 0) return -1;
  SpinTo(index, random.Range(-1.0f, 1.0f));
  return index;
}

bool PrizeWheel::SpinTo(int index, float landingShare) {
  if (spinning_ || index < 0 || index >= static_cast<int>(segments.size())) return false;
  // A segment ends half its width from its middle, so a limit of 0.45 keeps the landing inside: at
  // 45 degrees each, 20.25 of 22.5.
  const float spread = std::clamp(landingSpread, 0.0f, 0.45f) * std::clamp(landingShare, -1.0f, 1.0f);
  const float rest = RestAngle(index) + spread * SegmentDegrees();
  angle_ = Mod360(angle_);
  // From 10 to a rest of 90 with 4 full turns, the fall is 1440 + 280, so the end is -1710, which
  // wraps to 90.
  startAngle_ = angle_;
  // Clockwise: the turn falls by the full turns and the way round to the rest.
  endAngle_ =
      startAngle_ - (360.0f * static_cast<float>(std::max(fullTurns, 0)) + Mod360(startAngle_ - rest));
  elapsed_ = 0;
  target_ = index;
  winner_ = -1;
  spinning_ = true;
  return true;
}

void PrizeWheel::Update() {
  if (!spinning_) return;
  elapsed_ += unscaledTime ? time().unscaledDeltaTime() : time().deltaTime();
  // A spinSeconds of 0 or less lands on the first update.
  const float t = spinSeconds > 0 ? std::min(elapsed_ / spinSeconds, 1.0f) : 1.0f;
  const long before = SegmentStep(angle_);
  angle_ = startAngle_ + (endAngle_ - startAngle_) * EaseOutCubic(t);
  const long after = SegmentStep(angle_);
  // Each boundary crossed this tick is one tick of the pointer.
  const long n = static_cast<long>(segments.size());
  // Going clockwise the step falls, so from 1 to -2 with 8 segments this reports 0, 7 and 6.
  for (long step = before - 1; step >= after; --step)
    onPointerTick.Invoke(static_cast<int>(((step % n) + n) % n));
  if (t < 1.0f) return;
  // State is settled before the event, so a listener can start the next spin from it.
  spinning_ = false;
  angle_ = Mod360(endAngle_);
  winner_ = target_;
  onSpinEnded.Invoke(winner_);
}

// ---- drawing ----

void PrizeWheel::PaintIcon(Painter& painter, const Picture& icon, const RectF& box, Color tint) {
  if (icon.plain()) return;
  const RectF& rect = painter.frame().rect;
  if (icon.textureId != 0) painter.AddTexture(icon.textureId, box, tint);
  for (const Shape& shape : icon.shapes) painter.AddShape(Into(shape, rect, box), tint);
}

void PrizeWheel::PaintSegment(Painter& painter, Vec2 centre, float radius, int index) {
  const WheelSegment& segment = segments[static_cast<std::size_t>(index)];
  const float s = SegmentDegrees();
  // At angle 0 segment 0 is at the top and the rest follow clockwise: of 8, index 2 lies at 0
  // degrees, to the right.
  const float mid = 90.0f - static_cast<float>(index) * s + angle_;
  Color fill = Multiply(segment.fill, color);
  if (index == winner_) fill = Color::Lerp(fill, Multiply(highlightColor, color), 0.55f);
  const Color inner = Color::Lerp(fill, Color{0, 0, 0, fill.a}, 0.25f);
  const float face = radius * kFace;
  // AddConvex asks for a colour per corner: the centre gets the darker inner colour and the arc
  // the fill.
  auto shade = [&](Vec2 p) {
    const float d = std::sqrt((p - centre).LengthSquared()) / face;
    return Color::Lerp(inner, fill, Clamp01(d));
  };
  // The small subtraction stops rounding from cutting a 90 degree segment in two; a single segment
  // of 360 becomes 4 pieces.
  const int pieces = static_cast<int>(std::ceil(s / kPieceDegrees - 1e-4f));
  const float pieceDegrees = s / static_cast<float>(pieces);
  const int arcSteps = std::max(2, static_cast<int>(std::ceil(pieceDegrees / kArcStepDegrees)));
  for (int p = 0; p < pieces; ++p) {
    const float from = mid - s * 0.5f + pieceDegrees * static_cast<float>(p);
    points_.clear();
    points_.push_back(centre);
    for (int k = 0; k <= arcSteps; ++k)
      points_.push_back(
          Polar(centre, face, from + pieceDegrees * static_cast<float>(k) / static_cast<float>(arcSteps)));
    painter.AddConvex(points_, shade);
  }
}

void PrizeWheel::Paint(Painter& painter, const Frame& frame) {
  if (color.a <= 0.0f) return;
  painter.Begin(frame);
  const RectF& rect = frame.rect;
  Vec2 centre;
  float radius = 0;
  Disc(rect, centre, radius);
  if (radius <= 0) return;
  const float s = SegmentDegrees();
  const int n = static_cast<int>(segments.size());

  painter.AddShape(Into(Shape::Oval(rimColor), rect, Square(centre, radius)), color);
  for (int i = 0; i < n; ++i) PaintSegment(painter, centre, radius, i);

  // The winner's band on the rim, then the lines between the segments.
  if (winner_ >= 0 && winner_ < n) {
    const float mid = 90.0f - static_cast<float>(winner_) * s + angle_;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::min(s, kPieceDegrees) / kArcStepDegrees)));
    const float span = std::min(s, kPieceDegrees);
    for (int k = 0; k < steps; ++k) {
      const float a = mid - span * 0.5f + span * static_cast<float>(k) / static_cast<float>(steps);
      const float b = mid - span * 0.5f + span * static_cast<float>(k + 1) / static_cast<float>(steps);
      points_ = {Polar(centre, radius * kFace, a), Polar(centre, radius * kFace, b), Polar(centre, radius, b),
                 Polar(centre, radius, a)};
      const Color glow = Multiply(highlightColor, color);
      painter.AddConvex(points_, [glow](Vec2) { return glow; });
    }
  }
  if (n > 1) {
    const Color line = Multiply(separatorColor, color);
    const float half = std::max(radius * 0.008f, 1.0f);
    for (int i = 0; i < n; ++i) {
      const float a = 90.0f - (static_cast<float>(i) + 0.5f) * s + angle_;
      const Vec2 dir = Polar({0, 0}, 1, a);
      const Vec2 side{-dir.y * half, dir.x * half};
      const Vec2 out = centre + dir * (radius * kFace);
      points_ = {centre - side, centre + side, out + side, out - side};
      painter.AddConvex(points_, [line](Vec2) { return line; });
    }
  }

  // Icons and labels stay upright, wherever their segment has turned to.
  for (int i = 0; i < n; ++i) {
    const WheelSegment& segment = segments[static_cast<std::size_t>(i)];
    const float mid = 90.0f - static_cast<float>(i) * s + angle_;
    PaintIcon(painter, segment.icon, Square(Polar(centre, radius * kIconAt, mid), radius * iconSize * 0.5f),
              color);
  }
  // A second pass puts the labels over all icons, a neighbour's included.
  for (int i = 0; i < n; ++i) {
    const WheelSegment& segment = segments[static_cast<std::size_t>(i)];
    if (segment.label.empty()) continue;
    const float mid = 90.0f - static_cast<float>(i) * s + angle_;
    const float size = radius * labelSize;
    const Vec2 at = Polar(centre, radius * kLabelAt, mid);
    painter.AddText(segment.label, {at.x, at.y - size * 0.3f}, size, Multiply(labelColor, color),
                    TextAlign::Center, Multiply(labelOutline, color), size * 0.08f);
  }

  for (int i = 0; i < n; ++i) {
    // Pegs stand on the boundaries, so one passes the top just as SegmentStep changes.
    const float a = 90.0f - (static_cast<float>(i) + 0.5f) * s + angle_;
    painter.AddShape(
        Into(Shape::Oval(pegColor), rect, Square(Polar(centre, radius * kPegs, a), radius * kPegSize)),
        color);
  }
  // Drawn after the separators to cover the point where they meet.
  painter.AddShape(
      Into(Shape::Oval(hubColor).Outlined(rimColor, radius * 0.025f), rect, Square(centre, radius * kHub)),
      color);

  const Vec2 tip{centre.x, centre.y + radius * kPointerTip};
  const Vec2 left{centre.x - radius * kPointerHalfWidth, centre.y + radius * kPointerBase};
  const Vec2 right{centre.x + radius * kPointerHalfWidth, centre.y + radius * kPointerBase};
  const Color edge = Multiply(rimColor, color);
  const Color body = Multiply(pointerColor, color);
  const float grow = radius * 0.025f;
  // The rim-coloured triangle goes first and reaches further out, so the body drawn over it leaves
  // an edge. At radius 100 the upper corners move out by 2.5 and the tip drops by 4.
  points_ = {{tip.x, tip.y - grow * 1.6f}, {right.x + grow, right.y + grow}, {left.x - grow, left.y + grow}};
  painter.AddConvex(points_, [edge](Vec2) { return edge; });
  points_ = {tip, right, left};
  painter.AddConvex(points_, [body](Vec2) { return body; });
}

// Only the disc takes touches: the pointer's base at 1.05 and the rectangle's corners lie outside.
bool PrizeWheel::HitTest(Vec2 p, const Frame& frame) const {
  Vec2 centre;
  float radius = 0;
  Disc(frame.rect, centre, radius);
  return (p - centre).LengthSquared() <= radius * radius;
}

}  // namespace engine::ui
