/*
 * Builds the segmented health bar and keeps its fill and colour in step with the character's
 * health. Make creates the segments, and SetBar then takes the full health and works out how many
 * of them are in use. TakeHealthBar and HealBar pass the new health to those segments through
 * Follow, which does nothing until SetBar has found at least one.
 */
#include "game/level/HealthBarManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/level/Bar.h"

namespace game {

namespace {
// Shares of the whole health above which the bar is blue, and yellow.
constexpr float kBlueAbove = 0.6f;
constexpr float kYellowAbove = 0.3f;
// Health each segment spans.
constexpr float kSegmentHealth = 10;

engine::ui::Picture FillPicture(engine::Color c) {
  using engine::ui::Shape;
  return engine::ui::Picture::Of(
      {Shape::Rounded(Palette::Shade(c, -0.22f), 4).Gradient(Palette::Shade(c, 0.25f)),
       Shape::Box(Palette::highlight, {{0.1f, 0.62f}, {0.9f, 0.8f}})});
}
}  // namespace

void HealthBarManager::OnDestroy() {
  // Another bar may have become current since, so the pointer is cleared only if it still refers
  // to this one.
  if (current == this) current = nullptr;
}

void HealthBarManager::SetBar(float total) {
  totalHealth = total;
  maxIndex = 0;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (!bars[i]) continue;
    bars[i]->CheckBar(total);
    // Ends one past the last segment whose Health is reached: a total of 45 reaches 10, 20, 30 and
    // 40, giving 4. This relies on bars being in increasing order of Health.
    if (total >= bars[i]->Health) maxIndex = static_cast<int>(i) + 1;
  }
}

template <class Step>
void HealthBarManager::Follow(float health, Step step) {
  if (maxIndex <= 0) return;
  for (int i = 0; i < maxIndex && i < static_cast<int>(bars.size()); ++i) {
    Bar* bar = bars[static_cast<std::size_t>(i)];
    if (!bar) continue;
    step(*bar);
    // The colour follows the share of the whole, not the segment's own fill, so all segments
    // match: 50 of 100 is 0.5, yellow. A total of zero gives share 0, red, instead of a division
    // by zero.
    if (bar->imgChild) CheckColor(*bar->imgChild, totalHealth > 0 ? health / totalHealth : 0);
  }
}

void HealthBarManager::TakeHealthBar(float health) {
  Follow(health, [health](Bar& bar) { bar.TakeBar(health); });
}

void HealthBarManager::HealBar(float health) {
  Follow(health, [health](Bar& bar) { bar.HealBar(health); });
}

float HealthBarManager::ShownShare() const {
  const int shown = std::min(maxIndex, static_cast<int>(bars.size()));
  if (shown <= 0) return 1;
  float filled = 0;
  // A null entry adds nothing but still counts in the divisor. Four segments filled 1, 1, 0.5 and
  // 0 give 0.625.
  for (int i = 0; i < shown; ++i)
    if (const Bar* bar = bars[static_cast<std::size_t>(i)]) filled += bar->fill();
  return filled / static_cast<float>(shown);
}

void HealthBarManager::CheckColor(engine::ui::Image& image, float ratio) const {
  // Both limits are exclusive: a share equal to a limit takes the lower colour.
  if (ratio > kBlueAbove)
    image.picture = sprBlue;
  else if (ratio > kYellowAbove)
    image.picture = sprYellow;
  else
    image.picture = sprRed;
}

HealthBarManager& HealthBarManager::Make(engine::Object& parent, int segments) {
  using engine::ui::Shape;
  auto& manager = parent.AddComponent<HealthBarManager>();
  manager.sprBlue = FillPicture(Palette::buttonBlue);
  manager.sprYellow = FillPicture(Palette::coin);
  manager.sprRed = FillPicture(Palette::danger);
  engine::ui::Picture slot =
      engine::ui::Picture::Of(Shape::Rounded(Palette::panelLight, 5).Outlined(Palette::ink, 2));
  // The fallback to 1 avoids dividing by zero; with no segments the loop below adds none.
  const float step = 1.0f / static_cast<float>(segments > 0 ? segments : 1);
  for (int i = 0; i < segments; ++i) {
    engine::ui::Image& back = engine::ui::MakeImage(parent, "Bar" + std::to_string(i + 1), slot);
    back.raycastTarget = false;
    float left = step * static_cast<float>(i);
    engine::ui::RectOf(back.object()).Stretch({left, 0}, {left + step, 1}, 1.5f);
    engine::ui::Image& fill = engine::ui::MakeImage(back.object(), "Fill", manager.sprBlue);
    fill.raycastTarget = false;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    engine::ui::RectOf(fill.object()).Stretch({0, 0}, {1, 1}, 3);
    Bar& bar = back.object().AddComponent<Bar>();
    bar.Index = i + 1;
    // Health is the upper end of the segment's span: the third covers 20 to 30 and stores 30.
    // Appending in this order gives SetBar the increasing values it needs.
    bar.Health = kSegmentHealth * static_cast<float>(i + 1);
    bar.imgParent = &back;
    bar.imgChild = &fill;
    manager.bars.push_back(&bar);
  }
  return manager;
}

}  // namespace game
