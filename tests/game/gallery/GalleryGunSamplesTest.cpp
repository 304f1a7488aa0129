// The weapons card: a real character on the range goes through every gun,
// and the whole tour runs without a warning or an error.

#include <gtest/gtest.h>

#include "game/gallery/GalleryGunSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

TEST(GalleryGunSamplesTest, TheRangeGoesThroughEveryGunCleanly) {
  testing_support::CombatTestBed bed;
  game::GallerySamples& samples = game::GallerySamples::Of(bed.world.runtime());
  game::GalleryGunSamples::Register(samples);
  ASSERT_EQ(samples.samples().size(), 1u);
  engine::Object& root = bed.scene().CreateObject("Card");
  root.transform().SetPosition({0, 2});
  samples.samples().front().build({bed.scene(), root, game::GalleryScene::kCardContent});
  bool flamed = false;
  bed.world.StepUntil(
      [&] {
        flamed = flamed || game::GameContext::currentGun == 4;
        return flamed && game::GameContext::currentGun == 1;  // round again to gun M
      },
      60 * 40);
  EXPECT_TRUE(flamed) << "the tour reached the flame";
  EXPECT_EQ(game::GameContext::currentGun, 1);
  EXPECT_EQ(bed.Problems(), "");
}

}  // namespace
