// The HUD's layout on the phones it is made for: from 16:9 to 21:9, with and
// without a notch, every counter and control lies inside the safe part of the
// screen and no two of them cover each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/level/HudTestBed.h"

namespace {

using engine::ui::RectF;
using testing_support::HudTestBed;

struct Placed {
  std::string name;
  RectF box;  ///< canvas units
};

bool Overlap(const RectF& a, const RectF& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What a player sees and touches: the counters along the top and every control.
std::vector<Placed> Layout(HudTestBed& bed) {
  game::GameScreenManager& s = *bed.session;
  std::vector<engine::Object*> parts{
      &s.imgAvatarCharacter->object(),  bed.scene().Find("HealthBar"),    bed.scene().Find("Clock"),
      bed.scene().Find("Coins"),        bed.scene().Find("Gems"),         bed.scene().Find("Pause"),
      s.joystickMove->background.get(), s.joystickFire->background.get(), &s.btnJump->object(),
      &s.imgBtnBomb->object(),          &s.imgBtnSkill->object(),         &s.imgBtnHealing->object(),
      &s.imgBtnChangeGun->object()};
  std::vector<Placed> out;
  for (engine::Object* o : parts) {
    EXPECT_NE(o, nullptr);
    if (o) out.push_back({o->name(), engine::ui::RectOf(*o).CanvasBounds()});
  }
  return out;
}

TEST(HudLayoutTest, EveryControlStaysInsideTheSafeAreaWithoutCoveringAnother) {
  struct Screen {
    int width, height;
    float notch;  ///< pixels cut from the left and the right
  };
  for (const Screen& screen :
       {Screen{1920, 1080, 0}, Screen{2340, 1080, 0}, Screen{2520, 1080, 0}, Screen{2520, 1080, 110}}) {
    HudTestBed bed(3);
    bed.device().SetScreenSize(screen.width, screen.height);
    bed.device().SetSafeArea(
        {screen.notch, 0, screen.width - 2 * screen.notch, static_cast<float>(screen.height)});
    bed.world().Step(2);
    engine::ui::Canvas& canvas = *bed.hud->object().GetComponent<engine::ui::Canvas>();
    const float scale = canvas.scaleFactor();
    const RectF safe{{screen.notch / scale, 0}, {canvas.size().x - screen.notch / scale, canvas.size().y}};
    const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " notch " +
                           std::to_string(static_cast<int>(screen.notch));
    std::vector<Placed> parts = Layout(bed);
    for (const Placed& p : parts) {
      EXPECT_GE(p.box.min.x, safe.min.x) << p.name << " at " << at;
      EXPECT_LE(p.box.max.x, safe.max.x) << p.name << " at " << at;
      EXPECT_GE(p.box.min.y, safe.min.y) << p.name << " at " << at;
      EXPECT_LE(p.box.max.y, safe.max.y) << p.name << " at " << at;
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].box, parts[j].box))
            << parts[i].name << " and " << parts[j].name << " at " << at;
  }
}

}  // namespace
