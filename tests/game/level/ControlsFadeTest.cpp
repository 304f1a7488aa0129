// The right-hand controls on a real HUD: translucent at rest, fading further
// while an enemy, an enemy shot or the character stands behind one on the
// screen, and back once it has gone; the other controls are not touched.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Group.h"
#include "game/base/GameLayers.h"
#include "game/level/ControlsFade.h"
#include "game/level/HudTestBed.h"

namespace {

using testing_support::HudTestBed;

float AlphaOf(engine::Object& control) { return control.GetComponent<engine::ui::Group>()->alpha; }

// The world point behind the centre of `control` on the screen.
engine::Vec2 Behind(HudTestBed& bed, engine::Object& control) {
  return engine::Camera::Main(bed.scene())->ScreenToWorldPoint(HudTestBed::ScreenPoint(control));
}

TEST(ControlsFadeTest, AControlFadesWhileAFoeOrTheCharacterIsBehindItAndComesBack) {
  struct Case {
    const char* what;
    int layer;
    const char* tag;
  } cases[] = {{"an enemy", game::GameLayers::Enemy, "Enemy"},
               {"an enemy shot", game::GameLayers::EnemyBullet, "Untagged"},
               {"the character", game::GameLayers::Player, "HealPlayer"}};
  for (const Case& c : cases) {
    HudTestBed bed(3);
    auto* fade = bed.scene().FindObjectOfType<game::ControlsFade>();
    ASSERT_NE(fade, nullptr);
    engine::Object& jump = bed.session->btnJump->object();
    engine::Object& bomb = bed.session->imgBtnBomb->object();
    EXPECT_NEAR(AlphaOf(jump), fade->restAlpha, 0.01f) << c.what;

    engine::Object& thing = bed.scene().CreateObject("Behind");
    thing.SetLayer(c.layer);
    thing.SetTag(c.tag);
    thing.transform().SetPosition(Behind(bed, jump));
    thing.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f}).SetTrigger(true);
    bed.world().StepSeconds(0.5);
    EXPECT_NEAR(AlphaOf(jump), fade->coveredAlpha, 0.01f) << c.what << " behind the jump button";
    EXPECT_NEAR(AlphaOf(bomb), fade->restAlpha, 0.01f) << c.what << " is not behind the grenade button";

    thing.SetActive(false);
    bed.world().StepSeconds(0.5);
    EXPECT_NEAR(AlphaOf(jump), fade->restAlpha, 0.01f) << c.what << " gone";
  }
}

}  // namespace
