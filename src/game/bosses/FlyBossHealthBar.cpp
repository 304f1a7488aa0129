/*
 * Assembles the boss bar from a rounded frame, a danger sign to its left and a row of equal
 * segments parented to the frame. Build returns plain pointers: the root for showing, hiding or
 * destroying the whole bar, and the segments in left-to-right order so that a caller can put them
 * out by index.
 */
#include "game/bosses/FlyBossHealthBar.h"

#include <string>

#include "engine/ui/UiFactory.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"

namespace game {

namespace ui = engine::ui;

namespace {
// A bar of the HUD strip: under the HUD's dialogs, which cover it.
constexpr int kCanvasLayer = DrawLayers::HudBars;
constexpr engine::Vec2 kBarSize{980, 64};
// Below the HUD's top row (clock, coins, gems), which it must not cover.
constexpr float kBarTop = -135;
constexpr float kInset = 10;
constexpr float kGap = 6;
}  // namespace

FlyBossHealthBar FlyBossHealthBar::Build(engine::Scene& scene, int segmentCount) {
  FlyBossHealthBar bar;
  ui::Canvas& canvas = ui::MakeCanvas(scene, "FlyBossHealthBar", kCanvasLayer);
  bar.root = &canvas.object();

  ui::Shape frame = ui::Shape::Rounded(Palette::panel, 16).Outlined(Palette::ink, 6);
  ui::Image& back = ui::MakeImage(canvas.object(), "Frame", ui::Picture::Of(frame));
  ui::RectOf(back.object()).Place({0.5f, 1}, {60, kBarTop}, kBarSize, {0.5f, 1});

  // The danger sign on the left says "boss" without words.
  ui::Shape sign =
      ui::Shape::ConvexPolygon(Palette::danger, {{0.5f, 1}, {1, 0}, {0, 0}}).Outlined(Palette::ink, 6);
  ui::Image& icon = ui::MakeImage(canvas.object(), "Sign", ui::Picture::Of(sign));
  ui::RectOf(icon.object()).Place({0.5f, 1}, {60 - kBarSize.x / 2 - 56, kBarTop + 4}, {84, 74}, {0.5f, 1});
  ui::Text& mark = ui::MakeText(icon.object(), "Mark", "!", 56, Palette::text);
  ui::RectOf(mark.object()).Stretch({0, 0.02f}, {1, 0.8f});

  // A count of zero or less becomes one full-width segment, which keeps the division below valid.
  const int n = segmentCount > 0 ? segmentCount : 1;
  // With 20 segments: 980 - 20 - 6 * 19 = 846, so each is 42.3 wide. Segment 19 starts at 10 +
  // 48.3 * 19 = 927.7 and ends at 970, exactly the inset from the right edge.
  const float width = (kBarSize.x - 2 * kInset - kGap * static_cast<float>(n - 1)) / static_cast<float>(n);
  const float height = kBarSize.y - 2 * kInset;
  ui::Shape lit = ui::Shape::Box(Palette::Shade(Palette::danger, -0.22f))
                      .Gradient(Palette::Shade(Palette::danger, 0.25f));
  for (int i = 0; i < n; ++i) {
    ui::Image& segment = ui::MakeImage(back.object(), "Segment" + std::to_string(i), ui::Picture::Of(lit));
    ui::RectOf(segment.object())
        .Place({0, 0}, {kInset + (width + kGap) * static_cast<float>(i), kInset}, {width, height}, {0, 0});
    bar.segments.push_back(&segment.object());
  }
  return bar;
}

}  // namespace game
