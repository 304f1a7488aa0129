// The player's control layout: the default fits every phone, a control moved
// off the safe area or onto another is refused by the check, the stored text
// comes back as it went in and a broken one falls back to the default without
// being lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "game/home/ControlLayout.h"

namespace {

using game::ControlLayout;
using Item = ControlLayout::Item;
using engine::Vec2;

// Safe areas in canvas units (1080 tall): 16:9, 19.5:9, 21:9 and 21:9 less a notch on each side.
const Vec2 kAreas[] = {{1920, 1080}, {2340, 1080}, {2520, 1080}, {2300, 1080}};

// Check answers with an empty string when all is well and otherwise with the complaint, which the
// failure then prints.
TEST(ControlLayoutTest, TheDefaultFitsEveryPhone) {
  for (Vec2 area : kAreas) EXPECT_EQ(ControlLayout::Default().Check(area), "") << area.x;
}

TEST(ControlLayoutTest, MovingOrGrowingAControlIsCheckedAgainstTheSafeAreaAndTheOthers) {
  // Heights count from the bottom edge: 60 is too low for the jump button, and 1000 reaches into
  // the top bar.
  const Vec2 area{1920, 1080};
  struct Case {
    const char* what;
    Item item;
    Vec2 centre;  // area coordinates; {-1, -1}: stays
    float scale;
    const char* says;  // "" when it fits
  };
  const Case cases[] = {
      {"the jump button to the middle", Item::Jump, {960, 500}, 1, ""},
      {"the jump button half off the right edge", Item::Jump, {1900, 500}, 1, "Jump leaves the safe area"},
      {"the jump button off the bottom", Item::Jump, {960, 60}, 1, "Jump leaves the safe area"},
      {"the skill button into the top bar", Item::Skill, {960, 1000}, 1, "Skill leaves the safe area"},
      {"the jump button onto the fire stick", Item::Jump, {1500, 250}, 1, "Jump covers Fire"},
      {"the fire stick onto the move control", Item::Fire, {500, 300}, 1, "Move"},
      {"the fire stick grown into the jump button", Item::Fire, {-1, -1}, 1.5f, "Jump covers Fire"},
      {"the grenade button at its smallest", Item::Grenade, {-1, -1}, 0.7f, ""},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh default, so a control moved in one row cannot get in the way
    // in the next.
    ControlLayout layout = ControlLayout::Default();
    // A negative x marks a control that keeps its default place and is only scaled.
    if (c.centre.x >= 0) layout.MoveTo(c.item, c.centre, area);
    layout.SetScale(c.item, c.scale);
    const std::string said = layout.Check(area);
    // The fitting cases need their own branch: find("") succeeds at position 0 in any text, so the
    // search below would pass whatever Check said.
    if (*c.says == 0)
      EXPECT_EQ(said, "") << c.what;
    else
      EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
  }
}

TEST(ControlLayoutTest, AControlPutNearARightCornerStaysThereOnAWiderPhone) {
  ControlLayout layout = ControlLayout::Default();
  layout.MoveTo(Item::Heal, {1700, 700}, {1920, 1080});
  EXPECT_EQ(layout.CentreIn(Item::Heal, {1920, 1080}), (Vec2{1700, 700}));
  // The distance to the right edge is kept: 1920 - 1700 = 220, and 2520 - 220 = 2300.
  EXPECT_EQ(layout.CentreIn(Item::Heal, {2520, 1080}), (Vec2{2300, 700}));
  layout.MoveTo(Item::Heal, {300, 700}, {1920, 1080});
  // Moved to the left part, the same control now keeps its distance from the left edge, so the
  // wider area changes nothing.
  EXPECT_EQ(layout.CentreIn(Item::Heal, {2520, 1080}), (Vec2{300, 700}));
}

TEST(ControlLayoutTest, ScaleAndOpacityKeepToTheirRanges) {
  ControlLayout layout = ControlLayout::Default();
  // One asked value goes to both setters, which clamp to different ranges: 0.1 becomes scale 0.7
  // and opacity 0.2, 3 becomes 1.5 and 1, and 0.85 lies inside both.
  const struct {
    float asked, scale, opacity;
  } cases[] = {{0.1f, 0.7f, 0.2f}, {0.85f, 0.85f, 0.85f}, {3, 1.5f, 1}};
  for (const auto& c : cases) {
    layout.SetScale(Item::Fire, c.asked);
    layout.SetOpacity(Item::Fire, c.asked);
    EXPECT_FLOAT_EQ(layout[Item::Fire].scale, c.scale) << c.asked;
    EXPECT_FLOAT_EQ(layout[Item::Fire].opacity, c.opacity) << c.asked;
  }
}

TEST(ControlLayoutTest, TheStoredLayoutComesBackAndABrokenOneFallsBackWithoutBeingLost) {
  // Declared before the log and the store, so it is destroyed after them and the directory
  // outlasts the store opened in it.
  testing_support::TempDir dir;
  engine::Log log;
  log.SetConsoleEnabled(false);
  // Captured so that the warning can be looked for after the broken texts.
  log.SetCapture(true);
  std::string error;
  std::unique_ptr<engine::Store> opened = engine::Store::Open(dir.path(), log, error);
  ASSERT_TRUE(opened) << error;
  engine::Store& store = *opened;
  EXPECT_EQ(ControlLayout::Load(store, &log), ControlLayout::Default());  // nothing stored yet

  ControlLayout mine = ControlLayout::Default();
  // A position, a scale and an opacity are changed on two controls, so the comparison after
  // loading would notice any of the three being dropped.
  mine.MoveTo(Item::Jump, {960, 500}, {1920, 1080});
  mine.SetScale(Item::Jump, 1.3f);
  mine.SetOpacity(Item::Move, 0.4f);
  mine.Save(store);
  EXPECT_EQ(ControlLayout::Load(store, &log), mine);

  // Three ways to be wrong: text that does not parse, an entry that is a number instead of an
  // object, and a well-formed entry under a name that is refused.
  const char* broken[] = {
      "not json",
      R"({"Move": 1})",
      R"({"Wheel": {"corner": [0, 0], "at": [1, 1], "scale": 1, "opacity": 1}})",
  };
  for (const char* text : broken) {
    store.SetString(ControlLayout::kKey, text);
    EXPECT_EQ(ControlLayout::Load(store, &log), ControlLayout::Default()) << text;
    // Load must not write its fallback back to the store, or the player's text would be gone after
    // one start.
    EXPECT_EQ(store.GetString(ControlLayout::kKey), text);  // kept until the player saves again
  }
  // Asked once after the loop, so a single warning from any of the three texts satisfies it.
  EXPECT_TRUE(log.Contains("control layout cannot be used"));

  // Out of range or a corner that is no corner: refused, naming the control.
  const nlohmann::json stored = nlohmann::json::parse(mine.ToJson());
  // Each value lies just outside what is allowed: 1.6 over the top scale of 1.5, 0.1 under the
  // lowest opacity of 0.2. The setters clamp such values, but reading refuses them.
  for (const auto& [field, value] :
       {std::pair{"scale", nlohmann::json(1.6)}, std::pair{"opacity", nlohmann::json(0.1)},
        std::pair{"corner", nlohmann::json::array({0.5, 0})}}) {
    // A new copy each time leaves one wrong field, so the refusal can only come from that field.
    nlohmann::json bad = stored;
    bad["Jump"][field] = value;
    ControlLayout read;
    std::string why;
    EXPECT_FALSE(ControlLayout::FromJson(bad.dump(), read, why)) << field;
    EXPECT_NE(why.find("Jump"), std::string::npos) << why;
  }
}

}  // namespace
