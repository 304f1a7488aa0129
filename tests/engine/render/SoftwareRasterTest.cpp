// The headless filler against a plain per-pixel reference: it covers exactly
// the pixels whose centres lie inside each triangle (shared edges once), mixes
// colours across a triangle and blends by alpha as the renderer's blend mode
// does, and stays inside the picture whatever the corners.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace {

using engine::RasterVertex;

constexpr int kW = 96, kH = 64;
constexpr std::uint32_t kBackground = 0xff204060u;

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, kBackground);
  engine::RasterTarget target() { return {pixels.data(), kW, kH, kW}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kW + x]; }
};

RasterVertex V(float x, float y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {x, y, r, g, b, a, 0, 0};
}

// Twice the signed area of (a, b, p): which side of a→b the point lies on.
double Side(const RasterVertex& a, const RasterVertex& b, double px, double py) {
  return (static_cast<double>(b.x) - a.x) * (py - a.y) - (static_cast<double>(b.y) - a.y) * (px - a.x);
}
// Inside, by edge functions in doubles (no pixel centre lies on an edge in these cases).
bool Inside(const RasterVertex* t, double px, double py) {
  double s0 = Side(t[0], t[1], px, py), s1 = Side(t[1], t[2], px, py), s2 = Side(t[2], t[0], px, py);
  return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}
int ChannelOf(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

TEST(SoftwareRaster, CoversThePixelsWhoseCentresAreInside) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-20.0f, kW + 20.0f), y(-20.0f, kH + 20.0f);
  int checked = 0;
  for (int round = 0; round < 60; ++round) {
    RasterVertex t[3] = {V(x(random), y(random), 255, 255, 255, 255),
                         V(x(random), y(random), 255, 255, 255, 255),
                         V(x(random), y(random), 255, 255, 255, 255)};
    Picture picture;
    engine::FillTriangles(picture.target(), t, 3);
    int wrong = 0;
    for (int py = 0; py < kH; ++py)
      for (int px = 0; px < kW; ++px) {
        bool filled = picture.at(px, py) == 0xffffffffu;
        wrong += filled != Inside(t, px + 0.5, py + 0.5);
        ++checked;
      }
    EXPECT_LE(wrong, 1) << "triangle " << round;  // a centre within rounding of an edge may go either way
  }
  EXPECT_EQ(checked, 60 * kW * kH);
}

TEST(SoftwareRaster, TrianglesSharingAnEdgeFillItsPixelsOnce) {
  // A half-transparent quad split along its diagonal, and a fan of six
  // triangles around a centre: a pixel blended twice would come out brighter.
  std::vector<RasterVertex> shapes;
  auto white = [](float px, float py) { return V(px, py, 255, 255, 255, 128); };
  shapes.insert(shapes.end(),
                {white(4, 4), white(44, 4), white(44, 34), white(4, 4), white(44, 34), white(4, 34)});
  for (int i = 0; i < 6; ++i) {
    float a0 = static_cast<float>(i) * 1.0471976f, a1 = static_cast<float>(i + 1) * 1.0471976f;
    shapes.insert(shapes.end(), {white(70, 32), white(70 + 20 * std::cos(a0), 32 + 20 * std::sin(a0)),
                                 white(70 + 20 * std::cos(a1), 32 + 20 * std::sin(a1))});
  }
  Picture picture;
  engine::FillTriangles(picture.target(), shapes.data(), shapes.size());
  const int once = ChannelOf(kBackground, 16) + (255 - ChannelOf(kBackground, 16)) * 128 / 255;
  int filled = 0, expected = 0;
  for (int py = 0; py < kH; ++py)
    for (int px = 0; px < kW; ++px) {
      for (std::size_t t = 0; t < shapes.size(); t += 3) expected += Inside(&shapes[t], px + 0.5, py + 0.5);
      std::uint32_t p = picture.at(px, py);
      if (p == kBackground) continue;
      ++filled;
      EXPECT_NEAR(ChannelOf(p, 16), once, 1) << "at " << px << "," << py;
    }
  // Centres on the shared edges belong to one triangle only, so the count can only fall short of the sum.
  EXPECT_GE(filled, expected);
  EXPECT_GT(filled, 40 * 30);
}

