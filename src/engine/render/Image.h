#pragma once
/// \file Image.h
/// A picture in memory (what a screenshot reads back) and PNG files of it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels in rows from the top, each 0xAARRGGBB.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  /// The pixel at column `x`, row `y` (0,0 is the top-left); must be inside.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  /// The same pixel as a colour with components in 0..1.
  Color ColorAt(int x, int y) const;
};

/// Writes `image` as a PNG file (folders must exist). False, with the reason in
/// `error`, when it cannot.
bool SavePng(const Image& image, const std::string& path, std::string& error);
/// Reads a PNG (or any picture SDL2_image knows); nothing, with the reason, on failure.
std::optional<Image> LoadPng(const std::string& path, std::string& error);

}  // namespace engine
