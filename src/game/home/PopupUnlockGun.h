#pragma once
// The popup that announces a gun unlocked in a level: the gun's picture and
// name over the victory dialog, closed with its button. The level session
// fills and shows it at a victory that reached a gun's milestone.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PopupUnlockGun : public engine::Component {
 public:
  engine::ui::Image* imgGun = nullptr;
  engine::ui::Text* gunName = nullptr;
  engine::Object* popup = nullptr;

  /// The named tween that brings the popup in (played backwards to close it).
  static constexpr const char* kTween = "UNLOCK_GUN";
  /// Real seconds from the close to the popup's deactivation.
  static constexpr float kHideSeconds = 0.25f;

  void SetGunUnlock(const engine::ui::Picture& sprite, const std::string& name);
  void ShowPopup();
  void HidePopup();
};

}  // namespace game
