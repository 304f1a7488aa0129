#pragma once
// The player's own keys and pad buttons for the level's actions: fire, jump,
// grenade, skill, potion and gun switch each take one key and one pad button
// chosen in the settings, over the default layout (engine::ui::ControlBindings).
// Moving (the direction keys, the d-pad and the sticks) and the back key keep
// theirs and cannot be taken. The progress store keeps the choices as one
// JSON text under "ControlBindings", by key and button name; the game applies
// them to the runtime's bindings at launch.

#include <array>
#include <string>

#include "engine/ui/ControlBindings.h"

namespace engine {
class Log;
class Runtime;
class Store;
}  // namespace engine

namespace game {

class Remapping {
 public:
  using Action = engine::ui::Action;
  static constexpr const char* kKey = "ControlBindings";
  /// The actions a player may rebind, in the order the settings list them.
  static constexpr std::array<Action, 6> kActions = {Action::Fire,  Action::Jump, Action::Grenade,
                                                     Action::Skill, Action::Heal, Action::SwitchGun};
  /// The action's name on the settings' list ("射击", "跳跃", ...).
  static const char* Label(Action action);

  /// Binds `key` alone to `action`; the key leaves any other action it held.
  /// Refused (false, with the reason for the player) for a key that moves or goes back.
  static bool AssignKey(engine::ui::ControlBindings& bindings, Action action, engine::Key key,
                        std::string& why);
  static bool AssignPadButton(engine::ui::ControlBindings& bindings, Action action, engine::PadButton button,
                              std::string& why);
  /// The keys or pad buttons of `action` as the settings show them ("Space / K", "A"; "—" for none).
  static std::string KeysText(const engine::ui::ControlBindings& bindings, Action action);
  static std::string PadText(const engine::ui::ControlBindings& bindings, Action action);

  /// The choices of `bindings` as stored.
  static std::string ToJson(const engine::ui::ControlBindings& bindings);
  /// Applies a stored text over the default layout into `out`; false, with
  /// the reason, for text that is not one (nothing of it is applied then).
  static bool FromJson(const std::string& text, engine::ui::ControlBindings& out, std::string& why);

  /// The stored choices over the default layout; a text that cannot be read
  /// is left in the store, the default is used and `log` says so.
  static engine::ui::ControlBindings Load(engine::Store& store, engine::Log* log);
  static void Save(const engine::ui::ControlBindings& bindings, engine::Store& store);
  /// Puts the stored choices into the runtime's bindings (at launch).
  static void Apply(engine::Runtime& runtime, engine::Store& store);
};

}  // namespace game
