/*
 * Edits the bindings of the six actions in kActions and carries them to and from the store as JSON
 * text. AssignKey and AssignPadButton change bindings in place; Save writes them through ToJson.
 * At launch Apply calls Load, which has FromJson check the whole text before any of it counts.
 * Neither way hands a key or button of Move or Back to another action. A refusal returns false
 * with the reason in `why`.
 */
#include "game/home/Remapping.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"

namespace game {

namespace {

using engine::Key;
using engine::PadButton;
using engine::ui::Action;
using engine::ui::ControlBindings;
using Json = nlohmann::json;

constexpr const char* kReserved = "这个键用于移动或返回，不能更改";
constexpr const char* kNone = "—";

// Moving and going back keep their keys and buttons.
constexpr Action kFixed[] = {Action::Move, Action::Back};

bool Remappable(Action action) {
  return std::find(Remapping::kActions.begin(), Remapping::kActions.end(), action) !=
         Remapping::kActions.end();
}

// Turns a name back into its enum value by asking `nameOf` for each value from 0 up to, but not
// including, `count`, so the enum must be numbered without gaps. The match is exact, case
// included; an unknown name gives nullopt.
template <class T>
std::optional<T> ByName(const std::string& name, const char* (*nameOf)(T), T count) {
  for (int i = 0; i < static_cast<int>(count); ++i)
    if (name == nameOf(static_cast<T>(i))) return static_cast<T>(i);
  return std::nullopt;
}

template <class T>
std::string Joined(const std::vector<T>& items, const char* (*nameOf)(T)) {
  if (items.empty()) return kNone;
  std::string out;
  for (T item : items) out += (out.empty() ? "" : " / ") + std::string(nameOf(item));
  return out;
}

}  // namespace

const char* Remapping::Label(Action action) {
  switch (action) {
    case Action::Fire:
      return "射击";
    case Action::Jump:
      return "跳跃";
    case Action::Grenade:
      return "手雷";
    case Action::Skill:
      return "技能";
    case Action::Heal:
      return "治疗";
    case Action::SwitchGun:
      return "换枪";
    default:
      return engine::ui::ActionName(action);
  }
}

// Checks before it changes anything, so a refusal leaves `bindings` as it was. `action` should be
// one of kActions, the list that is cleared of `key` below.
bool Remapping::AssignKey(ControlBindings& bindings, Action action, Key key, std::string& why) {
  for (Action fixed : kFixed)
    if (bindings.UsesKey(fixed, key)) return why = kReserved, false;
  // Taking the key from each action, the target included, keeps it from standing for two. An
  // action whose one key was K and loses it here ends with no key and shows "—".
  for (Action other : kActions) {
    std::vector<Key> keys = bindings.KeysOf(other);
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    bindings.SetKeys(other, std::move(keys));
  }
  // Replaces the whole list: an action on Space and K that is given J answers to J alone.
  bindings.SetKeys(action, {key});
  return true;
}

bool Remapping::AssignPadButton(ControlBindings& bindings, Action action, PadButton button,
                                std::string& why) {
  for (Action fixed : kFixed)
    if (bindings.UsesPadButton(fixed, button)) return why = kReserved, false;
  for (Action other : kActions) {
    std::vector<PadButton> buttons = bindings.PadButtonsOf(other);
    buttons.erase(std::remove(buttons.begin(), buttons.end(), button), buttons.end());
    bindings.SetPadButtons(other, std::move(buttons));
  }
  bindings.SetPadButtons(action, {button});
  return true;
}

std::string Remapping::KeysText(const ControlBindings& bindings, Action action) {
  return Joined(bindings.KeysOf(action), &engine::KeyName);
}

std::string Remapping::PadText(const ControlBindings& bindings, Action action) {
  return Joined(bindings.PadButtonsOf(action), &engine::ui::PadButtonLabel);
}

// Writes the six actions but not Move or Back, which FromJson would refuse. Names are stored, not
// enum numbers, so renumbering an enum leaves stored texts readable while renaming a key does not.
std::string Remapping::ToJson(const ControlBindings& bindings) {
  Json out = Json::object();
  for (Action action : kActions) {
    Json keys = Json::array(), pad = Json::array();
    for (Key k : bindings.KeysOf(action)) keys.push_back(engine::KeyName(k));
    for (PadButton b : bindings.PadButtonsOf(action)) pad.push_back(engine::ui::PadButtonName(b));
    // Each inner pair starts with a string, so the JSON library reads the braces as an object with
    // the members "keys" and "pad".
    out[engine::ui::ActionName(action)] = {{"keys", keys}, {"pad", pad}};
  }
  return out.dump();
}

bool Remapping::FromJson(const std::string& text, ControlBindings& out, std::string& why) {
  Json in = Json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return why = "not a JSON object", false;
  ControlBindings read;  // the default layout
  // Shared by the whole text, so a key listed under two actions, or twice under one, is refused.
  std::vector<Key> taken;
  std::vector<PadButton> pressed;
  for (const auto& [name, value] : in.items()) {
    std::optional<Action> action = ByName<Action>(name, &engine::ui::ActionName, Action::Count);
    if (!action || !Remappable(*action)) return why = "\"" + name + "\" cannot be rebound", false;
    if (!value.is_object() || !value.contains("keys") || !value["keys"].is_array() ||
        !value.contains("pad") || !value["pad"].is_array())
      return why = name + " needs keys and pad", false;
    std::vector<Key> keys;
    for (const Json& k : value["keys"]) {
      std::optional<Key> key =
          k.is_string() ? ByName<Key>(k.get<std::string>(), &engine::KeyName, Key::Count) : std::nullopt;
      if (!key) return why = name + ": unknown key " + k.dump(), false;
      // `read` still holds the default Move and Back here, since entries under those names are
      // refused above.
      for (Action fixed : kFixed)
        if (read.UsesKey(fixed, *key))
          return why = name + ": the key " + k.dump() + " moves or goes back", false;
      if (std::find(taken.begin(), taken.end(), *key) != taken.end())
        return why = name + ": the key " + k.dump() + " is bound twice", false;
      taken.push_back(*key);
      keys.push_back(*key);
    }
    std::vector<PadButton> buttons;
    for (const Json& b : value["pad"]) {
      std::optional<PadButton> button =
          b.is_string()
              ? ByName<PadButton>(b.get<std::string>(), &engine::ui::PadButtonName, PadButton::Count)
              : std::nullopt;
      if (!button) return why = name + ": unknown pad button " + b.dump(), false;
      for (Action fixed : kFixed)
        if (read.UsesPadButton(fixed, *button))
          return why = name + ": the pad button " + b.dump() + " moves or goes back", false;
      if (std::find(pressed.begin(), pressed.end(), *button) != pressed.end())
        return why = name + ": the pad button " + b.dump() + " is bound twice", false;
      pressed.push_back(*button);
      buttons.push_back(*button);
    }
    // The lists replace the defaults, and an empty array leaves the action with none; an action
    // the text omits keeps its default.
    read.SetKeys(*action, std::move(keys));
    read.SetPadButtons(*action, std::move(buttons));
  }
  // Reached only when every entry has passed, so a bad last entry leaves `out` untouched.
  out = read;
  return true;
}

ControlBindings Remapping::Load(engine::Store& store, engine::Log* log) {
  ControlBindings bindings;
  const std::string text = store.GetString(kKey);
  if (text.empty()) return bindings;
  std::string why;
  if (FromJson(text, bindings, why)) return bindings;
  if (log) log->Warning("The stored key bindings cannot be used (" + why + "); the default keys are used");
  return ControlBindings();
}

void Remapping::Save(const ControlBindings& bindings, engine::Store& store) {
  store.SetString(kKey, ToJson(bindings));
}

void Remapping::Apply(engine::Runtime& runtime, engine::Store& store) {
  ControlBindings::Of(runtime) = Load(store, &runtime.log());
}

}  // namespace game
