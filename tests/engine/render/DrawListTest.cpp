// Shapes become the triangles they should: filled areas match, nothing spills
// outside a concave outline, strokes have their width, and commands sort and
// merge by their keys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::DrawPlacement;
using engine::DrawSpace;
using engine::Vec2;

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * Vec2::Cross(b - a, c - a); }

/// The unsigned area covered by every triangle of the list.
float CoveredArea(const DrawList& list) {
  float sum = 0;
  const auto& v = list.vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    sum += std::fabs(TriangleArea(v[i].position, v[i + 1].position, v[i + 2].position));
  return sum;
}

float PolygonArea(const std::vector<Vec2>& p) {
  float sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return std::fabs(sum) * 0.5f;
}

bool Inside(const std::vector<Vec2>& poly, Vec2 q) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[i], b = poly[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::vector<Vec2> Star(int spikes, float outer, float inner) {
  std::vector<Vec2> p;
  for (int i = 0; i < spikes * 2; ++i)
    p.push_back(Vec2::FromAngle(90.0f + 180.0f * i / spikes) * (i % 2 ? inner : outer));
  return p;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> points;
};

TEST(DrawListPolygon, FillsExactlyTheOutlineOfSimplePolygons) {
  std::vector<Vec2> comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                            {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  std::vector<Vec2> withStraightCorners = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 1}};
  const PolygonCase cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"comb", comb},
      {"clockwise L", clockwiseL},
      {"star", Star(5, 2.0f, 0.8f)},
      {"straight corners", withStraightCorners},
      {"repeated points", {{0, 0}, {0, 0}, {3, 0}, {3, 1}, {0, 1}, {0, 0}}},
  };
  for (const auto& c : cases) {
    DrawList list;
    list.Polygon(c.points, Color{1, 0, 0, 1}, DrawPlacement{});
    EXPECT_NEAR(CoveredArea(list), PolygonArea(c.points), 1e-4f) << c.name;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
      Vec2 centroid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
      EXPECT_TRUE(Inside(c.points, centroid)) << c.name << " triangle " << i / 3 << " lies outside";
    }
  }
}

TEST(DrawListPolygon, DegenerateOutlinesDrawNothing) {
  const std::vector<std::vector<Vec2>> cases = {
      {}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}, {{1, 1}, {1, 1}, {1, 1}}};
  for (const auto& points : cases) {
    DrawList list;
    list.Polygon(points, Color{}, DrawPlacement{});
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(list.commands().empty());
  }
}

