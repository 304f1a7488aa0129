// The touch-control layout editor of the home screen's settings, driven by a
// finger: dragging a control moves it and saving stores the layout the HUD
// reads; a control let go off the screen or over another goes back with a
// notice, a size that would do the same is refused, reset and cancel store
// nothing, and the back key closes the editor before the settings.
#include <gtest/gtest.h>

#include "engine/ui/Group.h"
#include "engine/ui/Slider.h"
#include "game/home/ControlLayoutEditor.h"
#include "game/home/HomeTestBed.h"

namespace {

using game::ControlLayout;
using game::ControlLayoutEditor;
using Item = ControlLayout::Item;
using engine::Vec2;

class ControlLayoutEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.Open();
    bed.Tap("Settings");
    bed.world().Step(15);  // the dialog has opened
    bed.Tap("EditControls");
    editor = bed.Find("LayoutStage")->GetComponent<ControlLayoutEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isOpen());
  }

  Vec2 Area() { return engine::ui::RectOf(editor->object()).size(); }
  Vec2 Screen(Vec2 area) {
    engine::ui::RectTransform& stage = engine::ui::RectOf(editor->object());
    return stage.canvas()->CanvasToScreen(stage.CanvasBounds().min + area);
  }
  // A finger lands on `item`'s centre, slides to `to` (area units) and lifts.
  void Drag(Item item, Vec2 to) {
    engine::Input& input = bed.world().runtime().input();
    const Vec2 from = editor->layout().CentreIn(item, Area());
    input.TouchDown(3, Screen(from));
    bed.world().Step();
    input.TouchMove(3, Screen((from + to) * 0.5f));
    bed.world().Step();
    input.TouchMove(3, Screen(to));
    bed.world().Step();
    input.TouchUp(3, Screen(to));
    bed.world().Step();
  }
  std::string Stored() { return bed.store().GetString(ControlLayout::kKey); }

  testing_support::HomeTestBed bed;
  ControlLayoutEditor* editor = nullptr;
};

TEST_F(ControlLayoutEditorTest, ADraggedControlIsSavedWhereItWasLetGo) {
  Drag(Item::Jump, {900, 520});
  EXPECT_EQ(editor->selected(), Item::Jump);
  EXPECT_NEAR(editor->layout().CentreIn(Item::Jump, Area()).x, 900, 1);
  EXPECT_NEAR(editor->layout().CentreIn(Item::Jump, Area()).y, 520, 1);
  editor->sliderOpacity->SetValue(40);
  EXPECT_FLOAT_EQ(bed.Find("LayoutJump")->GetComponent<engine::ui::Group>()->alpha, 0.4f);
  bed.Tap("LayoutSave");
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(bed.Notice(), ControlLayoutEditor::kSaved);
  ControlLayout stored;
  std::string why;
  ASSERT_TRUE(ControlLayout::FromJson(Stored(), stored, why)) << why;
  EXPECT_EQ(stored, editor->layout());
  EXPECT_FLOAT_EQ(stored[Item::Jump].opacity, 0.4f);
  EXPECT_TRUE(bed.Shown(bed.Find("DialogSetting")));  // back at the settings
}

TEST_F(ControlLayoutEditorTest, AControlLetGoWhereItCannotStayGoesBack) {
  const Vec2 fire = editor->layout().CentreIn(Item::Fire, Area());
  const Vec2 home = editor->layout().CentreIn(Item::Jump, Area());
  const Vec2 tries[] = {
      fire, {Area().x - 20, 500}, {900, Area().y - 60}};  // on the fire stick, off the edge, in the top bar
  for (Vec2 to : tries) {
    bed.world().Step(200);  // the last notice has gone
    Drag(Item::Jump, to);
    EXPECT_EQ(editor->layout().CentreIn(Item::Jump, Area()), home) << to.x << "," << to.y;
    EXPECT_EQ(bed.Notice(), ControlLayoutEditor::kRefused);
  }
  EXPECT_EQ(Stored(), "");
}

TEST_F(ControlLayoutEditorTest, ASizeThatWouldCoverAnotherControlIsRefused) {
  Drag(Item::Fire, editor->layout().CentreIn(Item::Fire, Area()));  // a touch selects it
  ASSERT_EQ(editor->selected(), Item::Fire);
  editor->sliderScale->SetValue(150);  // would cover the jump button
  EXPECT_FLOAT_EQ(editor->layout()[Item::Fire].scale, 1);
  EXPECT_FLOAT_EQ(editor->sliderScale->value(), 100);
  EXPECT_EQ(bed.Notice(), ControlLayoutEditor::kRefused);
  editor->sliderScale->SetValue(80);
  EXPECT_FLOAT_EQ(editor->layout()[Item::Fire].scale, 0.8f);
  EXPECT_FLOAT_EQ(bed.Find("LayoutFire")->transform().localScale().x, 0.8f);
}

TEST_F(ControlLayoutEditorTest, ResetAndCancelStoreNothingAndBackClosesTheEditorFirst) {
  Drag(Item::Heal, {900, 500});
  bed.Tap("LayoutReset");
  EXPECT_EQ(editor->layout(), ControlLayout::Default());
  Drag(Item::Heal, {900, 500});
  bed.Tap("LayoutCancel");
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(Stored(), "");

  bed.Tap("EditControls");
  EXPECT_EQ(editor->layout(), ControlLayout::Default());  // what was not saved is gone
  bed.Back();
  EXPECT_FALSE(editor->isOpen());
  EXPECT_TRUE(bed.Shown(bed.Find("DialogSetting")));
  bed.Back();
  bed.world().Step(30);
  EXPECT_FALSE(bed.Shown(bed.Find("DialogSetting")));
}

}  // namespace
