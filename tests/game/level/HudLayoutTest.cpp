// The HUD's layout on the phones it is made for: from 16:9 to 21:9, with and
// without a notch, every counter and control lies inside the safe part of the
// screen and no two of them cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/home/ControlLayout.h"
#include "game/level/HudTestBed.h"
#include "harness/SafeLayout.h"

namespace {

using testing_support::HudTestBed;

// What a player sees and touches: the counters along the top and every control.
std::vector<engine::Object*> Layout(HudTestBed& bed) {
  game::GameScreenManager& s = *bed.session;
  std::vector<engine::Object*> parts{
      &s.imgAvatarCharacter->object(),  bed.scene().Find("HealthBar"),    bed.scene().Find("Clock"),
      bed.scene().Find("Coins"),        bed.scene().Find("Gems"),         bed.scene().Find("Pause"),
      s.joystickMove->background.get(), s.joystickFire->background.get(), &s.btnJump->object(),
      &s.imgBtnBomb->object(),          &s.imgBtnSkill->object(),         &s.imgBtnHealing->object(),
      &s.imgBtnChangeGun->object()};
  for (engine::Object* o : parts) EXPECT_NE(o, nullptr);
  return parts;
}

TEST(HudLayoutTest, EveryControlStaysInsideTheSafeAreaWithoutCoveringAnother) {
  for (const testing_support::PhoneScreen& screen : testing_support::Phones()) {
    HudTestBed bed(3);
    bed.device().SetScreenSize(screen.width, screen.height);
    bed.device().SetSafeArea(
        {screen.notch, 0, screen.width - 2 * screen.notch, static_cast<float>(screen.height)});
    bed.world().Step(2);
    std::vector<engine::Object*> parts = Layout(bed);
    for (engine::Object* o : parts) ASSERT_NE(o, nullptr);
    testing_support::ExpectInsideSafeAreaApart(*bed.hud->object().GetComponent<engine::ui::Canvas>(), screen,
                                               parts, "HUD");
  }
}

// The player's stored layout places, sizes and fades the controls; one that
// would leave this screen's safe area is refused for the default.
TEST(HudLayoutTest, TheHudKeepsThePlayersLayoutAndRefusesOneThatLeavesTheSafeArea) {
  using game::ControlLayout;
  using Item = ControlLayout::Item;
  const engine::Vec2 area{1920, 1080};
  ControlLayout mine = ControlLayout::Default();
  // Left of the character and above its head: a control over the character fades further.
  mine.MoveTo(Item::Jump, {560, 760}, area);
  mine.SetScale(Item::Jump, 1.3f);
  mine.SetOpacity(Item::Jump, 0.5f);
  mine.SetOpacity(Item::SwitchGun, 0.4f);
  ControlLayout off = ControlLayout::Default();
  off.MoveTo(Item::Jump, {1900, 500}, area);
  const struct {
    const char* what;
    ControlLayout stored;
    ControlLayout used;
  } cases[] = {{"the player's layout", mine, mine},
               {"a layout off the screen", off, ControlLayout::Default()}};
  for (const auto& c : cases) {
    HudTestBed bed(3, 1, 0, 0, [&](engine::Store& store) { c.stored.Save(store); });
    bed.world().StepSeconds(1);  // the right-hand fades have settled
    engine::Object& jump = bed.session->btnJump->object();
    const engine::ui::RectF box = engine::ui::RectOf(jump).CanvasBounds();
    const engine::Vec2 centre = c.used.CentreIn(Item::Jump, area);
    EXPECT_NEAR(box.center().x, centre.x, 0.5f) << c.what;
    EXPECT_NEAR(box.center().y, centre.y, 0.5f) << c.what;
    EXPECT_NEAR(box.width(), 200 * c.used[Item::Jump].scale, 0.5f) << c.what;
    // The fade multiplies the player's opacity; the gun switch does not fade.
    EXPECT_NEAR(jump.GetComponent<engine::ui::Group>()->alpha, 0.72f * c.used[Item::Jump].opacity, 0.01f)
        << c.what;
    EXPECT_FLOAT_EQ(bed.session->imgBtnChangeGun->object().GetComponent<engine::ui::Group>()->alpha,
                    c.used[Item::SwitchGun].opacity)
        << c.what;
    EXPECT_EQ(bed.world().log().Contains("does not fit this screen"), &c.stored == &cases[1].stored)
        << c.what;
  }
}

// The boss's bar lives in the HUD strip; a dialog opened over the fight
// covers it wherever the two meet (the bar was once drawn over the revive
// dialog's title). Each segment's centre inside the dialog shows the dialog,
// not the segment it showed before the dialog opened.
TEST(HudLayoutTest, ADialogIsDrawnOverTheBossBarWhereverTheyMeet) {
  HudTestBed bed(5);
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  settings.width = 1280;
  settings.height = 720;
  std::string error;
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Create(settings, error);
  ASSERT_TRUE(renderer) << error;
  bed.device().SetScreenSize(settings.width, settings.height);
  const game::FlyBossHealthBar bar = game::FlyBossHealthBar::Build(bed.scene());
  bed.world().Step();
  renderer->RenderFrame(bed.world().runtime());
  const engine::Image before = renderer->Capture();

  bed.hud->PlayerDie();
  bed.world().StepSeconds(0.5);
  bed.hud->ShowDialogRevive();
  bed.world().StepSeconds(0.5);  // the dialog has opened
  ASSERT_TRUE(HudTestBed::Shown(bed.hud->dialogRevive));
  renderer->RenderFrame(bed.world().runtime());
  const engine::Image after = renderer->Capture();

  std::vector<engine::ui::RectF> dialog;  // the dialog's opaque parts, in screen pixels
  for (const char* part : {"Panel", "Banner"}) {
    engine::Object* o = bed.hud->dialogRevive->FindDeep(part);
    ASSERT_NE(o, nullptr) << part;
    engine::ui::RectTransform& rect = engine::ui::RectOf(*o);
    const engine::ui::RectF b = rect.CanvasBounds();
    const engine::Vec2 p = rect.canvas()->CanvasToScreen(b.min), q = rect.canvas()->CanvasToScreen(b.max);
    dialog.push_back({{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}});
  }
  int met = 0;
  for (engine::Object* segment : bar.segments) {
    const engine::Vec2 at = HudTestBed::ScreenPoint(*segment);
    bool inside = false;
    for (const engine::ui::RectF& r : dialog)
      inside =
          inside || (at.x > r.min.x + 2 && at.x < r.max.x - 2 && at.y > r.min.y + 2 && at.y < r.max.y - 2);
    if (!inside) continue;
    ++met;
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const engine::Color was = before.ColorAt(x, y), now = after.ColorAt(x, y);
    EXPECT_GT(std::abs(was.r - now.r) + std::abs(was.g - now.g) + std::abs(was.b - now.b), 0.1f)
        << "the bar shows through the dialog at " << x << "," << y;
  }
  EXPECT_GT(met, 0) << "the dialog and the bar never meet: the check saw nothing";
}

}  // namespace
