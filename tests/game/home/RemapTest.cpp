// The key and pad settings: a key or pad button bound to an action leaves the
// action that had it, one that moves or goes back is refused, the choices are
// stored and read back over the default layout (a broken text falls back
// without being lost), and the settings' panel binds the next key pressed.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/home/HomeTestBed.h"
#include "game/home/RemapPanel.h"
#include "game/home/Remapping.h"

namespace {

using engine::Key;
using engine::PadButton;
using engine::ui::Action;
using engine::ui::ControlBindings;
using game::Remapping;

TEST(RemapTest, AKeyOrButtonGoesToOneActionAndMovingOrBackKeepTheirs) {
  struct KeyCase {
    Action action;
    Key key;
    bool bound;
    const char* jumpKeys;  // the jump keys afterwards
  };
  const KeyCase keys[] = {
      {Action::Jump, Key::F, true, "F"},           // Space and K go
      {Action::Fire, Key::Space, true, "K"},       // Space leaves the jump
      {Action::Jump, Key::W, false, "Space / K"},  // moves
      {Action::Jump, Key::Left, false, "Space / K"},
      {Action::Skill, Key::Escape, false, "Space / K"},  // goes back
  };
  for (const KeyCase& c : keys) {
    ControlBindings bindings;
    std::string why;
    EXPECT_EQ(Remapping::AssignKey(bindings, c.action, c.key, why), c.bound) << engine::KeyName(c.key);
    EXPECT_EQ(Remapping::KeysText(bindings, Action::Jump), c.jumpKeys) << engine::KeyName(c.key);
    if (c.bound) {
      EXPECT_EQ(Remapping::KeysText(bindings, c.action), engine::KeyName(c.key));
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
  ControlBindings bindings;
  std::string why;
  EXPECT_TRUE(Remapping::AssignPadButton(bindings, Action::Jump, PadButton::North, why));
  EXPECT_EQ(Remapping::PadText(bindings, Action::Jump), "Y");
  EXPECT_EQ(Remapping::PadText(bindings, Action::Skill), "—");  // it had North
  EXPECT_FALSE(Remapping::AssignPadButton(bindings, Action::Heal, PadButton::DpadUp, why));
  EXPECT_FALSE(Remapping::AssignPadButton(bindings, Action::Heal, PadButton::Start, why));
  EXPECT_EQ(Remapping::PadText(bindings, Action::Heal), "LB");
  // The fire stick keeps its right stick whatever its buttons.
  EXPECT_EQ(bindings.StickOf(Action::Fire), engine::ui::PadStick::Right);
}

TEST(RemapTest, TheChoicesAreStoredOverTheDefaultsAndABrokenTextFallsBack) {
  testing_support::ProgressTestBed bed;
  ControlBindings mine;
  std::string why;
  ASSERT_TRUE(Remapping::AssignKey(mine, Action::Grenade, Key::Num4, why));
  ASSERT_TRUE(Remapping::AssignPadButton(mine, Action::Heal, PadButton::RightShoulder, why));
  Remapping::Save(mine, bed.store());
  const ControlBindings read = Remapping::Load(bed.store(), &bed.world.log());
  for (Action a : Remapping::kActions) {
    EXPECT_EQ(read.KeysOf(a), mine.KeysOf(a)) << engine::ui::ActionName(a);
    EXPECT_EQ(read.PadButtonsOf(a), mine.PadButtonsOf(a)) << engine::ui::ActionName(a);
  }
  EXPECT_EQ(read.KeysOf(Action::Back), ControlBindings().KeysOf(Action::Back));

  const char* broken[] = {
      "[1, 2]",
      R"({"Move": {"keys": ["F"], "pad": []}})",
      R"({"Jump": {"keys": ["Banana"], "pad": []}})",
      R"({"Jump": {"keys": ["W"], "pad": []}})",
      R"({"Jump": {"keys": ["F"], "pad": []}, "Skill": {"keys": ["F"], "pad": []}})",
      R"({"Jump": {"keys": [], "pad": ["DpadUp"]}})",
  };
  for (const char* text : broken) {
    bed.store().SetString(Remapping::kKey, text);
    const ControlBindings fallback = Remapping::Load(bed.store(), &bed.world.log());
    EXPECT_EQ(Remapping::KeysText(fallback, Action::Jump), "Space / K") << text;
    EXPECT_EQ(bed.store().GetString(Remapping::kKey), text);
  }
  EXPECT_TRUE(bed.world.log().Contains("key bindings cannot be used"));
}

TEST(RemapTest, ThePanelBindsTheNextKeyPressedAndStoresItAtOnce) {
  testing_support::HomeTestBed bed;
  bed.Open();
  bed.Tap("Settings");
  bed.world().Step(15);
  bed.Tap("EditKeys");
  game::RemapPanel* panel = bed.Find("RemapPanel")->GetComponent<game::RemapPanel>();
  ASSERT_TRUE(panel && panel->isOpen());
  EXPECT_EQ(panel->keyTexts[1]->text, "Space / K");  // the jump row

  bed.Tap("RemapKeyJump");
  EXPECT_EQ(panel->keyTexts[1]->text, game::RemapPanel::kWaitKey);
  bed.world().input().KeyDown(Key::W);  // moves: refused, the wait ends
  bed.world().Step();
  bed.world().input().KeyUp(Key::W);
  EXPECT_FALSE(panel->waiting());
  EXPECT_EQ(panel->keyTexts[1]->text, "Space / K");

  bed.Tap("RemapKeyJump");
  bed.world().input().KeyDown(Key::F);
  bed.world().Step();
  bed.world().input().KeyUp(Key::F);
  EXPECT_EQ(panel->keyTexts[1]->text, "F");
  const ControlBindings& live = ControlBindings::Of(bed.world().runtime());
  EXPECT_EQ(live.KeysOf(Action::Jump), std::vector<Key>{Key::F});
  EXPECT_NE(bed.store().GetString(Remapping::kKey).find(R"("Jump":{"keys":["F"])"), std::string::npos);

  bed.Tap("RemapPadJump");
  bed.Back();  // ends the wait only
  EXPECT_TRUE(panel->isOpen());
  EXPECT_FALSE(panel->waiting());
  bed.Tap("RemapReset");
  EXPECT_EQ(panel->keyTexts[1]->text, "Space / K");
  bed.Back();
  EXPECT_FALSE(panel->isOpen());
  EXPECT_TRUE(bed.Shown(bed.Find("DialogSetting")));
}

}  // namespace
