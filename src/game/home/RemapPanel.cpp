/*
 * Lets the player give actions another key or pad button. Build makes a hidden panel with one row
 * per entry of Remapping::kActions; clicking a row's button puts its index in waitRow_ and the
 * chosen device in waitPad_. Update then watches for a press, hands it to Remapping to accept or
 * refuse, and saves an accepted change. ShowBindings refreshes the rows from the live bindings.
 * The row index is shared by kActions, keyTexts and padTexts, so their order must agree.
 */
#include "game/home/RemapPanel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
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
using engine::Key;
using engine::Object;
using engine::PadButton;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;

constexpr float kRowHeight = 98;
constexpr float kFirstRowY = -230;

ui::ControlBindings& Bindings(engine::Runtime& runtime) { return ui::ControlBindings::Of(runtime); }

void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

}  // namespace

void RemapPanel::Open() {
  // -1 means no row is waiting; clearing it here and in Close keeps a half-finished wait from
  // catching a key at the next opening.
  waitRow_ = -1;
  object().SetActive(true);
  ShowBindings();
}

void RemapPanel::Close() {
  waitRow_ = -1;
  object().SetActive(false);
}

bool RemapPanel::isOpen() const { return object().activeSelf(); }

void RemapPanel::WaitForKey(int row) {
  waitRow_ = row;
  waitPad_ = false;
  ShowBindings();
}

void RemapPanel::WaitForPad(int row) {
  waitRow_ = row;
  waitPad_ = true;
  ShowBindings();
}

void RemapPanel::StopWaiting() {
  waitRow_ = -1;
  ShowBindings();
}

void RemapPanel::ResetBindings() {
  // Overwrites the shared bindings in place with default-constructed ones; they are then saved,
  // and StopWaiting refreshes the texts.
  Bindings(runtime()) = ui::ControlBindings();
  Store();
  StopWaiting();
}

// Goes back one step at a time: the first press ends a wait, the next closes the panel. True tells
// the caller that the press was used here, false that the panel was not open.
bool RemapPanel::Back() {
  if (!isOpen()) return false;
  if (waiting())
    StopWaiting();
  else
    Close();
  return true;
}

void RemapPanel::Update() {
  if (!waiting()) return;
  const engine::Input& input = runtime().input();
  ui::ControlBindings& bindings = Bindings(runtime());
  const Action action = Remapping::kActions[static_cast<std::size_t>(waitRow_)];
  std::string why;
  // `tried` says that a press was found, `bound` that it was accepted; a press can be tried and
  // refused.
  bool bound = false, tried = false;
  if (!waitPad_) {
    // Takes one press a frame. If two keys go down in the same frame, the one earlier in the Key
    // enum wins and the loop ends.
    for (int k = 0; k < static_cast<int>(Key::Count) && !tried; ++k) {
      const Key key = static_cast<Key>(k);
      if (!input.GetKeyDown(key)) continue;
      // The back keys end the wait (the back key itself is answered as back).
      if (bindings.UsesKey(Action::Back, key)) return StopWaiting();
      tried = true;
      bound = Remapping::AssignKey(bindings, action, key, why);
    }
  } else {
    for (int b = 0; b < static_cast<int>(PadButton::Count) && !tried; ++b) {
      const PadButton button = static_cast<PadButton>(b);
      if (!input.GetPadButtonDown(button)) continue;
      // As with the keys, a button bound to Back cancels the wait and so cannot be given to
      // another action here.
      if (bindings.UsesPadButton(Action::Back, button)) return StopWaiting();
      tried = true;
      bound = Remapping::AssignPadButton(bindings, action, button, why);
    }
  }
  // Without a new press the row goes on waiting into the next frame.
  if (!tried) return;
  if (bound)
    Store();
  else
    Notice(why);
  // A refused press ends the wait too: the row shows its old binding again, and the player must
  // click it for another attempt.
  StopWaiting();
}

void RemapPanel::Store() {
  // With no store bound, the change still holds in the live bindings but is not saved.
  if (CacheGame::bound()) Remapping::Save(Bindings(runtime()), CacheGame::store());
}

