/*
 * Crossfades the touch controls and a strip of gamepad hints, depending on whether a pad is in
 * use. Build creates the strip, writes its text from the bindings as they stand at that moment,
 * and attaches the component to the touch controls. From then on LateUpdate moves the two groups'
 * alphas toward opposite targets.
 */
#include "game/level/PadControls.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/ControlBindings.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"

namespace game {

namespace {

namespace ui = engine::ui;
using ui::Action;

// What each action is called on the hint strip, in the strip's order.
struct ActionHint {
  Action action;
  const char* name;
};
constexpr ActionHint kHints[] = {
    {Action::Move, "移动"},  {Action::Fire, "射击"}, {Action::Jump, "跳跃"},      {Action::Grenade, "手雷"},
    {Action::Skill, "技能"}, {Action::Heal, "治疗"}, {Action::SwitchGun, "换枪"}, {Action::Back, "暂停"},
};

const char* StickLabel(ui::PadStick stick) {
  switch (stick) {
    case ui::PadStick::Left:
      return "LS";
    case ui::PadStick::Right:
      return "RS";
    case ui::PadStick::None:
      break;
  }
  return nullptr;
}

// Moves `group`'s alpha toward `target` by the share `k` of the gap.
void Approach(ui::Group* group, float target, float k) {
  if (!group) return;
  group->alpha += (target - group->alpha) * k;
  // Closing a share of the gap each frame would only creep toward the target, so the last
  // hundredth is snapped.
  if (std::fabs(target - group->alpha) < 0.01f) group->alpha = target;
}

}  // namespace

std::string PadControls::HintText(const ui::ControlBindings& bindings) {
  std::string text;
  for (const ActionHint& hint : kHints) {
    // The stick first where there is one (it is what a player reaches for),
    // else the first bound button.
    const char* label = StickLabel(bindings.StickOf(hint.action));
    const auto& buttons = bindings.PadButtonsOf(hint.action);
    if (!label && !buttons.empty()) label = ui::PadButtonLabel(buttons.front());
    // An action with neither stick nor pad button is left out, along with its separator.
    if (!label) continue;
    if (!text.empty()) text += "   ";
    text += std::string(label) + " " + hint.name;
  }
  return text;
}

PadControls& PadControls::Build(engine::Object& safe, engine::Object& touchControls) {
  auto& fade = touchControls.AddComponent<PadControls>();
  fade.controls = touchControls.GetComponent<ui::Group>();
  // An existing group is reused, so the fade works on the alpha the controls already have.
  if (!fade.controls) fade.controls = &touchControls.AddComponent<ui::Group>();

  ui::RectTransform& strip = ui::MakeElement(safe, "PadHints");
  strip.Place({0.5f, 0}, {0, 40}, {1500, 56}, {0.5f, 0});
  ui::MakeImage(strip.object(), "Back", ui::Picture::Of(ui::Shape::Rounded(Palette::panel, 24)),
                {1, 1, 1, 0.75f})
      .raycastTarget = false;
  ui::RectOf(*strip.object().Find("Back")).Stretch();
  ui::Text& label = ui::MakeText(strip.object(), "Text", "", 30, Palette::text);
  ui::RectOf(label.object()).Stretch();
  fade.hints = &strip.object().AddComponent<ui::Group>();
  fade.hints->alpha = 0;
  // The strip lies over the safe area even while invisible, so it must not take touches meant for
  // what is beneath it.
  fade.hints->blocksRaycasts = false;
  label.text = HintText(ui::ControlBindings::Of(safe.scene().runtime()));
  return fade;
}

void PadControls::LateUpdate() {
  const bool pad = runtime().input().padInUse();
  // Unscaled time keeps the fade running while the game's time is slowed or stopped.
  const float dt = time().unscaledDeltaTime();
  // The exponential makes the fade independent of frame rate. At 60 frames a second and 0.15 s, k
  // is 1 - exp(-0.111), about 0.105 of the gap per frame; a zero or negative duration jumps at
  // once and avoids the division.
  const float k = fadeSeconds <= 0 ? 1.0f : 1.0f - std::exp(-dt / fadeSeconds);
  Approach(controls, pad ? 0.0f : 1.0f, k);
  Approach(hints, pad ? 1.0f : 0.0f, k);
}

}  // namespace game