TEST(DrawListPolygon, GradientRunsFromBottomToTopAndPlacementAppliesMatrixAndTint) {
  DrawList list;
  DrawPlacement at;
  at.matrix = engine::Affine2::Compose({10, 20}, 90, {2, 2});
  at.tint = Color{1, 1, 1, 0.5f};
  Color bottom{1, 0, 0, 1}, top{0, 0, 1, 1};
  list.PolygonGradient({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, bottom, top, at);
  ASSERT_EQ(list.vertices().size(), 6u);
  for (const auto& v : list.vertices()) {
    // Local (x, y) → rotated 90° and doubled: world (10 - 2y, 20 + 2x). Local y is
    // recovered from the world x, and the colour must follow it.
    float localY = (10 - v.position.x) / 2;
    Color want = Color::Lerp(bottom, top, localY);
    EXPECT_NEAR(v.color.r, want.r, 1e-5f);
    EXPECT_NEAR(v.color.b, want.b, 1e-5f);
    EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    EXPECT_GE(v.position.y, 20 - 1e-4f);
    EXPECT_LE(v.position.y, 22 + 1e-4f);
  }
}

TEST(DrawListStroke, ClosedSquareOutlineHasItsWidthAndMitredCorners) {
  DrawList list;
  float side = 4, width = 0.5f;
  list.Outline({{0, 0}, {side, 0}, {side, side}, {0, side}}, width, Color{}, DrawPlacement{});
  // A mitred frame is the outer square minus the inner one.
  float expected = (side + width) * (side + width) - (side - width) * (side - width);
  EXPECT_NEAR(CoveredArea(list), expected, 1e-3f);
  for (const auto& v : list.vertices()) {
    EXPECT_GE(v.position.x, -width / 2 - 1e-4f);
    EXPECT_LE(v.position.x, side + width / 2 + 1e-4f);
  }
}

TEST(DrawListStroke, SharpCornersAreBevelledInsteadOfSpiking) {
  DrawList list;
  float width = 0.2f;
  std::vector<Vec2> spike = {{0, 0}, {10, 0.3f}, {0, 0.6f}};
  list.Outline(spike, width, Color{}, DrawPlacement{}, false);
  ASSERT_FALSE(list.vertices().empty());
  for (const auto& v : list.vertices()) EXPECT_LE(v.position.x, 10 + 2 * width + 1e-3f);
}

TEST(DrawListStroke, OpenPolylineAndLineEndFlatAtTheirPoints) {
  DrawList list;
  list.Line({1, 1}, {4, 1}, 0.5f, Color{}, DrawPlacement{});
  EXPECT_NEAR(CoveredArea(list), 3 * 0.5f, 1e-5f);
  DrawList open;
  open.Outline({{0, 0}, {3, 0}, {3, 3}}, 1.0f, Color{}, DrawPlacement{}, false);
  // Two legs of width 1 whose mitred ends are 3 long on average each.
  EXPECT_NEAR(CoveredArea(open), 6.0f, 1e-4f);
  for (const auto& v : open.vertices()) EXPECT_GE(v.position.x, -1e-5f);
}

TEST(DrawListShapes, RoundShapesCoverTheirArea) {
  struct Case {
    const char* name;
    void (*draw)(DrawList&);
    float area;
    float tolerance;
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      {"circle",
       [](DrawList& l) {
         l.Circle({0, 0}, 2, Color{}, DrawPlacement{}, 64);
       },
       pi * 4, 0.05f},
      {"ring",
       [](DrawList& l) {
         l.Ring({0, 0}, 2, 1, Color{}, DrawPlacement{}, 64);
       },
       pi * (2.5f * 2.5f - 1.5f * 1.5f), 0.1f},
      {"quarter pie",
       [](DrawList& l) {
         l.Pie({0, 0}, 2, 0, 90, Color{}, DrawPlacement{});
       },
       pi, 0.02f},
      {"clockwise pie",
       [](DrawList& l) {
         l.Pie({0, 0}, 2, 90, -180, Color{}, DrawPlacement{});
       },
       2 * pi, 0.04f},
      {"rounded rect",
       [](DrawList& l) {
         l.RoundedRect({0, 0}, {4, 2}, 0.5f, Color{}, DrawPlacement{});
       },
       8 - (4 - pi) * 0.25f, 0.01f},
      {"radius clamped",
       [](DrawList& l) {
         l.RoundedRect({0, 0}, {2, 2}, 5, Color{}, DrawPlacement{});
       },
       pi, 0.05f},
  };
  for (const auto& c : cases) {
    DrawList list;
    c.draw(list);
    EXPECT_NEAR(CoveredArea(list), c.area, c.tolerance) << c.name;
  }
}

TEST(DrawListTexture, PicturesStandUprightInWorldAndOnScreen) {
  auto vOfLowEdge = [](DrawSpace space) {
    DrawList list;
    DrawPlacement at;
    at.space = space;
    list.TexturedRect(7, {0, 0}, {1, 1}, at);
    EXPECT_EQ(list.commands()[0].textureId, 7u);
    for (const auto& v : list.vertices())
      if (v.position.y == 0) return v.uv.y;
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(vOfLowEdge(DrawSpace::World), 1.0f);   // low y is the bottom in world space
  EXPECT_FLOAT_EQ(vOfLowEdge(DrawSpace::Screen), 0.0f);  // and the top on screen
}

TEST(DrawListOrder, SortsWorldBeforeScreenThenLayerOrderAndSubmission) {
  DrawList list;
  auto at = [](int layer, int order, DrawSpace space) {
    DrawPlacement p;
    p.layer = layer;
    p.order = order;
    p.space = space;
    return p;
  };
  list.Rect({0, 0}, {1, 1}, Color{}, at(0, 0, DrawSpace::Screen));                          // 0
  list.Rect({0, 0}, {1, 1}, Color{}, at(5, 0, DrawSpace::World));                           // 1
  list.Rect({0, 0}, {1, 1}, Color{}, at(1, 3, DrawSpace::World));                           // 2
  list.Text("a", {0, 0}, 1, Color{}, engine::TextAlign::Left, at(1, 3, DrawSpace::World));  // 3
  list.Rect({0, 0}, {1, 1}, Color{}, at(1, -2, DrawSpace::World));                          // 4
  auto sorted = list.Sorted();
  ASSERT_EQ(sorted.size(), 5u);
  std::vector<std::uint32_t> sequence;
  for (const auto* c : sorted) sequence.push_back(c->sequence);
  EXPECT_EQ(sequence, (std::vector<std::uint32_t>{4, 2, 3, 1, 0}));
}

TEST(DrawListOrder, ConsecutiveShapesWithTheSameKeysShareOneCommand) {
  DrawList list;
  DrawPlacement a;
  DrawPlacement b;
  b.order = 1;
  list.Rect({0, 0}, {1, 1}, Color{}, a);
  list.Circle({0, 0}, 1, Color{}, a, 8);
  list.Rect({0, 0}, {1, 1}, Color{}, b);
  list.Rect({0, 0}, {1, 1}, Color{}, a);
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].vertexCount, 6u + 24u);
  EXPECT_EQ(list.commands()[2].firstVertex, 6u + 24u + 6u);
  list.Clear();
  EXPECT_TRUE(list.commands().empty());
  list.Text("again", {0, 0}, 1, Color{}, engine::TextAlign::Center, a);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].text, "again");
  EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Text);
}

}  // namespace

