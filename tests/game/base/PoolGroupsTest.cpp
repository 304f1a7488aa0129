// Pool groups and the streamed background pieces.
#include <gtest/gtest.h>

#include "game/base/PoolGroups.h"
#include "game/level/MapHowler.h"
#include "game/level/SetObjPool.h"
#include "harness/TestWorld.h"

namespace {

class StreamingTest : public ::testing::Test {
 protected:
  StreamingTest() {
    // The order matters: the template must be registered before the pooler makes instances from
    // it, and a step has to pass before pooledObjects can be read.
    world.runtime().templates().Register("Ground piece", [](engine::Object& o) {
      auto& piece = o.AddComponent<game::SetObjPool>();
      piece.sizeObj = 10;
      piece.numobj = 2;
    });
    engine::Object& groupObject = world.scene().CreateObject("PoolMap");
    map = &groupObject.AddComponent<game::PoolMap>();
    map->ground1 = &game::MakePooler(groupObject, "Ground piece", 3);
    player = &world.scene().CreateObject("player");
    world.Step();  // the pooler fills its list
  }
  // Makes a piece outside the pool, so ActivePieces does not count it. Its size equals the
  // template's, which puts its successor at x + 10.
  game::SetObjPool& FirstPiece(float x) {
    engine::Object& o = world.scene().CreateObject("first");
    o.transform().SetPosition({x, 0});
    auto& piece = o.AddComponent<game::SetObjPool>();
    piece.sizeObj = 10;
    piece.numobj = 2;
    piece.posPlayer = player;
    return piece;
  }
  int ActivePieces() {
    int n = 0;
    for (engine::Object* o : map->ground1->pooledObjects) n += o->activeSelf();
    return n;
  }
  testing_support::TestWorld world;
  game::PoolMap* map = nullptr;
  engine::Object* player = nullptr;
};

TEST_F(StreamingTest, AVisiblePiecePlacesItsSuccessorOnceAndLeavesWhenBehindThePlayer) {
  EXPECT_EQ(game::PoolMap::Instance(), map);
  game::SetObjPool& first = FirstPiece(0);
  first.OnBecameVisible();
  first.OnBecameVisible();  // seen again before it was recycled: nothing more
  // The successor comes with a delay: not yet after 0.05 s, but there by 0.15 s. Both calls above
  // fall before it, so a second placement would show as a count of 2.
  world.StepSeconds(0.05);
  EXPECT_EQ(ActivePieces(), 0);
  world.StepSeconds(0.1);
  ASSERT_EQ(ActivePieces(), 1);
  EXPECT_FLOAT_EQ(map->ground1->pooledObjects[0]->transform().position().x, 10);

  first.OnBecameInvisible();  // still ahead of the player: stays
  world.StepSeconds(0.2);
  EXPECT_TRUE(first.object().activeSelf());
  // The same call now ends differently, because the player at 30 is past the piece at 0.
  player->transform().SetPosition({30, 0});
  first.OnBecameInvisible();
  world.StepSeconds(0.2);
  EXPECT_FALSE(first.object().activeSelf()) << "a ground piece behind the player goes back";
  EXPECT_FALSE(first.setpoolObj);

  map->DeactivePool();
  EXPECT_EQ(ActivePieces(), 0);
}

TEST_F(StreamingTest, BackdropsTrailTwentyUnitsAndTheWonBossMapStays) {
  game::SetObjPool& sky = FirstPiece(0);
  sky.bgPool = true;
  // The player is 5 units past the backdrop, still within its 20. At 21 the limit is crossed, and
  // one step is enough because the piece is by then watching for it.
  player->transform().SetPosition({5, 0});
  sky.OnBecameInvisible();
  world.StepSeconds(0.2);
  EXPECT_TRUE(sky.object().activeSelf()) << "a backdrop starts watching instead";
  EXPECT_TRUE(sky.checkendCam);
  player->transform().SetPosition({21, 0});
  world.Step();
  EXPECT_FALSE(sky.object().activeSelf());

  auto& howler = world.scene().CreateObject("MapHowler").AddComponent<game::MapHowler>();
  howler.victory = true;
  game::SetObjPool& arena = FirstPiece(0);
  arena.poolMapBoss = true;
  // The player still stands at 21, past this piece at 0, so what keeps it is victory together with
  // poolMapBoss.
  arena.OnBecameInvisible();
  world.StepSeconds(0.2);
  EXPECT_TRUE(arena.object().activeSelf()) << "the boss map is kept once the chase is won";
}

}  // namespace
