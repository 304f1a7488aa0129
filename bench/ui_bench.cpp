// The interface per frame: routing two fingers through a level's controls
// (two sticks and six buttons on a canvas) and drawing the canvas.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiFactory.h"

namespace {

namespace ui = engine::ui;

struct Hud {
  engine::Runtime runtime{1};
  ui::Canvas* canvas = nullptr;
  Hud() {
    runtime.log().SetConsoleEnabled(false);
    runtime.scenes().Add(0, "Level", [](engine::SceneLoad&) {});
    runtime.scenes().LoadScene("Level");
    runtime.Tick();
    engine::Scene& scene = *runtime.scenes().active();
    canvas = &ui::MakeCanvas(scene, "HUD");
    engine::Object& root = canvas->object();
    ui::Picture disc =
        ui::Picture::Of(ui::Shape::Oval(engine::Color::Hex(0x3d7fd9)).Outlined({0, 0, 0, 1}, 4));
    ui::Joystick& move =
        ui::MakeJoystick(root, "Move", ui::Joystick::Mode::Free, disc, {260, 260}, disc, {110, 110});
    ui::RectOf(move.object()).Place({0, 0}, {480, 400}, {960, 800});
    ui::Joystick& fire =
        ui::MakeJoystick(root, "Fire", ui::Joystick::Mode::Fixed, disc, {260, 260}, disc, {110, 110});
    ui::RectOf(fire.object()).Place({1, 0}, {-260, 260}, {300, 300});
    // The Move stick sits in the lower left corner, where the first finger goes down; Fire hangs
    // from the right edge.
    move.continuous = true;
    for (int i = 0; i < 6; ++i) {
      ui::Button& b = ui::MakeButton(root, "Button", disc, "跳", 40);
      // Three columns by two rows, counted from the right: button 4 has column 1 and row 1, so it
      // lands at x -740, y 320.
      ui::RectOf(b.object()).Place({1, 0}, {-600.0f - 140 * (i % 3), 160.0f + 160 * (i / 3)}, {120, 120});
      ui::Image& cool = ui::MakeImage(b.object(), "Cool", ui::Picture::Of(ui::Shape::Oval({0, 0, 0, 0.5f})));
      ui::RectOf(cool.object()).Stretch();
      cool.fillMethod = ui::Image::FillMethod::Radial360;
      // A fill between 0 and 1 leaves a partial sector, so each button draws a cooldown in
      // progress.
      cool.fillAmount = 0.4f;
    }
    // One tick after building keeps the controls' first frame out of the timed loop.
    runtime.Tick();
  }
};

void BM_RouteTwoFingersAndDraw(benchmark::State& state) {
  Hud hud;
  engine::Input& input = hud.runtime.input();
  engine::DrawList list;
  input.TouchDown(1, hud.canvas->CanvasToScreen({400, 400}));
  // The x works out to 2140, which is 260 from the right edge of a canvas 2400 wide, the Fire
  // stick's own offset.
  input.TouchDown(2, hud.canvas->CanvasToScreen({2400 - 1920 + 1660, 260}));
  float t = 0;
  for (auto _ : state) {
    t += 0.1f;
    // The first finger circles at radius 80, a tenth of a radian per frame, so its position
    // changes before each tick.
    input.TouchMove(1, hud.canvas->CanvasToScreen({400 + 80 * std::sin(t), 400 + 80 * std::cos(t)}));
    hud.runtime.Tick();
    // One list serves all iterations, so it is emptied before each draw.
    list.Clear();
    hud.canvas->Draw(list);
    benchmark::DoNotOptimize(list.commands().data());
  }
}
BENCHMARK(BM_RouteTwoFingersAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
