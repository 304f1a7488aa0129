// Scenery pieces make their shapes once and then only place them: what a
// piece adds to the frame is, vertex for vertex, what drawing its shapes
// straight adds, for every kind, turned, mirrored, scaled and tinted, and a
// piece whose kind changes draws the new kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "game/level/LevelProps.h"
#include "harness/TestWorld.h"

namespace {

// The piece's shapes are kept meshes placed while the frame is converted to
// pixels; PlacedVertices places them exactly as the renderer does.
void ExpectSameVertices(const engine::DrawList& a, const engine::DrawList& b, const std::string& what) {
  const std::vector<engine::DrawVertex> x = a.PlacedVertices(), y = b.PlacedVertices();
  ASSERT_EQ(x.size(), y.size()) << what;
  ASSERT_GT(x.size(), 0u) << what;
  for (std::size_t i = 0; i < x.size(); ++i) {
    ASSERT_TRUE(x[i].position.x == y[i].position.x && x[i].position.y == y[i].position.y)
        << what << " vertex " << i;
    ASSERT_TRUE(x[i].color.r == y[i].color.r && x[i].color.g == y[i].color.g &&
                x[i].color.b == y[i].color.b && x[i].color.a == y[i].color.a)
        << what << " vertex " << i;
  }
}

TEST(DecorTest, APieceDrawsExactlyTheShapesOfItsKindWhereverItStands) {
  testing_support::TestWorld world;
  auto& o = world.scene().CreateObject("Decor");
  auto& decor = o.AddComponent<game::Decor>();
  struct Pose {
    engine::Vec2 at;
    float rotation;
    engine::Vec2 scale;
    float size;
    int world;
  };
  const Pose poses[] = {{{0, 0}, 0, {1, 1}, 1, 1},
                        {{12.5f, -3.25f}, 17, {-1, 1}, 1.6f, 2},
                        {{-40, 8}, -90, {0.5f, 2}, 0.7f, 3}};
  for (const char* kind : {"tree", "palm", "bush", "rock", "crate", "sign"}) {
    for (const Pose& p : poses) {
      decor.kind = kind;
      decor.size = p.size;
      decor.world = p.world;
      o.transform().SetLocalPosition(p.at);
      o.transform().SetLocalRotation(p.rotation);
      o.transform().SetLocalScale(p.scale);
      engine::DrawList placed, again, straight;
      decor.Draw(placed);
      decor.Draw(placed);  // the second time from what the first one made
      decor.Draw(again);
      decor.Draw(again);
      engine::DrawPlacement at = decor.Placement();
      at.matrix = at.matrix * engine::Affine2::Compose({}, 0, {p.size, p.size});
      decor.DrawShapes(straight, at);
      decor.DrawShapes(straight, at);
      ExpectSameVertices(placed, straight, std::string(kind) + " in world " + std::to_string(p.world));
      // The frame's digest reads the kept shapes by their key and placement.
      EXPECT_EQ(placed.Digest(), again.Digest()) << kind;
    }
  }
}

}  // namespace
