#pragma once
// Draws a running world at phone size (1280 x 720) and tells whether a green
// button is drawn where a named control stands; SALVO_SHOP_SHOTS=DIR keeps
// the pictures under DIR.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

class PhoneShot {
 public:
  explicit PhoneShot(engine::Runtime& runtime) : runtime_(runtime) {
    engine::RendererSettings s;
    s.assetTree = SALVO_ASSET_TREE;
    s.width = 1280;
    s.height = 720;
    std::string error;
    renderer_ = engine::Renderer::Create(s, error);
    EXPECT_TRUE(renderer_) << error;
    runtime.device().SetScreenSize(s.width, s.height);
  }
  /// Draws a frame (kept as DIR/`name`.png) and checks that the right end of
  /// the control named `button` is green.
  void ExpectGreenButton(const std::string& name, const std::string& button) {
    if (!renderer_) return;
    renderer_->RenderFrame(runtime_);
    engine::Image shot = renderer_->Capture();
    engine::Object* o = runtime_.scenes().active()->Find(button);
    ASSERT_NE(o, nullptr) << button;
    engine::ui::RectTransform& rect = engine::ui::RectOf(*o);
    const engine::ui::RectF bounds = rect.CanvasBounds();
    const engine::Vec2 at = rect.canvas()->CanvasToScreen({bounds.max.x - 12, bounds.center().y});
    const engine::Color c = shot.ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(c.g, c.r + 0.1f) << name << ": " << button << " at " << at.x << "," << at.y;
    std::string error;
    if (const char* dir = std::getenv("SALVO_SHOP_SHOTS"))
      renderer_->SaveScreenshot(std::string(dir) + "/" + name + ".png", error);
  }

 private:
  engine::Runtime& runtime_;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