void RemapPanel::ShowBindings() {
  const ui::ControlBindings& bindings = Bindings(runtime());
  for (std::size_t i = 0; i < Remapping::kActions.size(); ++i) {
    const Action action = Remapping::kActions[i];
    // At most one row matches, and of its two texts only the one for the awaited device becomes
    // the prompt; the other keeps showing its binding.
    const bool waitingHere = waitRow_ == static_cast<int>(i);
    if (keyTexts[i])
      keyTexts[i]->SetText(waitingHere && !waitPad_ ? kWaitKey : Remapping::KeysText(bindings, action));
    if (padTexts[i])
      padTexts[i]->SetText(waitingHere && waitPad_ ? kWaitPad : Remapping::PadText(bindings, action));
  }
}

RemapPanel& RemapPanel::Build(Object& overlay) {
  Object& panel = ui::MakeElement(overlay, "RemapPanel").Place({0.5f, 0.5f}, {0, 0}, {1100, 940}).object();
  homeui::PanelBack(panel);
  RemapPanel& remap = panel.AddComponent<RemapPanel>();
  At(Label(panel, "Title", "按键设置", 60).object(), {0.5f, 1}, {0, -70}, {600, 90});
  At(Label(panel, "KeysHeading", "键盘", 36, Palette::textDim).object(), {0.5f, 1}, {20, -150}, {300, 50});
  At(Label(panel, "PadHeading", "手柄", 36, Palette::textDim).object(), {0.5f, 1}, {330, -150}, {260, 50});
  for (std::size_t i = 0; i < Remapping::kActions.size(); ++i) {
    const Action action = Remapping::kActions[i];
    // Rows run downwards from the panel's top edge, so y falls by 98 a row: -230, -328, -426. More
    // actions need a taller panel, or the rows reach the buttons at the bottom.
    const float y = kFirstRowY - kRowHeight * static_cast<float>(i);
    const std::string name = ui::ActionName(action);
    At(Label(panel, name + "Label", Remapping::Label(action), 44).object(), {0.5f, 1}, {-340, y}, {240, 70});
    ui::Button& key =
        LabelledButton(panel, "RemapKey" + name, HudArt::DialogButton(Palette::buttonBlue), "", 0);
    At(key.object(), {0.5f, 1}, {20, y}, {300, 84});
    // Left empty here; Open fills it through ShowBindings, so it shows the bindings of that
    // moment.
    remap.keyTexts[i] = &Label(key.object(), "Label", "", 38);
    ui::RectOf(remap.keyTexts[i]->object()).Stretch();
    // The index is captured by value because the loop variable is gone when the click comes. The
    // panel component is captured by reference and sits on the button's own panel.
    key.onClick.AddListener([&remap, i] { remap.WaitForKey(static_cast<int>(i)); });
    ui::Button& pad =
        LabelledButton(panel, "RemapPad" + name, HudArt::DialogButton(Palette::buttonGrey), "", 0);
    At(pad.object(), {0.5f, 1}, {330, y}, {260, 84});
    remap.padTexts[i] = &Label(pad.object(), "Label", "", 38);
    ui::RectOf(remap.padTexts[i]->object()).Stretch();
    pad.onClick.AddListener([&remap, i] { remap.WaitForPad(static_cast<int>(i)); });
  }
  ui::Button& reset =
      LabelledButton(panel, "RemapReset", HudArt::DialogButton(Palette::danger), "恢复默认", 40);
  At(reset.object(), {0.5f, 0}, {-180, 70}, {300, 90});
  reset.onClick.AddListener([&remap] { remap.ResetBindings(); });
  ui::Button& close =
      LabelledButton(panel, "RemapClose", HudArt::DialogButton(Palette::buttonGreen), "关闭", 40);
  At(close.object(), {0.5f, 0}, {180, 70}, {300, 90});
  close.onClick.AddListener([&remap] { remap.Close(); });
  // Starts hidden, after the rows are complete; Open shows it.
  panel.SetActive(false);
  return remap;
}

}  // namespace game
