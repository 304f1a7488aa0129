#pragma once
/// \file PrizeWheel.h
/// A prize wheel: a disc of segments, each drawn with its colour, label and
/// icon, under a fixed pointer at the top. A spin draws the winning segment
/// from a random source the caller passes in (each segment's chance is its
/// weight over the sum of the weights), then turns the wheel clockwise for a
/// few full turns and eases out so that the pointer comes to rest inside the
/// drawn segment. Every segment that passes under the pointer reports a tick
/// (a hook for a click sound), the end of the spin reports the segment won,
/// and the winner stays highlighted until the next spin or ClearHighlight.
///
/// One spin at a time: a spin asked for while one runs is refused. The wheel
/// turns in the engine's ticks, on game time or (with `unscaledTime`) on real
/// time. Segment 0 starts under the pointer; the others follow clockwise.
/// The wheel answers touches only on its disc; it is not a control itself, so
/// buttons beside it start the spins.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Random;
}

namespace engine::ui {

/// One segment of the wheel.
struct WheelSegment {
  /// Drawn upright in the segment, towards the hub (may be empty).
  std::string label;
  /// Drawn upright in the segment, towards the rim (may be plain: none).
  Picture icon;
  Color fill{1, 1, 1, 1};
  /// Chance of being drawn relative to the others; 0 or less: never drawn.
  float weight = 1;
};

class PrizeWheel : public Graphic {
 public:
  std::vector<WheelSegment> segments;

  // ---- the spin ----
  /// Seconds from the start of a spin to its rest.
  float spinSeconds = 4.0f;
  /// Full turns before the wheel settles on the drawn segment.
  int fullTurns = 4;
  /// Share of a segment's width on each side of its centre where the pointer
  /// may come to rest (0: always dead centre; at most 0.45, clear of the pegs).
  float landingSpread = 0.3f;
  /// Turn on real time (runs while the time scale is 0).
  bool unscaledTime = false;

  // ---- looks ----
  Color rimColor{0.18f, 0.12f, 0.08f, 1};
  Color pegColor{1.0f, 0.86f, 0.35f, 1};
  Color separatorColor{1, 1, 1, 0.55f};
  Color hubColor{1.0f, 0.8f, 0.25f, 1};
  Color pointerColor{0.9f, 0.15f, 0.15f, 1};
  Color highlightColor{1.0f, 0.95f, 0.55f, 1};
  Color labelColor{1, 1, 1, 1};
  Color labelOutline{0, 0, 0, 0.8f};
  /// Label size as a share of the wheel's radius.
  float labelSize = 0.12f;
  /// Icon size (its square's side) as a share of the radius.
  float iconSize = 0.3f;

  /// A segment passed under the pointer during a spin (its index).
  UiEvent<int> onPointerTick;
  /// A spin came to rest on the segment it drew (its index).
  UiEvent<int> onSpinEnded;

  /// The index of a segment drawn by weight from `random`; -1 when no
  /// segment has a weight above 0.
  int DrawSegment(Random& random) const;
  /// Draws a segment from `random` and spins onto it. Returns the drawn
  /// index, or -1 (nothing happens) while a spin runs or when nothing can
  /// be drawn.
  int Spin(Random& random);
  /// Spins onto segment `index`, the pointer resting `landingShare` (-1..1,
  /// times `landingSpread`) off the segment's centre. False (nothing
  /// happens) while a spin runs or for an index out of range.
  bool SpinTo(int index, float landingShare = 0);

  bool isSpinning() const { return spinning_; }
  /// The segment the last spin won (highlighted), or -1.
  int winner() const { return winner_; }
  /// The segment the current spin is heading for (while spinning), or -1.
  int target() const { return spinning_ ? target_ : -1; }
  /// Removes the winner's highlight.
  void ClearHighlight() { winner_ = -1; }
  /// The wheel's turn in degrees (counter-clockwise; a spin makes it fall).
  float angle() const { return angle_; }
  /// The segment under the pointer now (-1 without segments).
  int SegmentUnderPointer() const;
  /// The turn (0..360) at which the pointer rests on the centre of segment `index`.
  float RestAngle(int index) const;

  void Update() override;
  void Paint(Painter& painter, const Frame& frame) override;
  bool HitTest(Vec2 p, const Frame& frame) const override;

 private:
  float SegmentDegrees() const;
  /// Index of the segment boundary just counter-clockwise of the pointer.
  long SegmentStep(float angle) const;
  void PaintSegment(Painter& painter, Vec2 centre, float radius, int index);
  void PaintIcon(Painter& painter, const Picture& icon, const RectF& box, Color tint);

  float angle_ = 0;
  float startAngle_ = 0;
  float endAngle_ = 0;
  float elapsed_ = 0;
  int target_ = -1;
  int winner_ = -1;
  bool spinning_ = false;
  std::vector<Vec2> points_;
};

}  // namespace engine::ui
