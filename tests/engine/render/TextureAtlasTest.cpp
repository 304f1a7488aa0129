// The atlas page packs pictures apart from each other with clear gaps, keeps
// a white patch for untextured triangles, refuses what no longer fits and
// gives texture coordinates that are exact pixel corners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureAtlas.h"

namespace {

using engine::Image;
using engine::TextureAtlas;

Image Filled(int w, int h, std::uint32_t colour) {
  Image image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<std::size_t>(w) * h, colour);
  return image;
}

// The strict comparisons let pictures exactly the gap apart pass: with a gap of 2, one at x 2 and
// 40 wide clashes with a neighbour at x 43 but not at x 44. A gap of 0 tests plain overlap.
bool Overlap(const TextureAtlas::Place& a, const TextureAtlas::Place& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

TEST(TextureAtlas, PicturesLandApartWithTheirPixelsAndTheWhitePatchStays) {
  TextureAtlas atlas(256);
  ASSERT_EQ(atlas.side(), 256);
  const struct {
    int w, h;
  } sizes[] = {{40, 30}, {12, 12}, {100, 31}, {7, 60}, {90, 20}, {60, 45}, {33, 33}, {120, 10}};
  std::vector<TextureAtlas::Place> places;
  std::uint32_t colour = 0xff102030u;
  for (auto s : sizes) {
    TextureAtlas::Place p;
    ASSERT_TRUE(atlas.Add(Filled(s.w, s.h, colour), p)) << s.w << "x" << s.h;
    EXPECT_EQ(p.width, s.w);
    EXPECT_EQ(p.height, s.h);
    EXPECT_GE(p.x, 2);
    EXPECT_GE(p.y, 2);
    EXPECT_LE(p.x + p.width + 2, 256);
    EXPECT_LE(p.y + p.height + 2, 256);
    // Each new place is checked against the earlier ones before it joins them, so every pair is
    // compared once.
    for (const auto& other : places) EXPECT_FALSE(Overlap(p, other, 2)) << "closer than the gap";
    EXPECT_EQ(atlas.page().At(p.x, p.y), colour);
    EXPECT_EQ(atlas.page().At(p.x + s.w - 1, p.y + s.h - 1), colour);
    EXPECT_EQ(atlas.page().At(p.x + s.w, p.y), 0u) << "the gap is clear";
    places.push_back(p);
    // A new colour each round, still opaque, so pixels left by an earlier picture can't pass for
    // this one's.
    colour += 0x00010101u;
  }
  // The white patch is under the white texture coordinates, clear of every picture.
  const engine::Vec2 white = atlas.WhiteUv();
  // The coordinates name a corner where four pixels meet; all four must be white, so that blending
  // neighbouring pixels there still gives pure white.
  const int wx = static_cast<int>(white.x * 256), wy = static_cast<int>(white.y * 256);
  for (int dy = -1; dy <= 0; ++dy)
    for (int dx = -1; dx <= 0; ++dx) EXPECT_EQ(atlas.page().At(wx + dx, wy + dy), 0xffffffffu);
  for (const auto& p : places) EXPECT_FALSE(Overlap(p, {wx - 2, wy - 2, 4, 4}, 0));
}

TEST(TextureAtlas, AFullPageRefusesAndClearingMakesRoomAgain) {
  TextureAtlas atlas(64);
  TextureAtlas::Place p;
  // With 2 clear pixels on either side it would need 68 of the page's 64.
  EXPECT_FALSE(atlas.Add(Filled(64, 8, 0xffffffffu), p)) << "wider than the page within its gaps";
  EXPECT_FALSE(atlas.Add(Image{}, p));
  int added = 0;
  while (atlas.Add(Filled(20, 20, 0xff00ff00u), p)) ++added;
  EXPECT_GT(added, 0);
  // Sixteen such pictures would need 6400 pixels, and the page has 4096.
  EXPECT_LT(added, 16);
  // A copy, since a reference would compare the page with itself.
  const Image before = atlas.page();
  EXPECT_FALSE(atlas.Add(Filled(20, 20, 0xffff0000u), p));
  EXPECT_EQ(atlas.page().pixels, before.pixels) << "a refused picture changes nothing";
  atlas.Clear();
  EXPECT_TRUE(atlas.Add(Filled(20, 20, 0xffff0000u), p));
  const engine::Vec2 white = atlas.WhiteUv();
  EXPECT_EQ(atlas.page().At(static_cast<int>(white.x * 64), static_cast<int>(white.y * 64)), 0xffffffffu);
}

// Dividing by a power of two is exact in a float, hence equality rather than a tolerance. The two
// axes get different values in every case, so swapping them would fail.
TEST(TextureAtlas, TextureCoordinatesAreExactPixelCorners) {
  TextureAtlas atlas(1000);  // rounded up to a power of two
  ASSERT_EQ(atlas.side(), 1024);
  for (int x : {0, 1, 3, 517, 1023, 1024}) {
    const engine::Vec2 uv = atlas.Uv(x, 1024 - x);
    EXPECT_EQ(uv.x * 1024.0f, static_cast<float>(x));
    EXPECT_EQ(uv.y * 1024.0f, static_cast<float>(1024 - x));
  }
}

}  // namespace
