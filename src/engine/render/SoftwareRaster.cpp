#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba ColourOf(const RasterVertex& v) {
  return {static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b), static_cast<float>(v.a)};
}

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

/// x / 255, rounded, for x in 0..255 × 255 + 255.
std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

/// A colour ready to lay over pixels: its channels already weighted by its alpha.
struct Overlay {
  std::uint32_t r, g, b, a, keep;  ///< keep = 255 − a, the share of what lies below
  explicit Overlay(std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, std::uint32_t ca)
      : r(cr * ca), g(cg * ca), b(cb * ca), a(ca), keep(255 - ca) {}
  /// This colour over `dst`, channel by channel (alpha likewise), as SDL blends.
  std::uint32_t Over(std::uint32_t dst) const {
    std::uint32_t dA = dst >> 24, dR = (dst >> 16) & 0xff, dG = (dst >> 8) & 0xff, dB = dst & 0xff;
    return Pack(Div255(r + dR * keep), Div255(g + dG * keep), Div255(b + dB * keep), a + Div255(dA * keep));
  }
};

std::uint32_t Channel(float c) { return static_cast<std::uint32_t>(std::clamp(c + 0.5f, 0.0f, 255.0f)); }

/// A span of one colour: stored outright when opaque.
void FillSpan(std::uint32_t* row, int x0, int x1, const RasterVertex& c) {
  if (c.a == 0) return;
  if (c.a == 255) {
    std::fill(row + x0, row + x1, Pack(c.r, c.g, c.b, 255));
    return;
  }
  Overlay over(c.r, c.g, c.b, c.a);
  for (int x = x0; x < x1; ++x) row[x] = over.Over(row[x]);
}

/// How a colour channel changes across the triangle: c(x, y) = at0 + x·dx + y·dy.
struct Gradient {
  float at0, dx, dy;
};

Gradient Plane(float c0, float c1, float c2, const RasterVertex& p0, const RasterVertex& p1,
               const RasterVertex& p2, float area) {
  float dx = ((c1 - c0) * (p2.y - p0.y) - (c2 - c0) * (p1.y - p0.y)) / area;
  float dy = ((c2 - c0) * (p1.x - p0.x) - (c1 - c0) * (p2.x - p0.x)) / area;
  return {c0 - p0.x * dx - p0.y * dy, dx, dy};
}

/// An edge from `top` down to `bottom`: where it crosses a row's centre.
struct Edge {
  float x0, y0, slope;
  Edge(const RasterVertex& top, const RasterVertex& bottom)
      : x0(top.x), y0(top.y), slope(bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0.0f) {}
  float At(float cy) const { return x0 + (cy - y0) * slope; }
};

/// ceil(f), without the library call (this runs twice per row of every triangle).
int Ceil(float f) {
  int i = static_cast<int>(f);
  return i + (static_cast<float>(i) < f ? 1 : 0);
}

// Colour changes smaller than this per pixel along a row leave the row one colour.
constexpr float kFlatAlongRow = 1.0f / 1024.0f;

void FillTriangle(const RasterTarget& t, const RasterVertex& a, const RasterVertex& b,
                  const RasterVertex& c) {
  float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!(std::fabs(area) > 1e-6f)) return;  // no area (or not a number): nothing covered
  // Top to bottom.
  const RasterVertex* v0 = &a;
  const RasterVertex* v1 = &b;
  const RasterVertex* v2 = &c;
  if (v1->y < v0->y) std::swap(v0, v1);
  if (v2->y < v1->y) std::swap(v1, v2);
  if (v1->y < v0->y) std::swap(v0, v1);
  // Rows whose centres lie in [top, bottom), within the picture.
  float top = std::max(v0->y, -1.0f), bottom = std::min(v2->y, static_cast<float>(t.height) + 1.0f);
  int yStart = std::max(0, Ceil(top - 0.5f));
  int yEnd = std::min(t.height, Ceil(bottom - 0.5f));
  if (yStart >= yEnd) return;

  bool uniform = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                 a.a == b.a && a.a == c.a;
  Gradient gr{}, gg{}, gb{}, ga{};
  if (!uniform) {
    Rgba ca = ColourOf(a), cb = ColourOf(b), cc = ColourOf(c);
    gr = Plane(ca.r, cb.r, cc.r, a, b, c, area);
    gg = Plane(ca.g, cb.g, cc.g, a, b, c, area);
    gb = Plane(ca.b, cb.b, cc.b, a, b, c, area);
    ga = Plane(ca.a, cb.a, cc.a, a, b, c, area);
  }
  // A vertical gradient (a sky, a shaded band) is one colour along each row.
  bool rowFlat = uniform || (std::fabs(gr.dx) < kFlatAlongRow && std::fabs(gg.dx) < kFlatAlongRow &&
                             std::fabs(gb.dx) < kFlatAlongRow && std::fabs(ga.dx) < kFlatAlongRow);
  const Edge longEdge(*v0, *v2), upper(*v0, *v1), lower(*v1, *v2);
  for (int y = yStart; y < yEnd; ++y) {
    float cy = static_cast<float>(y) + 0.5f;
    float xLong = longEdge.At(cy);
    float xShort = cy < v1->y ? upper.At(cy) : lower.At(cy);
    float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    if (!(left < right)) continue;  // empty, or not a number (corners out at infinity)
    // Pixels whose centres lie in [left, right).
    left = std::max(left, -1.0f);
    right = std::min(right, static_cast<float>(t.width) + 1.0f);
    int x0 = std::max(0, Ceil(left - 0.5f));
    int x1 = std::min(t.width, Ceil(right - 0.5f));
    if (x0 >= x1) continue;
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch;
    if (uniform) {
      FillSpan(row, x0, x1, a);
      continue;
    }
    float cx = static_cast<float>(x0) + 0.5f;
    if (rowFlat) {
      float mid = (static_cast<float>(x0 + x1)) * 0.5f;
      RasterVertex colour = a;
      colour.r = static_cast<std::uint8_t>(Channel(gr.at0 + mid * gr.dx + cy * gr.dy));
      colour.g = static_cast<std::uint8_t>(Channel(gg.at0 + mid * gg.dx + cy * gg.dy));
      colour.b = static_cast<std::uint8_t>(Channel(gb.at0 + mid * gb.dx + cy * gb.dy));
      colour.a = static_cast<std::uint8_t>(Channel(ga.at0 + mid * ga.dx + cy * ga.dy));
      FillSpan(row, x0, x1, colour);
      continue;
    }
    float r = gr.at0 + cx * gr.dx + cy * gr.dy, g = gg.at0 + cx * gg.dx + cy * gg.dy;
    float bl = gb.at0 + cx * gb.dx + cy * gb.dy, al = ga.at0 + cx * ga.dx + cy * ga.dy;
    for (int x = x0; x < x1; ++x) {
      std::uint32_t alpha = Channel(al);
      if (alpha == 255)
        row[x] = Pack(Channel(r), Channel(g), Channel(bl), 255);
      else if (alpha > 0)
        row[x] = Overlay(Channel(r), Channel(g), Channel(bl), alpha).Over(row[x]);
      r += gr.dx;
      g += gg.dx;
      bl += gb.dx;
      al += ga.dx;
    }
  }
}

}  // namespace

void FillTriangles(const RasterTarget& target, const RasterVertex* vertices, std::size_t count) {
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  for (std::size_t i = 0; i + 2 < count; i += 3)
    FillTriangle(target, vertices[i], vertices[i + 1], vertices[i + 2]);
}

}  // namespace engine