TEST(DrawListDigest, SameDrawingSameDigestAndAnyChangeAnother) {
  auto draw = [](const char* text, engine::Color colour, float x) {
    engine::DrawList list;
    engine::DrawPlacement at;
    list.Rect({x, 0}, {1, 1}, colour, at);
    list.Text(text, {0, 0}, 12, colour, engine::TextAlign::Left, at);
    return list.Digest();
  };
  const engine::Color red{1, 0, 0, 1}, dim{1, 0, 0, 0.5f};
  const std::uint64_t base = draw("0:59", red, 0);
  EXPECT_EQ(draw("0:59", red, 0), base);
  EXPECT_NE(draw("0:58", red, 0), base) << "a count-down's text";
  EXPECT_NE(draw("0:59", dim, 0), base) << "a fade";
  EXPECT_NE(draw("0:59", red, 0.01f), base) << "a small move";
}

namespace {

/// Thirty vertices spread over a box inside (-5, -1)..(7, 3), shaded and with uv.
std::vector<engine::DrawVertex> SampleMesh() {
  std::vector<engine::DrawVertex> mesh;
  for (int i = 0; i < 30; ++i) {
    float f = static_cast<float>(i);
    mesh.push_back({{f * 0.37f - 4.1f, 2.3f - f * 0.11f},
                    {0.1f + f * 0.02f, 0.9f - f * 0.01f, 0.33f, 1 - f * 0.015f},
                    {f / 30.0f, 1 - f / 30.0f}});
  }
  return mesh;
}

struct MeshCase {
  engine::Affine2 matrix;
  Color tint, flash;
  std::uint32_t texture;
  DrawPlacement Placement() const {
    DrawPlacement at;
    at.matrix = matrix;
    at.tint = tint;
    at.flash = flash;
    return at;
  }
};
/// Placements turned, mirrored, scaled, tinted, with and without a flash, textured or not.
const MeshCase kMeshCases[] = {
    {engine::Affine2{}, {1, 1, 1, 1}, {0, 0, 0, 0}, 0},
    {engine::Affine2::Compose({12.5f, -3.25f}, 33, {-1.5f, 0.75f}), {0.8f, 0.6f, 1, 0.5f}, {0, 0, 0, 0}, 0},
    {engine::Affine2::Compose({-7, 1}, -120, {0.3f, 2}), {1, 0.9f, 0.7f, 1}, {1, 0.2f, 0.2f, 0.6f}, 0},
    {engine::Affine2::Compose({3, 4}, 90, {1, -1}), {0.5f, 0.5f, 0.5f, 0.25f}, {1, 1, 1, 0.8f}, 7},
};

// A mesh placed by a turned, mirrored, scaled matrix, tinted, with and
// without a flash, textured or not: every vertex is exactly what the
// placement's own Apply and Shade (or, textured, the tint alone) make of it.
TEST(DrawList, AMeshIsPlacedAndShadedVertexForVertexAsItsPlacementSays) {
  const std::vector<engine::DrawVertex> mesh = SampleMesh();
  for (const MeshCase& c : kMeshCases) {
    const DrawPlacement at = c.Placement();
    DrawList list;
    list.Rect({0, 0}, {1, 1}, Color{1, 0, 0, 1}, DrawPlacement{});  // what was there stays
    const std::size_t before = list.vertices().size();
    list.Mesh(mesh.data(), mesh.size(), at, c.texture);
    ASSERT_EQ(list.vertices().size(), before + mesh.size());
    for (std::size_t i = 0; i < mesh.size(); ++i) {
      const engine::DrawVertex& v = list.vertices()[before + i];
      Vec2 p = c.matrix.Apply(mesh[i].position);
      const Color& m = mesh[i].color;
      Color shade =
          c.texture ? Color{m.r * c.tint.r, m.g * c.tint.g, m.b * c.tint.b, m.a * c.tint.a} : at.Shade(m);
      EXPECT_EQ(v.position.x, p.x) << i;
      EXPECT_EQ(v.position.y, p.y) << i;
      EXPECT_EQ(v.color, shade) << i;
      EXPECT_EQ(v.uv.x, mesh[i].uv.x) << i;
      EXPECT_EQ(v.uv.y, mesh[i].uv.y) << i;
    }
  }
}

// A kept mesh is referred to, not copied, yet placed exactly as a copied one:
// for every placement, PlacedVertices (the renderer's placing) gives the
// copied mesh's vertices bit for bit, and the kept one adds none of its own.
TEST(DrawList, AKeptMeshIsPlacedBitForBitLikeACopiedOne) {
  const std::vector<engine::DrawVertex> mesh = SampleMesh();
  for (const MeshCase& c : kMeshCases) {
    const DrawPlacement at = c.Placement();
    DrawList copied, kept;
    copied.Rect({0, 0}, {1, 1}, Color{1, 0, 0, 1}, DrawPlacement{});
    kept.Rect({0, 0}, {1, 1}, Color{1, 0, 0, 1}, DrawPlacement{});
    copied.Mesh(mesh.data(), mesh.size(), at, c.texture);
    kept.MeshKept(mesh.data(), mesh.size(), 42, {-5, -1}, {7, 3}, at, c.texture);
    EXPECT_EQ(kept.vertices().size(), 6u) << "only the rect's own vertices";
    ASSERT_EQ(kept.commands().size(), 2u) << "a kept mesh is a command of its own";
    EXPECT_EQ(kept.commands()[1].textureId, c.texture);
    const std::vector<engine::DrawVertex> a = copied.PlacedVertices(), b = kept.PlacedVertices();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].position.x, b[i].position.x) << i;
      EXPECT_EQ(a[i].position.y, b[i].position.y) << i;
      EXPECT_EQ(a[i].color, b[i].color) << i;
      EXPECT_EQ(a[i].uv.x, b[i].uv.x) << i;
      EXPECT_EQ(a[i].uv.y, b[i].uv.y) << i;
    }
  }
}

