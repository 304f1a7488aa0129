#pragma once
/// \file UiTypes.h
/// Small value types of the UI: axis-aligned rectangles and listener lists.
///
/// UI coordinates are canvas units with y pointing up and the origin at the
/// canvas' lower-left corner, so positions, rotations (counter-clockwise) and
/// anchors read the same way as in the world. The canvas maps them to screen
/// pixels (origin top-left, y down) when drawing and when reading touches.

#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Math.h"

namespace engine::ui {

/// An axis-aligned rectangle from `min` (lower-left) to `max` (upper-right).
struct RectF {
  Vec2 min;
  Vec2 max;

  static constexpr RectF FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  /// The point at normalised coordinates `t` (0,0 lower-left; 1,1 upper-right).
  constexpr Vec2 At(Vec2 t) const { return {min.x + width() * t.x, min.y + height() * t.y}; }
  /// Normalised coordinates of `p` inside the rectangle (0..1 when inside).
  Vec2 Normalize(Vec2 p) const {
    return {width() != 0 ? (p.x - min.x) / width() : 0.0f, height() != 0 ? (p.y - min.y) / height() : 0.0f};
  }
  /// Inclusive on every edge.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const RectF& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  /// The overlap of two rectangles (empty, with max < min, when they do not meet).
  constexpr RectF Intersect(const RectF& o) const {
    return {{min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y},
            {max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y}};
  }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool operator==(const RectF&) const = default;
};

/// The component-wise product of two colours (a tint applied to a colour).
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// A list of listeners, as control events (click, value changed, stick moved)
/// are. Listeners run in the order they were added, on the game thread. A
/// listener may add or remove listeners while the event runs: a removed one
/// is not called again, an added one runs from the next Invoke.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  /// Adds a listener and returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    for (auto& entry : listeners_)
      if (entry.id == id) entry.run = nullptr;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : listeners_) entry.run = nullptr;
    Compact();
  }
  bool empty() const {
    for (const auto& entry : listeners_)
      if (entry.run) return false;
    return true;
  }
  /// Runs every listener present when the call began (no copies: nothing is
  /// allocated, so controls may report every tick).
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (listeners_[i].run) listeners_[i].run(args...);
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Listener run;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.run; });
  }
  std::deque<Entry> listeners_;  ///< a deque: a listener added while one runs moves nothing
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine::ui
