#pragma once
/// \file SoftwareRaster.h
/// The headless renderer's own triangle filler: untextured triangles with a
/// colour per vertex, drawn straight into a 32-bit ARGB picture in memory and
/// blended by alpha (out = src × a + dst × (1 − a), alpha likewise), as SDL's
/// blend mode does. It walks each triangle row by row over the pixels it
/// covers only, so a frame of many small or thin shapes costs what it covers
/// rather than a fixed price per triangle.
///
/// A pixel is filled when its centre lies inside the triangle (centres on the
/// left or top edge count, on the right or bottom edge not), so triangles
/// that share an edge never fill a pixel twice. Runs on the caller's thread;
/// the picture must not be in use elsewhere meanwhile.

#include <cstddef>
#include <cstdint>

namespace engine {

/// A corner: position in pixels and colour. Laid out as SDL_Vertex is (the
/// texture coordinates are ignored), so the renderer's batch serves as is.
struct RasterVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

/// A picture of `width` × `height` ARGB pixels, `pitch` pixels from one row to the next.
struct RasterTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

/// Fills the `count` / 3 triangles of `vertices` (every three vertices one
/// triangle, either winding) in order; a trailing partial triangle is ignored.
void FillTriangles(const RasterTarget& target, const RasterVertex* vertices, std::size_t count);

}  // namespace engine
