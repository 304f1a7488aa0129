#pragma once
// A test world with one canvas (reference 1920×1080, matching height) on a
// screen of a chosen size, and fingers placed in canvas units.

#include <gtest/gtest.h>

#include "engine/ui/ControlBindings.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Group.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "harness/TestWorld.h"

namespace ui_test {

using namespace engine;
using namespace engine::ui;

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(int width = 1920, int height = 1080) {
    world.runtime().device().SetScreenSize(width, height);
    canvas = &MakeCanvas(world.scene(), "Canvas");
  }

  Object& root() { return canvas->object(); }
  Vec2 Screen(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

  // Fingers in canvas units; each call is followed by one tick.
  void Down(int finger, Vec2 at) {
    world.input().TouchDown(finger, Screen(at));
    world.Step();
  }
  void Move(int finger, Vec2 to) {
    world.input().TouchMove(finger, Screen(to));
    world.Step();
  }
  void Up(int finger, Vec2 at) {
    world.input().TouchUp(finger, Screen(at));
    world.Step();
  }
  void Tap(int finger, Vec2 at) {
    Down(finger, at);
    Up(finger, at);
  }

  // A button of `size` centred at `at`, counting its clicks.
  Button& CountingButton(const char* name, Vec2 at, Vec2 size, int& clicks, Picture picture = {}) {
    Button& b = MakeButton(root(), name, std::move(picture));
    RectOf(b.object()).Place({0, 0}, at, size);
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  testing_support::TestWorld world;
  Canvas* canvas = nullptr;
};

}  // namespace ui_test
