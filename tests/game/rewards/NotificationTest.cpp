// The on-screen notice: timing on real time, one notice for the whole run.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"

namespace {

using game::Notification;

class NotificationTest : public ::testing::Test {
 protected:
  NotificationTest() : notice(Notification::Ensure(bed.world.runtime())) {}
  // Steps real time in small ticks to `seconds` after the last mark.
  void At(double seconds) {
    bed.world.StepSeconds(seconds - elapsed);
    elapsed = seconds;
  }
  testing_support::ProgressTestBed bed;
  Notification& notice;
  double elapsed = 0;
};

TEST_F(NotificationTest, ANoticeStaysTwoSecondsThenFadesForOne) {
  EXPECT_FALSE(notice.isShowing());
  Notification::Instance()->ShowMessenger("你没有足够的钻石");
  EXPECT_TRUE(notice.isShowing());
  EXPECT_EQ(notice.lblNotification->text, "你没有足够的钻石");
  auto* group = notice.imgFade->object().GetComponent<engine::ui::Group>();
  At(1.0);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "faded in";
  At(2.5);
  EXPECT_TRUE(notice.isShowing());
  EXPECT_LT(group->alpha, 0.01f) << "faded out after two seconds";
  At(3.05);
  EXPECT_FALSE(notice.isShowing());
}

TEST_F(NotificationTest, ASecondNoticeReplacesTheTextAndStaysThreeSecondsFromItself) {
  notice.ShowNotification("first");
  At(1.0);
  notice.ShowNotification("second");
  EXPECT_EQ(notice.text(), "second");
  At(3.5);  // the first one's end has passed
  EXPECT_TRUE(notice.isShowing());
  At(3.95);
  EXPECT_TRUE(notice.isShowing());
  At(4.05);
  EXPECT_FALSE(notice.isShowing());
}

TEST_F(NotificationTest, ANoticeWhileTheGameIsFrozenStillFades) {
  bed.world.time().SetTimeScale(0);
  notice.ShowNotification("暂停");
  At(3.1);
  EXPECT_FALSE(notice.isShowing());
}

TEST_F(NotificationTest, OneNoticeServesTheWholeRun) {
  // A second notice, say in a scene's own layout, removes itself at creation.
  engine::Object& extra = bed.world.scene().CreateObject("OtherNotice");
  extra.AddComponent<Notification>();
  EXPECT_TRUE(extra.destroyRequested());
  EXPECT_EQ(Notification::Instance(), &notice);
  EXPECT_EQ(&Notification::Ensure(bed.world.runtime()), &notice);

  auto& scenes = bed.world.runtime().scenes();
  scenes.Add(-1, "Loading", [](engine::SceneLoad&) {});
  scenes.LoadScene("Loading");
  bed.world.Step(2);
  notice.ShowMessenger("still here");
  EXPECT_TRUE(notice.isShowing());
  EXPECT_EQ(&notice.object().scene(), &scenes.persistent());
  EXPECT_GT(notice.object().GetComponent<engine::ui::Canvas>()->sortingLayer, 100) << "above every screen";
}

TEST_F(NotificationTest, TheProgressFacadesNoticesShowHere) {
  game::CacheGame::AddGrenade(3);
  EXPECT_TRUE(notice.isShowing());
  EXPECT_EQ(notice.text(), "手榴弹数量+3");
}

TEST_F(NotificationTest, TheNoticeLetsTouchesThrough) {
  engine::ui::Canvas::Hit hit;
  notice.ShowNotification("over the buttons");
  bed.world.Step();
  auto* canvas = notice.object().GetComponent<engine::ui::Canvas>();
  engine::Vec2 middle = canvas->CanvasToScreen(canvas->size() * 0.5f + engine::Vec2{0, 320});
  EXPECT_FALSE(canvas->Raycast(middle, hit));
}

}  // namespace

namespace {

// The notice on a real (headless) screen: its backdrop and its Chinese text are drawn where it stands.
TEST(NotificationScreenTest, TheNoticeIsDrawnWithItsText) {
  testing_support::ProgressTestBed bed;
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  settings.width = 960;
  settings.height = 540;
  std::string error;
  auto renderer = engine::Renderer::Create(settings, error);
  ASSERT_TRUE(renderer) << error;
  renderer->SyncScreenSize(bed.world.runtime().device());
  Notification& notice = Notification::Ensure(bed.world.runtime());
  notice.ShowMessenger("你没有足够的钻石");
  bed.world.StepSeconds(0.5);
  renderer->RenderFrame(bed.world.runtime());
  engine::Image shot = renderer->Capture();
  // The backdrop: 1100×120 canvas units centred 220 below the top (half scale on this screen).
  int light = 0, backdrop = 0;
  for (int y = 55; y < 110; ++y)
    for (int x = 200; x < 760; ++x) {
      engine::Color c = shot.ColorAt(x, y);
      if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++light;
      if (c.b > c.r && c.r < 0.15f && c.g < 0.15f) ++backdrop;
    }
  EXPECT_GT(light, 200) << "the text's strokes";
  EXPECT_GT(backdrop, 5000) << "the dark backdrop";
  // Nothing of it above or below its band.
  for (int x = 200; x < 760; x += 7) EXPECT_FALSE(shot.ColorAt(x, 20).r > 0.8f);
}

}  // namespace
