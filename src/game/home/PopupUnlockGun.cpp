/*
 * Shows and hides the dialog for a newly unlocked gun. SetGunUnlock fills in the picture and name,
 * ShowPopup activates the objects and restarts the tween, and HidePopup plays it backwards and
 * deactivates them when a timer ends.
 */
#include "game/home/PopupUnlockGun.h"

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

void PopupUnlockGun::SetGunUnlock(const engine::ui::Picture& sprite, const std::string& name) {
  if (imgGun) imgGun->picture = sprite;
  if (gunName) gunName->SetText(name);
}

void PopupUnlockGun::ShowPopup() {
  Corehub::GameEntry::Ad().ShowNativeAd(false);
  object().SetActive(true);
  if (popup) {
    popup->SetActive(true);
    scene().tweens().Find(kTween, popup).Restart();
  }
}

void PopupUnlockGun::HidePopup() {
  if (popup) scene().tweens().Find(kTween, popup).PlayBackwards();
  engine::ObjectRef self = object().ref();
  // Held as refs because either object may be destroyed during the 0.25 seconds; each is tested
  // before use.
  engine::ObjectRef shown = popup ? popup->ref() : engine::ObjectRef{};
  // Real time: the game is frozen behind the victory dialog.
  scene().tweens().Value(object(), 0, 1, kHideSeconds, [](float) {}).SetRealTime().OnComplete([self, shown] {
    if (shown) shown->SetActive(false);
    if (self) self->SetActive(false);
  });
}

}  // namespace game
