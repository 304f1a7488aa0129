/*
 * Turns contact with a tagged marker object into a level action. The trigger callback hands the
 * other object to MeetMarker, which picks the action by tag and passes it to the state control, a
 * spawner or the screen managers. countTrigger links the section markers to the camera locks, so
 * the order in which they are met matters.
 */
#include "game/level/CheckPoint.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/level/DirectionWay.h"
#include "game/level/GameScreenManager.h"
#include "game/level/SpawEnemy.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/stage/SubWay.h"

namespace game {

void CheckPoint::OnTriggerEnter2D(engine::Collider& other) { MeetMarker(other.object()); }

void CheckPoint::ActiveWay() {
  // Counts up from 0, so the first section started is number 1. The count advances even when there
  // is no StateControl to tell.
  countTrigger += 1;
  if (StateControl::current) StateControl::current->ActiveWay(countTrigger);
}

bool CheckPoint::MeetMarker(engine::Object& marker) {
  const std::string& tag = marker.tag();
  StateControl* state = StateControl::current;
  if (tag == "CheckSpawEnemy") {
    // Switched off before the action, so that this marker does not start a further section on
    // another contact.
    marker.SetActive(false);
    ActiveWay();
  } else if (tag == "LockCamera") {
    marker.SetActive(false);
    // Uses the number of the section started last, so a lock met after the second section marker
    // asks for turn 2.
    if (state) state->ActiveTurn(countTrigger);
  } else if (tag == "SpawnItemPower") {
    marker.SetActive(false);
    if (auto* spawner = marker.GetComponent<StateControl::PowerUpSpawner>()) spawner->SpawnItemPower();
  } else if (tag == "SubWay") {
    // Starts all the spawners listed on the marker at once, passing over empty entries.
    if (auto* sub = marker.GetComponent<SubWay>())
      for (SpawEnemy* spawner : sub->arrEnemys)
        if (spawner) spawner->StartSpawnEnemy();
    marker.SetActive(false);
  } else if (tag == "DirectionWay") {
    if (auto* dir = marker.GetComponent<DirectionWay>(); dir && UIGameScreenManager::current)
      UIGameScreenManager::current->ActiveObjGo(static_cast<int>(dir->wayDirection));
    marker.SetActive(false);
  } else if (auto button = ControlOfMarker(tag)) {
    // Tutorial markers stay: they only show their control.
    if (GameScreenManager::current) GameScreenManager::current->ActiveButton(*button);
  } else {
    return false;
  }
  return true;
}

std::optional<GameScreenManager::ButtonControl> CheckPoint::ControlOfMarker(const std::string& tag) {
  using B = GameScreenManager::ButtonControl;
  // Tags must match exactly, including case; other tags give nullopt, which makes MeetMarker
  // return false.
  static const std::pair<const char*, B> kMarkers[] = {{"BtnJump", B::Jump},
                                                       {"BtnFire", B::Fire},
                                                       {"BtnGrenade", B::Grenade},
                                                       {"BtnHeal", B::Heal},
                                                       {"BtnSkill", B::Skill}};
  for (const auto& [name, button] : kMarkers)
    if (tag == name) return button;
  return std::nullopt;
}

}  // namespace game
