// The HUD's layout on the phones it is made for: from 16:9 to 21:9, with and
// without a notch, every counter and control lies inside the safe part of the
// screen and no two of them cover each other.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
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

}  // namespace