TEST(SoftwareRaster, ColoursMixAcrossTheTriangleAndBlendByAlpha) {
  struct Case {
    const char* name;
    RasterVertex a, b, c;
  };
  const Case cases[] = {
      {"one opaque colour", V(0, 0, 200, 10, 30, 255), V(96, 0, 200, 10, 30, 255),
       V(0, 64, 200, 10, 30, 255)},
      {"one colour at a quarter", V(0, 0, 200, 10, 30, 64), V(96, 0, 200, 10, 30, 64),
       V(0, 64, 200, 10, 30, 64)},
      {"a vertical gradient", V(0, 0, 0, 0, 0, 255), V(200, 0, 0, 0, 0, 255), V(0, 64, 255, 128, 64, 255)},
      {"corners of their own", V(0, 0, 255, 0, 0, 255), V(96, 0, 0, 255, 0, 200), V(0, 64, 0, 0, 255, 100)},
  };
  for (const Case& k : cases) {
    Picture picture;
    RasterVertex t[3] = {k.a, k.b, k.c};
    engine::FillTriangles(picture.target(), t, 3);
    double area = Side(k.a, k.b, k.c.x, k.c.y);
    for (int py = 0; py < kH; py += 5)
      for (int px = 0; px < kW; px += 7) {
        double cx = px + 0.5, cy = py + 0.5;
        if (!Inside(t, cx, cy)) continue;
        // Barycentric weights of the corners, then the colour laid over the background.
        double wa = Side(k.b, k.c, cx, cy) / area, wb = Side(k.c, k.a, cx, cy) / area, wc = 1 - wa - wb;
        double alpha = (wa * k.a.a + wb * k.b.a + wc * k.c.a) / 255.0;
        auto expect = [&](std::uint8_t ca, std::uint8_t cb, std::uint8_t cc, int shift) {
          double src = wa * ca + wb * cb + wc * cc;
          return src * alpha + ChannelOf(kBackground, shift) * (1 - alpha);
        };
        std::uint32_t p = picture.at(px, py);
        EXPECT_NEAR(ChannelOf(p, 16), expect(k.a.r, k.b.r, k.c.r, 16), 2.5)
            << k.name << " at " << px << "," << py;
        EXPECT_NEAR(ChannelOf(p, 8), expect(k.a.g, k.b.g, k.c.g, 8), 2.5) << k.name;
        EXPECT_NEAR(ChannelOf(p, 0), expect(k.a.b, k.b.b, k.c.b, 0), 2.5) << k.name;
        EXPECT_EQ(ChannelOf(p, 24), 255) << "an opaque picture stays opaque";
      }
  }
}

TEST(SoftwareRaster, CornersFarOutsideOrBrokenStayWithinThePicture) {
  const float inf = INFINITY, nan = NAN;
  std::vector<RasterVertex> shapes = {
      V(-1e9f, -1e9f, 255, 0, 0, 255), V(1e9f, 10, 255, 0, 0, 255), V(10, 1e9f, 255, 0, 0, 255),
      V(-inf, 0, 0, 255, 0, 255),      V(inf, 5, 0, 255, 0, 255),   V(3, 60, 0, 255, 0, 255),
      V(nan, 0, 0, 0, 255, 255),       V(10, 10, 0, 0, 255, 255),   V(20, 40, 0, 0, 255, 255),
      V(200, 200, 9, 9, 9, 255),       V(300, 250, 9, 9, 9, 255),   V(250, 400, 9, 9, 9, 255),
      V(1, 1, 0, 0, 0, 255),           V(2, 2, 0, 0, 0, 255)};  // and a partial triangle
  Picture picture;
  engine::FillTriangles(picture.target(), shapes.data(), shapes.size());
  // The huge triangle covers the whole picture; the broken and the outlying
  // ones leave it as it is, and nothing is written outside it (the sanitizer's check).
  for (std::uint32_t p : picture.pixels) ASSERT_EQ(p, 0xffff0000u);
}

}  // namespace