// The digest reads a kept mesh by its key and placement: the same drawing
// gives the same digest, and another key, place, tint or flash another one.
TEST(DrawListDigest, AKeptMeshChangesTheDigestWithItsKeyAndPlacement) {
  const std::vector<engine::DrawVertex> mesh = SampleMesh();
  auto draw = [&](std::uint64_t key, float x, Color tint, Color flash) {
    DrawList list;
    DrawPlacement at;
    at.matrix = engine::Affine2::Compose({x, 0}, 0, {1, 1});
    at.tint = tint;
    at.flash = flash;
    list.MeshKept(mesh.data(), mesh.size(), key, {-5, -1}, {7, 3}, at);
    return list.Digest();
  };
  const Color white{1, 1, 1, 1}, none{0, 0, 0, 0};
  const std::uint64_t base = draw(1, 0, white, none);
  EXPECT_EQ(draw(1, 0, white, none), base);
  EXPECT_NE(draw(2, 0, white, none), base) << "other content";
  EXPECT_NE(draw(1, 0.01f, white, none), base) << "a small move";
  EXPECT_NE(draw(1, 0, Color{1, 1, 1, 0.5f}, none), base) << "a fade";
  EXPECT_NE(draw(1, 0, white, Color{1, 0, 0, 0.5f}), base) << "a hit flash";
}

// With the frame's view set, a kept mesh whose placed box lies wholly outside
// it is left out, one that reaches in is kept, screen meshes are always kept,
// and Clear forgets the view.
TEST(DrawList, KeptMeshesWhollyOutsideTheViewAreLeftOut) {
  const std::vector<engine::DrawVertex> mesh = SampleMesh();  // inside the box (-5, -1)..(7, 3)
  struct Case {
    Vec2 at;
    float rotation;
    DrawSpace space;
    bool kept;
  };
  const Case cases[] = {
      {{0, 0}, 0, DrawSpace::World, true},       {{30, 0}, 0, DrawSpace::World, false},  // right of the view
      {{-16, 0}, 0, DrawSpace::World, true},      // its right edge (x -9) reaches in
      {{-17.5f, 0}, 0, DrawSpace::World, false},  // ... and here stops short of it
      {{0, -12}, 90, DrawSpace::World, true},     // turned: it reaches up to y -5
      {{0, -14}, 90, DrawSpace::World, false},   {{30, 0}, 0, DrawSpace::Screen, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetWorldView({-10, -6}, {10, 6});
    DrawPlacement at;
    at.space = c.space;
    at.matrix = engine::Affine2::Compose(c.at, c.rotation, {1, 1});
    list.MeshKept(mesh.data(), mesh.size(), 1, {-5, -1}, {7, 3}, at);
    EXPECT_EQ(list.commands().size(), c.kept ? 1u : 0u) << c.at.x << ", " << c.at.y;
  }
  DrawList list;
  list.SetWorldView({-10, -6}, {10, 6});
  list.Clear();
  DrawPlacement far;
  far.matrix = engine::Affine2::Compose({100, 0}, 0, {1, 1});
  list.MeshKept(mesh.data(), mesh.size(), 1, {-5, -1}, {7, 3}, far);
  EXPECT_EQ(list.commands().size(), 1u) << "no view after Clear: everything is kept";
}

}  // namespace
