/*
 * Copies the target's position to the icon late in each frame, and drops the target and hides the
 * icon once it is gone.
 */
#include "game/player/TargetMarker.h"

namespace game {

void TargetMarker::LateUpdate() { Follow(); }

void TargetMarker::Follow() {
  engine::Object* t = target.get();
  if (!t || !t->activeInHierarchy()) {
    target = {};
    object().SetActive(false);
    return;
  }
  transform().SetPosition(t->transform().position());
}

void TargetMarker::Show(engine::Object& icon, engine::Object& target) {
  auto* marker = icon.GetComponent<TargetMarker>();
  if (!marker) marker = &icon.AddComponent<TargetMarker>();
  icon.SetParent(nullptr, false);
  marker->target = &target;
  icon.SetActive(true);
  // Placed at once, so the icon does not wait at its old position for the next LateUpdate.
  marker->Follow();
}

void TargetMarker::Hide(engine::Object& icon) {
  if (auto* marker = icon.GetComponent<TargetMarker>()) marker->target = {};
  icon.SetActive(false);
}

}  // namespace game
