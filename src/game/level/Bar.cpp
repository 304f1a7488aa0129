/*
 * Turns a health value into the fill of one segment. TakeBar and HealBar choose the window for a
 * falling or rising value, and TakeHealth does the arithmetic for both.
 */
#include "game/level/Bar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// Health one segment spans when losing health (and when healing segments 3 on).
constexpr float kSegmentWidth = 10;
// The first two segments fill over twice that when healing.
constexpr float kFirstSegmentsHealWidth = 20;
}  // namespace

void Bar::Awake() {
  if (!imgParent) imgParent = GetComponent<engine::ui::Image>();
}

void Bar::EnableBar() {
  if (imgParent) imgParent->SetEnabled(true);
  if (imgChild) imgChild->SetEnabled(true);
}

void Bar::DisableBar() {
  if (imgParent) imgParent->SetEnabled(false);
  if (imgChild) imgChild->SetEnabled(false);
}

void Bar::CheckBar(float total) { total >= Health ? EnableBar() : DisableBar(); }

void Bar::TakeBar(float h) {
  // For Health 30, h = 15 empties the segment and h = 24 fills it to (24 - 20) / 10 = 0.4. At h =
  // 30 or more the fill is left as it is.
  if (Health > h + kSegmentWidth) {
    if (imgChild) imgChild->fillAmount = 0;
  } else if (h >= Health - kSegmentWidth && h < Health) {
    TakeHealth(h, kSegmentWidth);
  }
}

void Bar::TakeHealth(float h, float w) {
  if (imgChild) imgChild->fillAmount = (h - (Health - w)) / w;
}

void Bar::HealBar(float h) {
  if (h >= Health) {
    if (imgChild) imgChild->fillAmount = 1;
  } else if (Index == 1 || Index == 2) {
    // For segment 2 with Health 20, healing to 15 gives 15 / 20 = 0.75, where TakeBar would give
    // 0.5. Health at or below the window leaves the fill unchanged.
    if (h > Health - kFirstSegmentsHealWidth) TakeHealth(h, kFirstSegmentsHealWidth);
  } else if (h >= Health - kSegmentWidth) {
    TakeHealth(h, kSegmentWidth);
  }
}

float Bar::fill() const { return imgChild ? imgChild->fillAmount : 0; }

}  // namespace game
