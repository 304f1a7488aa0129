/*
 * Edits a working copy of the control layout and shows it through one drawn piece per control.
 * Open fills the copy from the store, pointer events and sliders change it, and the Show methods
 * bring pieces, rings and sliders into line with it; only Save writes it back. A size change is
 * tried and undone at once if it does not fit, while a drag may pass over forbidden places and is
 * judged when the finger lifts. Build must run before Open, since it sets the pieces, the tool bar
 * and the root that Open switches on.
 */
#include "game/home/ControlLayoutEditor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/HomeUi.h"
#include "game/progress/CacheGame.h"
#include "game/rewards/Notification.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;
using Item = ControlLayout::Item;
using State = HudArt::State;

constexpr float kPercent = 100.0f;
// The bar hangs 10 units below the top edge, so its 150 units end at 160 and leave another 10 of
// the 170-unit strip free below it.
constexpr float kToolHeight = ControlLayout::kTopBar - 20;

ui::Image& Picture(Object& parent, const char* name, ui::Picture picture) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  // The pictures take no pointer input; the stage receives the finger and finds the control by its
  // footprint.
  image.raycastTarget = false;
  return image;
}

// A control's look in the editor: the HUD's own pictures, at the HUD's sizes.
void Draw(Object& piece, Item item) {
  // The pieces get their real size later in ShowPiece. Stretched pictures follow it, while the
  // sticks' knobs and the move stick's base have sizes of their own.
  const Vec2 size = ControlLayout::SpecOf(item).size;
  auto round = [&](engine::Color fill, const HudArt::Shapes& icon) {
    ui::RectOf(Picture(piece, "Look", HudArt::RoundButton(fill, icon, State::Normal)).object()).Stretch();
  };
  switch (item) {
    case Item::Move:
      // The move control takes the room of the three move buttons; its stick rests in the middle.
      ui::RectOf(Picture(piece, "Room",
                         ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.25f), 30)
                                             .Outlined(Palette::text.WithAlpha(0.35f), 3)))
                     .object())
          .Stretch();
      At(Picture(piece, "Look", HudArt::MoveStickBase()).object(), {0.5f, 0.5f}, {0, 0}, {280, 280});
      At(Picture(piece, "Knob", HudArt::MoveStickKnob()).object(), {0.5f, 0.5f}, {0, 0}, {130, 130});
      break;
    case Item::Fire:
      ui::RectOf(Picture(piece, "Look", HudArt::FireStickBase()).object()).Stretch();
      At(Picture(piece, "Knob", HudArt::FireStickKnob()).object(), {0.5f, 0.5f}, {0, 0}, {140, 140});
      break;
    case Item::Jump:
      round(Palette::buttonGreen, HudArt::JumpIcon());
      break;
    case Item::Grenade:
      round(Palette::gordonCoat, HudArt::GrenadeIcon());
      break;
    case Item::Skill:
      ui::RectOf(Picture(piece, "Look", HudArt::SkillButton(1, State::Normal)).object()).Stretch();
      break;
    case Item::Heal:
      round(Palette::danger, HudArt::PotionIcon());
      break;
    case Item::SwitchGun:
      ui::RectOf(Picture(piece, "Look", HudArt::SwitchButton(State::Normal)).object()).Stretch();
      // The gun is sized from the button's height: 130 gives a picture of 169 x 84.5.
      At(Picture(piece, "Gun", HudArt::Gun(1, false)).object(), {0.42f, 0.55f}, {0, 0},
         {size.y * 1.3f, size.y * 0.65f});
      break;
  }
}

// Rounds to the nearest whole percent, so a stored 0.856 reads 86%.
std::string PercentText(float share) { return std::to_string(std::lround(share * kPercent)) + "%"; }

void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

}  // namespace

// ---- opening and closing ----

void ControlLayoutEditor::Open() {
  layout_ = CacheGame::bound() ? ControlLayout::Load(CacheGame::store(), &log()) : ControlLayout::Default();
  // A layout stored on another screen shape can leave this area or overlap here, so it is tested
  // against the current size before it is shown.
  if (!layout_.Check(Area()).empty()) layout_ = ControlLayout::Default();
  dragging_ = false;
  refusedOnce_ = false;
  root_->SetActive(true);
  // Select also redraws every piece and both sliders, so the freshly loaded layout needs no
  // separate ShowLayout call.
  Select(Item::Move);
}

