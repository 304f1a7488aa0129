// The gallery's cave-light card: the lanterns light the rock around them,
// the dark between them stays dark but for the blast, which lights it for a
// moment on its beat, and the soldier's light walks with him.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Darkness.h"
#include "game/gallery/GalleryLightSample.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

TEST(GalleryLightSampleTest, LampsLightTheirRockAndTheBlastLightsTheDarkOnItsBeat) {
  testing_support::TestWorld world;
  engine::Runtime& rt = world.runtime();
  game::GalleryLightSample::Register(game::GallerySamples::Of(rt));
  game::GalleryScene::Register(rt);
  rt.scenes().LoadScene(game::GalleryScene::kName);
  world.Step(2);
  engine::Scene& scene = *rt.scenes().active();
  auto* dark = scene.FindObjectOfType<engine::Darkness>();
  ASSERT_TRUE(dark);
  engine::Object* blast = scene.Find("Blast");
  engine::Object* soldier = scene.Find("Soldier");
  ASSERT_TRUE(blast && soldier);
  float litest = 1, darkest = 0, soldierWorst = 0;
  float soldierLeft = 1e9f, soldierRight = -1e9f;
  for (int tick = 0; tick < 60 * 6; ++tick) {
    world.Step();
    const float left = dark->DarknessAt(blast->transform().position() + engine::Vec2{0, 1.0f});
    litest = std::min(litest, left);
    darkest = std::max(darkest, left);
    const engine::Vec2 at = soldier->transform().position();
    soldierWorst = std::max(soldierWorst, dark->DarknessAt(at + engine::Vec2{0, 0.6f}));
    soldierLeft = std::min(soldierLeft, at.x);
    soldierRight = std::max(soldierRight, at.x);
  }
  EXPECT_LT(litest, 0.4f);         // the blast's moment
  EXPECT_GT(darkest, 0.6f);        // and the dark between its beats (the soldier passing lights some of it)
  EXPECT_LT(soldierWorst, 0.05f);  // he always stands in his own light
  EXPECT_GT(soldierRight - soldierLeft, 2.0f);
  for (const char* lamp : {"Lamp"}) {
    engine::Object* o = scene.Find(lamp);
    ASSERT_TRUE(o);
    EXPECT_LT(dark->DarknessAt(o->transform().position()), 0.3f);
  }
  EXPECT_FALSE(world.log().Contains("error"));
}

}  // namespace
