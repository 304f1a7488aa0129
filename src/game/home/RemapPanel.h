#pragma once
// The key and pad settings: one row per action a player may rebind (fire,
// jump, grenade, skill, potion, gun switch) with its key and its pad button.
// Tapping one waits for the next key or pad button pressed ("请按键" /
// "请按手柄键") and binds it to that action alone (it leaves the action that
// had it); a key or button that moves or goes back is refused with a notice.
// Every change is stored at once and holds from the next tick. "恢复默认" puts
// the default keys back; the back key ends a wait, then closes the panel.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/home/Remapping.h"

namespace engine::ui {
class Text;
}

namespace game {

class RemapPanel : public engine::Component {
 public:
  using Action = engine::ui::Action;
  static constexpr const char* kWaitKey = "请按键";
  static constexpr const char* kWaitPad = "请按手柄键";

  /// The labels on each row's key and pad button, by Remapping::kActions.
  std::array<engine::ui::Text*, Remapping::kActions.size()> keyTexts{};
  std::array<engine::ui::Text*, Remapping::kActions.size()> padTexts{};

  void Open();
  void Close();
  bool isOpen() const;
  /// Waits for the key (or the pad button) of row `row`.
  void WaitForKey(int row);
  void WaitForPad(int row);
  bool waiting() const { return waitRow_ >= 0; }
  /// Ends a wait without binding anything.
  void StopWaiting();
  /// The default keys and buttons, stored.
  void ResetBindings();
  /// Answers the back key: ends a wait, else closes; false when the panel is not open.
  bool Back();

  /// Builds the panel under `overlay`, hidden.
  static RemapPanel& Build(engine::Object& overlay);

  void Update() override;

 private:
  void Store();
  void ShowBindings();
  int waitRow_ = -1;
  bool waitPad_ = false;
};

}  // namespace game
