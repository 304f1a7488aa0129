/*
 * Builds the settings dialog and keeps its knobs, switch tints and counts in step with the
 * progress store. SetAudio reads the store into the controls; a tap runs Flip, which stores the
 * new state at once, and the music and sound handlers then tell their manager. Sliders differ:
 * each move goes to the manager, but the value reaches the store only through SaveVolume, so a
 * host that closes without calling it leaves the old volumes stored.
 */
#include "game/home/Setting.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/home/MusicManager.h"
#include "game/home/SoundManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

// States as stored. The count fields use other numbers: stored 2 goes with count 1 (off), stored 1
// with count 0 (on).
constexpr int kOff = 2;
constexpr int kOn = 1;

// The dialog's colours: the interface panel, gold for what is on.
constexpr Color kPanel = Palette::panel;
constexpr Color kPanelEdge = Palette::panelBorder;
constexpr Color kTrack = Palette::panelLight;
constexpr Color kFill = Palette::coin;
constexpr Color kKnob = Palette::text;
constexpr Color kText = Palette::text;
constexpr Color kClose = Palette::danger;

// Sets a knob's local x now, keeping its y.
void PlaceKnob(engine::Object* knob, float x) {
  if (knob) knob->transform().SetLocalPosition({x, knob->transform().localPosition().y});
}

// The switch under a knob lights up while on and greys out while off.
void ShowSwitch(engine::Object* knob, bool on) {
  ui::Image* track = knob && knob->parent() ? knob->parent()->GetComponent<ui::Image>() : nullptr;
  if (track) track->color = on ? Color{1, 1, 1, 1} : Color{0.45f, 0.45f, 0.5f, 1};
}

}  // namespace

void Setting::Awake() {
  current = this;
  WireSliders();
}

void Setting::OnDestroy() {
  if (current == this) current = nullptr;
}

void Setting::WireSliders() {
  // Build adds the component before it sets the sliders, so an early call may find them null and
  // must leave `wired_` false for a later one from Start or SetAudio. Once true, `wired_` keeps a
  // second pair of listeners from being added.
  if (wired_ || !sliderMusic || !sliderSound) return;
  wired_ = true;
  // Moving a slider applies its volume at once; it is stored only by SaveVolume.
  sliderMusic->onValueChanged.AddListener([](float v) {
    // The manager is looked up at each move, so the listener holds no pointer to one that may be
    // gone.
    if (MusicManager::current) MusicManager::current->ChangeVolume(v);
  });
  sliderSound->onValueChanged.AddListener([](float v) {
    if (SoundManager::current) SoundManager::current->ChangeVolume(v);
  });
}

void Setting::SetAudio() {
  // Comes before SetValue so that the listeners are in place when the stored volumes reach the
  // sliders.
  WireSliders();
  engine::Store& store = CacheGame::store();
  if (sliderMusic) sliderMusic->SetValue(store.GetFloat(ProgressKeys::VolumeMusic, 1.0f));
  if (sliderSound) sliderSound->SetValue(store.GetFloat(ProgressKeys::VolumeSound, 1.0f));
  // Only the two known states move a knob; anything else leaves it as it stands.
  auto load = [&](const char* key, engine::Object* knob, int& count) {
    int state = store.GetInt(key);
    if (state == kOff) {
      PlaceKnob(knob, kKnobOffX);
      count = 1;
    } else if (state == kOn) {
      PlaceKnob(knob, kKnobOnX);
      count = 0;
    }
    // Follows `count`, not `state`: for an unknown state the count keeps its old value, and the
    // tint stays in line with the knob.
    ShowSwitch(knob, count == 0);
  };
  load(ProgressKeys::StateMusic, imgMusic, countMusic);
  load(ProgressKeys::StateSound, imgSound, countSound);
  load(ProgressKeys::StateVibration, imgVibration, countVibration);
}

void Setting::MoveKnob(engine::Object* knob, float x) {
  if (!knob) return;
  auto& tweens = scene().tweens();
  // Ends a slide still running, so two quick taps do not leave two tweens pulling the knob to
  // opposite ends.
  tweens.Kill(*knob);
  Vec2 to{x, knob->transform().localPosition().y};
  // Real time: the dialog halts the game behind it.
  tweens.Move(*knob, to, kKnobSeconds, engine::Ease::Linear, true).SetRealTime();
}

// `count` decides the direction. From on (0), 2 is stored, the knob slides to +20, the track greys
// and `count` becomes 1; the next tap stores 1, slides back to -20 and sets 0. With a null knob
// the store and the count still change.
void Setting::Flip(const char* key, engine::Object* knob, int& count) {
  const bool turningOff = count == 0;
  CacheGame::store().SetInt(key, turningOff ? kOff : kOn);
  MoveKnob(knob, turningOff ? kKnobOffX : kKnobOnX);
  ShowSwitch(knob, !turningOff);
  count = turningOff ? 1 : 0;
}