bool ControlLayoutEditor::isOpen() const { return root_->activeSelf(); }

void ControlLayoutEditor::Save() {
  if (CacheGame::bound()) layout_.Save(CacheGame::store());
  Notice(kSaved);
  Close();
}

// The edited copy is left as it is; the next Open replaces it, so there is nothing to roll back.
void ControlLayoutEditor::Cancel() { Close(); }

void ControlLayoutEditor::Close() {
  // Ends a drag still under way, so drag and up events that arrive after closing are ignored.
  dragging_ = false;
  root_->SetActive(false);
  // Called last, when the root is already off, so the callback finds isOpen() false.
  if (onClosed) onClosed();
}

void ControlLayoutEditor::ResetLayout() {
  // The selection stays, so the sliders now show the default values of the same control.
  layout_ = ControlLayout::Default();
  ShowLayout();
}

// ---- the selected control ----

void ControlLayoutEditor::Select(Item item) {
  selected_ = item;
  // All pieces are redrawn, not just the new one, because the previously selected piece has to
  // lose its ring.
  ShowLayout();
}

// Applies the size first and tests the whole layout with it. Jump at its default place has its
// centre 130 units from the right edge; 150 % needs 150, so the change is undone and the slider
// returns to the former size.
void ControlLayoutEditor::SetScalePercent(float percent) {
  const float before = layout_[selected_].scale;
  // SetScale clamps, so 200 becomes 1.5 before the fit is tested.
  layout_.SetScale(selected_, percent / kPercent);
  if (!layout_.Check(Area()).empty()) {
    layout_.SetScale(selected_, before);
    Refuse();
  } else {
    refusedOnce_ = false;
  }
  // Redrawn after a refusal too, since the slider handle already stands at the refused value and
  // must go back.
  ShowPiece(selected_);
  ShowSliders();
}

void ControlLayoutEditor::SetOpacityPercent(float percent) {
  // No fit test is needed, because opacity plays no part in a footprint.
  layout_.SetOpacity(selected_, percent / kPercent);
  ShowPiece(selected_);
  ShowSliders();
}

void ControlLayoutEditor::Refuse() {
  // One notice for a run of refusals (a slider dragged on against the edge).
  if (!refusedOnce_) Notice(kRefused);
  // Stays set until a size is accepted, a finger lands on a control or the editor is opened again;
  // each of these lets the next refusal speak.
  refusedOnce_ = true;
}

// ---- dragging ----

Vec2 ControlLayoutEditor::Area() const { return ui::RectOf(object()).size(); }

Vec2 ControlLayoutEditor::AreaPoint(const ui::PointerEvent& e) const {
  // Moves the origin to the lower-left corner, as ControlLayout expects. With a rect whose min is
  // (-1000, -500), a local point (0, 0) becomes (1000, 500).
  return e.local - ui::RectOf(object()).rect().min;
}

void ControlLayoutEditor::OnPointerDown(const ui::PointerEvent& e) {
  const Vec2 at = AreaPoint(e), area = Area();
  // The one drawn on top (the last) wins where two would be under the finger.
  for (int i = ControlLayout::kItems - 1; i >= 0; --i) {
    const Item item = ControlLayout::ItemAt(i);
    if (!layout_.Footprint(item, area).Contains(at)) continue;
    dragFrom_ = layout_.CentreIn(item, area);
    // Keeps the control from jumping to centre itself under the finger. A centre at (300, 200)
    // touched at (320, 210) gives (-20, -10); with the finger at (500, 400) the centre becomes
    // (480, 390).
    grab_ = dragFrom_ - at;
    dragging_ = true;
    refusedOnce_ = false;
    // Select comes after dragging_ is set, so the ring is already coloured by the rules for a
    // drag. A touch that hits no control never gets here and leaves the selection alone.
    Select(item);
    return;
  }
}

