#include "engine/ui/SafeArea.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeArea::Apply() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Device& device = runtime().device();
  float w = static_cast<float>(device.screenWidth()), h = static_cast<float>(device.screenHeight());
  if (w <= 0 || h <= 0) return;
  ScreenRect area = device.safeArea();
  // Screen pixels run down from the top; anchors run up from the bottom.
  rect->anchorMin = {Clamp01(area.x / w), Clamp01((h - (area.y + area.h)) / h)};
  rect->anchorMax = {Clamp01((area.x + area.w) / w), Clamp01((h - area.y) / h)};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace engine::ui