void Setting::OnOffMusic() {
  Flip(ProgressKeys::StateMusic, imgMusic, countMusic);
  // Called after Flip, so the store already holds the new state.
  if (MusicManager::current) MusicManager::current->SetMusic();
}

void Setting::OnOffSound() {
  Flip(ProgressKeys::StateSound, imgSound, countSound);
  if (SoundManager::current) SoundManager::current->SoundConfig();
}

void Setting::OnOffVibration() { Flip(ProgressKeys::StateVibration, imgVibration, countVibration); }

void Setting::SaveVolume() {
  engine::Store& store = CacheGame::store();
  if (sliderSound) store.SetFloat(ProgressKeys::VolumeSound, sliderSound->value());
  if (sliderMusic) store.SetFloat(ProgressKeys::VolumeMusic, sliderMusic->value());
}

// The callback has to run before scene().Build returns, since `made` is used right after it. A new
// dialog stands at on with its counts at 0, whatever is stored, until the host calls SetAudio.
Setting& Setting::Build(engine::Object& parent) {
  engine::Object* made = nullptr;
  parent.scene().Build("DialogSetting", &parent, [&](engine::Object& dialog) {
    made = &dialog;
    ui::RectOf(dialog).Place({0.5f, 0.5f}, {0, 0}, {920, 600});
    auto& panel = dialog.AddComponent<ui::Image>();
    panel.picture = ui::Picture::Of(ui::Shape::Rounded(kPanel, 36).Outlined(kPanelEdge, 6));
    ui::Text& title = ui::MakeText(dialog, "Title", "设置", 64, kText);
    ui::RectOf(title.object()).Place({0.5f, 1}, {0, -70}, {600, 90});

    Setting& setting = dialog.AddComponent<Setting>();
    // One row: a label and a switch with its knob; the audio rows add a slider.
    auto switchRow = [&](const char* label, float y, engine::Object*& knob, void (Setting::*flip)()) {
      ui::Text& text = ui::MakeText(dialog, label, label, 48, kText);
      text.alignment = engine::TextAlign::Left;
      ui::RectOf(text.object()).Place({0, 0.5f}, {80, y}, {180, 70}, {0, 0.5f});
      ui::Button& sw = ui::MakeButton(dialog, std::string(label) + "Switch",
                                      ui::Picture::Of(ui::Shape::Rounded(kFill, 30)));
      ui::RectOf(sw.object()).Place({0, 0.5f}, {330, y}, {120, 60});
      ui::Image& k =
          ui::MakeImage(sw.object(), "Knob", ui::Picture::Of(ui::Shape::Oval(kKnob).Outlined(kTrack, 4)));
      // The knob is 54 wide and 20 off centre, so it reaches 47 of the 60 to the track's edge and
      // leaves 13 free at either end.
      ui::RectOf(k.object()).Place({0.5f, 0.5f}, {kKnobOnX, 0}, {54, 54});
      // Lets a tap on the knob reach the switch button under it.
      k.raycastTarget = false;
      knob = &k.object();
      sw.onClick.AddListener([&setting, flip] { (setting.*flip)(); });
    };
    auto audioRow = [&](const char* label, float y, engine::Object*& knob, ui::Slider*& slider,
                        void (Setting::*flip)()) {
      switchRow(label, y, knob, flip);
      slider = &ui::MakeSlider(dialog, std::string(label) + "Slider",
                               ui::Picture::Of(ui::Shape::Rounded(kTrack, 14)),
                               ui::Picture::Of(ui::Shape::Rounded(kFill, 14)),
                               ui::Picture::Of(ui::Shape::Oval(kKnob).Outlined(kTrack, 4)), {56, 56});
      ui::RectOf(slider->object()).Place({0, 0.5f}, {470, y}, {380, 28}, {0, 0.5f});
    };
    audioRow("音乐", 110, setting.imgMusic, setting.sliderMusic, &Setting::OnOffMusic);
    audioRow("音效", -20, setting.imgSound, setting.sliderSound, &Setting::OnOffSound);
    switchRow("振动", -150, setting.imgVibration, &Setting::OnOffVibration);

    setting.btnClose = &ui::MakeButton(dialog, "Close",
                                       ui::Picture::Of(ui::Shape::Oval(kClose).Outlined(kKnob, 5)), "X", 44);
    ui::RectOf(setting.btnClose->object()).Place({1, 1}, {-20, -20}, {90, 90});
    setting.btnClose->targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
    dialog.SetActive(false);
  });
  return *made->GetComponent<Setting>();
}

}  // namespace game