void ControlLayoutEditor::OnPointerDrag(const ui::PointerEvent& e) {
  if (!dragging_) return;
  // The place is taken without a refusal, so a control can be carried across another one;
  // ShowPiece colours the ring while it does not fit.
  layout_.MoveTo(selected_, AreaPoint(e) + grab_, Area());
  ShowPiece(selected_);
}

void ControlLayoutEditor::OnPointerUp(const ui::PointerEvent& e, bool canceled) {
  if (!dragging_) return;
  dragging_ = false;
  const Vec2 area = Area();
  // The lifting point is applied as well, since it may differ from the last drag event.
  if (!canceled) layout_.MoveTo(selected_, AreaPoint(e) + grab_, area);
  if (canceled || !layout_.Check(area).empty()) {
    // Goes back to the centre saved when the finger landed. A canceled touch takes this way too,
    // but without a notice, as the player did nothing wrong.
    layout_.MoveTo(selected_, dragFrom_, area);
    if (!canceled) Refuse();
  }
  ShowPiece(selected_);
}

// ---- showing ----

void ControlLayoutEditor::ShowLayout() {
  for (int i = 0; i < ControlLayout::kItems; ++i) ShowPiece(ControlLayout::ItemAt(i));
  ShowSliders();
}

void ControlLayoutEditor::ShowPiece(Item item) {
  const int i = static_cast<int>(item);
  Object* piece = pieces[i];
  if (!piece) return;
  const ControlLayout::Place& p = layout_[item];
  // The anchor is the place's own corner, which matches CentreIn. The size given is the one at 100
  // %; the player's scale goes on the transform, so pictures of fixed size inside the piece grow
  // with it.
  ui::RectOf(*piece).Place(p.corner, p.at, ControlLayout::SpecOf(item).size);
  piece->transform().SetLocalScale({p.scale, p.scale});
  if (auto* group = piece->GetComponent<ui::Group>()) group->alpha = p.opacity;
  if (rings[i]) rings[i]->SetActive(item == selected_);
  // A control being dragged where it cannot stay shows so in red.
  const bool fits = !dragging_ || item != selected_ || layout_.Check(Area()).empty();
  if (rings[i])
    if (auto* ring = rings[i]->GetComponent<ui::Image>())
      ring->color = fits ? Palette::coin : Palette::danger;
}

void ControlLayoutEditor::ShowSliders() {
  const ControlLayout::Place& p = layout_[selected_];
  // Set without notifying: a notification would call SetScalePercent again, which itself ends in
  // ShowSliders, and would replace the stored size by the rounded one.
  if (sliderScale) sliderScale->SetValueWithoutNotify(std::round(p.scale * kPercent));
  if (sliderOpacity) sliderOpacity->SetValueWithoutNotify(std::round(p.opacity * kPercent));
  if (textScale) textScale->SetText(PercentText(p.scale));
  if (textOpacity) textOpacity->SetText(PercentText(p.opacity));
}

// ---- building ----

