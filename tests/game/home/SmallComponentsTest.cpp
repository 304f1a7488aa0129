// The home screen's two small components: a button hit only where its
// picture is opaque, and one object kept across scene changes.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/home/AlphaButton.h"
#include "game/home/DontDestroyObject.h"
#include "game/progress/ProgressTestBed.h"

namespace {

namespace ui = engine::ui;

// Two separate checks on a stepped test world. One taps two points of a round button and counts
// the clicks, so a hit is judged by the picture and not by the rectangle. The other keeps an
// object through two scene loads and compares its address afterwards. The keeping rests on a
// static flag, which a test must reset before its first Keep.
TEST(AlphaButtonTest, ARoundButtonIgnoresTouchesOnItsTransparentCorners) {
  testing_support::ProgressTestBed bed;
  ui::Canvas& canvas = ui::MakeCanvas(bed.world.scene(), "Canvas");
  ui::Button& button =
      ui::MakeButton(canvas.object(), "Round", ui::Picture::Of(ui::Shape::Oval({1, 0, 0, 1})));
  ui::RectOf(button.object()).Place({0.5f, 0.5f}, {0, 0}, {200, 200});
  button.object().AddComponent<game::AlphaButton>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  bed.world.Step();
  const engine::Vec2 centre = canvas.CanvasToScreen({960, 540});
  // Inside the 200 by 200 rectangle but outside its oval: 95 is under the half side of 100, while
  // the distance from the centre is about 134, beyond the radius of 100.
  const engine::Vec2 corner = canvas.CanvasToScreen({960 - 95, 540 + 95});
  bed.world.Tap(1, corner);
  EXPECT_EQ(clicks, 0) << "the corner of a round button is not the button";
  bed.world.Tap(1, centre);
  EXPECT_EQ(clicks, 1);
}

TEST(DontDestroyObjectTest, TheFirstKeptObjectOutlivesSceneChangesAndALaterOneGoes) {
  testing_support::ProgressTestBed bed;
  game::DontDestroyObject::created = false;  // a fresh run of the game
  engine::Runtime& rt = bed.world.runtime();
  rt.scenes().Add(1, "One", [](engine::SceneLoad&) {});
  rt.scenes().Add(2, "Two", [](engine::SceneLoad& load) {
    // By the time this scene loads the flag is already set, so this component counts as the later
    // one.
    load.scene().CreateObject("Copy").AddComponent<game::DontDestroyObject>();
  });
  engine::Object& kept = game::DontDestroyObject::Keep(rt, "Music");
  EXPECT_TRUE(game::DontDestroyObject::created);
  rt.scenes().LoadScene("One");
  bed.world.Step(2);
  rt.scenes().LoadScene("Two");
  bed.world.Step(2);
  EXPECT_EQ(&game::DontDestroyObject::Keep(rt, "Music"), &kept) << "the same object after two scene changes";
  EXPECT_EQ(rt.scenes().active()->Find("Copy"), nullptr) << "a later copy destroys itself";
}

}  // namespace
