#pragma once
// The renderer the render tests draw with: headless, on a software surface of
// the size asked for, over the asset tree the build made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace testing_support {

/// A headless renderer `width` x `height` pixels; fails the test (and
/// returns null) when none can be made.
inline std::unique_ptr<engine::Renderer> HeadlessRenderer(int width, int height) {
  engine::RendererSettings s;
  s.assetTree = SALVO_ASSET_TREE;
  s.width = width;
  s.height = height;
  std::string error;
  auto r = engine::Renderer::Create(s, error);
  EXPECT_TRUE(r) << error;
  return r;
}

}  // namespace testing_support
