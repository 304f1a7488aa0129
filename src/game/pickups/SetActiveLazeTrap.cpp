/*
 * Coming into view schedules ShowLaze through the name declared in the constructor, unless the
 * laser is already active.
 */
#include "game/pickups/SetActiveLazeTrap.h"

namespace game {

SetActiveLazeTrap::SetActiveLazeTrap() { DeclareMethod("ShowLaze", [this] { ShowLaze(); }); }

void SetActiveLazeTrap::OnBecameVisible() {
  if (laze && laze->activeSelf()) return;  // already on
  // Leaving and re-entering view during the wait restarts it, so one call is pending, timed from
  // the latest entry.
  CancelInvoke("ShowLaze");
  Invoke("ShowLaze", timeActiveLaze);
}

void SetActiveLazeTrap::ShowLaze() {
  if (laze) laze->SetActive(true);
}

const FieldTable<SetActiveLazeTrap>& SetActiveLazeTrap::Fields() {
  static const auto table = FieldTable<SetActiveLazeTrap>().Add("timeActiveLaze", &SetActiveLazeTrap::timeActiveLaze);
  return table;
}

}  // namespace game
