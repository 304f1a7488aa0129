#pragma once
// The layout check of the screens made for phones: every part of a screen
// lies inside the safe area and no two parts cover each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

/// A phone screen: its size in pixels and the notch cut from its left and right.
struct PhoneScreen {
  int width, height;
  float notch;
  std::string Name() const {
    return std::to_string(width) + "x" + std::to_string(height) + " notch " +
           std::to_string(static_cast<int>(notch));
  }
};

/// The phones the game is made for: 16:9 to 21:9, with and without a notch.
inline std::vector<PhoneScreen> Phones() {
  return {{1920, 1080, 0}, {2340, 1080, 0}, {2520, 1080, 0}, {2520, 1080, 110}};
}

inline bool Overlap(const engine::ui::RectF& a, const engine::ui::RectF& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Expects each of `parts` (all on `canvas`) inside the safe area of `screen` and apart from the others.
inline void ExpectInsideSafeAreaApart(const engine::ui::Canvas& canvas, const PhoneScreen& screen,
                                      const std::vector<engine::Object*>& parts, const std::string& what) {
  const float scale = canvas.scaleFactor();
  const engine::ui::RectF safe{{screen.notch / scale, 0},
                               {canvas.size().x - screen.notch / scale, canvas.size().y}};
  const std::string at = what + " at " + screen.Name();
  std::vector<engine::ui::RectF> boxes;
  for (engine::Object* o : parts) {
    engine::ui::RectF box = engine::ui::RectOf(*o).CanvasBounds();
    EXPECT_GE(box.min.x, safe.min.x) << o->name() << " " << at;
    EXPECT_LE(box.max.x, safe.max.x) << o->name() << " " << at;
    EXPECT_GE(box.min.y, safe.min.y) << o->name() << " " << at;
    EXPECT_LE(box.max.y, safe.max.y) << o->name() << " " << at;
    boxes.push_back(box);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
          << parts[i]->name() << " and " << parts[j]->name() << " " << at;
}

}  // namespace testing_support