ControlLayoutEditor& ControlLayoutEditor::Build(Object& overlay) {
  Object& root = ui::MakeElement(overlay, "ControlLayoutEditor").Stretch().object();
  // Dark over the whole screen (the notch's sides too), as a level's view would be.
  ui::Image& backdrop = ui::MakeImage(root, "Backdrop", {}, Palette::ink.WithAlpha(1));
  ui::RectOf(backdrop.object()).Stretch({0, 0}, {1, 1}, -300);
  // The stage is the safe area: the editor takes every finger that lands on it.
  ui::Image& stage = ui::MakeImage(root, "LayoutStage", {}, {0, 0, 0, 0});
  ui::RectOf(stage.object()).Stretch();
  // The component sits on the stage, not the root, so Area and AreaPoint measure the safe area
  // directly.
  ControlLayoutEditor& editor = stage.object().AddComponent<ControlLayoutEditor>();
  ui::Text& hint =
      Label(stage.object(), "Hint", "拖动控件调整位置，选中后可调整大小和透明度", 40, Palette::textDim);
  At(hint.object(), {0.5f, 0.5f}, {0, 40}, {1200, 60});

  for (int i = 0; i < ControlLayout::kItems; ++i) {
    const Item item = ControlLayout::ItemAt(i);
    Object& piece =
        ui::MakeElement(stage.object(), std::string("Layout") + ControlLayout::SpecOf(item).name).object();
    // The group lets ShowPiece fade all pictures of a piece through one alpha value.
    piece.AddComponent<ui::Group>();
    Draw(piece, item);
    // Outlined in white so that the colour ShowPiece sets on the image shows as it is.
    ui::Image& ring = Picture(
        piece, "Selected", ui::Picture::Of(ui::Shape::Rounded({0, 0, 0, 0}, 24).Outlined({1, 1, 1, 1}, 6)));
    ui::RectOf(ring.object()).Stretch({0, 0}, {1, 1}, -10);
    editor.pieces[i] = &piece;
    editor.rings[i] = &ring.object();
  }

  // The tool bar takes the strip the HUD's top bar keeps, where no control goes.
  Object& tools = ui::MakeElement(stage.object(), "LayoutTools").object();
  ui::RectTransform& bar = ui::RectOf(tools);
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5f, 1};
  // With the anchors at both sides, the negative width makes the bar 20 units narrower than the
  // stage.
  bar.sizeDelta = {-20, kToolHeight};
  bar.SetAnchoredPosition({0, -10});
  ui::RectOf(Picture(tools, "Back", HudArt::Panel()).object()).Stretch();

  ui::Button& reset =
      LabelledButton(tools, "LayoutReset", HudArt::DialogButton(Palette::buttonBlue), "重置", 44);
  At(reset.object(), {0, 0.5f}, {130, 0}, {200, 100});
  reset.onClick.AddListener([&editor] { editor.ResetLayout(); });
  // Builds label, slider and value text in a row starting from `x`, and hands the text back
  // through `value`. With x = 290 the slider runs from 380 to 680 and the value is placed at 765.
  auto slider = [&](const char* name, const char* label, float x, float min, float max, ui::Text*& value) {
    At(Label(tools, std::string(name) + "Label", label, 44).object(), {0, 0.5f}, {x, 0}, {150, 70});
    ui::Slider& s = ui::MakeSlider(
        tools, name, ui::Picture::Of(ui::Shape::Rounded(Palette::panelLight, 14)),
        ui::Picture::Of(ui::Shape::Rounded(Palette::coin, 14)),
        ui::Picture::Of(ui::Shape::Oval(Palette::text).Outlined(Palette::panelLight, 4)), {56, 56});
    s.minValue = min;
    s.maxValue = max;
    s.wholeNumbers = true;
    ui::RectOf(s.object()).Place({0, 0.5f}, {x + 90, 0}, {300, 28}, {0, 0.5f});
    value = &Label(tools, std::string(name) + "Value", "100%", 40);
    At(value->object(), {0, 0.5f}, {x + 475, 0}, {100, 60});
    return &s;
  };
  editor.sliderScale = slider("LayoutScale", "大小", 290, ControlLayout::kMinScale * kPercent,
                              ControlLayout::kMaxScale * kPercent, editor.textScale);
  editor.sliderOpacity = slider("LayoutOpacity", "透明度", 900, ControlLayout::kMinOpacity * kPercent,
                                ControlLayout::kMaxOpacity * kPercent, editor.textOpacity);
  // The listeners are added once ranges and pointers are set, so nothing done to the sliders
  // during building reaches the layout.
  editor.sliderScale->onValueChanged.AddListener([&editor](float v) { editor.SetScalePercent(v); });
  editor.sliderOpacity->onValueChanged.AddListener([&editor](float v) { editor.SetOpacityPercent(v); });

  ui::Button& cancel =
      LabelledButton(tools, "LayoutCancel", HudArt::DialogButton(Palette::buttonGrey), "取消", 44);
  At(cancel.object(), {1, 0.5f}, {-340, 0}, {200, 100});
  cancel.onClick.AddListener([&editor] { editor.Cancel(); });
  ui::Button& save =
      LabelledButton(tools, "LayoutSave", HudArt::DialogButton(Palette::buttonGreen), "保存", 44);
  At(save.object(), {1, 0.5f}, {-120, 0}, {200, 100});
  save.onClick.AddListener([&editor] { editor.Save(); });

  root.SetActive(false);
  // The editor's object is the stage; opening and closing show the whole editor.
  editor.root_ = &root;
  return editor;
}

}  // namespace game
