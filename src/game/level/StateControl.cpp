/*
 * Follows the player's progress through the level's ways, numbered from 1, and decides when a way
 * and the whole level are finished. ActiveWay clears the enemy count and starts the first
 * spawners, and ActiveTurn starts the later ones. The spawners raise the count and, with their
 * closing turn, set isEndWay or isEndState. CheckEndWay takes one death off the count, and at zero
 * EndWay activates the boundary and either prepares the next way or completes the mission. The
 * static pointer and count let spawners report without holding a reference.
 */
#include "game/level/StateControl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/base/EventDispatcher.h"
#include "game/level/SpawEnemy.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

void StateControl::Awake() { current = this; }

// Another instance may already have taken over `current` in its Awake, so only the owner clears
// it.
void StateControl::OnDestroy() {
  if (current == this) current = nullptr;
}

void StateControl::Start() {
  // MissionComplete sets this to 0, so the first try after a win counts 1 and changes nothing,
  // while a second try without a win counts 2 and raises the power-up chances.
  GameContext::countPlayLevel += 1;
  if (GameContext::countPlayLevel > 1)  // replayed without a win in between
    for (PowerUpSpawner* spawner : spawnItemPowerUps)
      if (spawner) spawner->SetPercentSpawnItem();
  // The count is static and outlives the scene, so a rest from the previous level has to be
  // cleared here.
  numberEnemyOnScenes = 0;
  isLastWay = false;
  isEndState = false;
  GameContext::isMissionComplete = false;
}

// Way 1 is ways[0]; 0 or a number above the size is logged and gives null. The pointer leads into
// the vector and goes stale if `ways` is resized.
StateControl::Way* StateControl::FindWay(int numberWay) {
  if (numberWay < 1 || numberWay > static_cast<int>(ways.size())) {
    log().Error("StateControl: the level has no way " + std::to_string(numberWay));
    return nullptr;
  }
  return &ways[static_cast<std::size_t>(numberWay - 1)];
}

// Takes an index from 0, unlike the way numbers. An index out of range or an empty slot is
// ignored, so callers need no check at the last way.
void StateControl::ShowDecor(int index, bool visible) {
  if (index >= 0 && index < static_cast<int>(DecorWays.size()) && DecorWays[static_cast<std::size_t>(index)])
    DecorWays[static_cast<std::size_t>(index)]->SetActive(visible);
}

void StateControl::ActiveWay(int numberWay) {
  numberEnemyOnScenes = 0;
  // Enemies left from earlier sections die now; their kills still count for
  // the section they belonged to, which may end it.
  EventDispatcher::Instance().PostEvent(EventID::DestroyEnemy, &object());
  // The reaper keeps its own roster and hears the section change as ChangeData:
  // one still fighting from an earlier section dies with the rest.
  EventDispatcher::Instance().PostEvent(EventID::ChangeData, &object());
  // Changed only after both events are posted, so a kill reported from within them still meets the
  // old way's number and flag.
  currentWay = numberWay;
  isEndWay = false;
  // Comes after the events because an EndWay run during them can switch an arrow on.
  if (UIGameScreenManager::current) UIGameScreenManager::current->DeactiveObjGo();
  Way* way = FindWay(numberWay);
  if (!way) return;
  for (SpawEnemy* spawner : way->ArrFirstEnemy) {
    if (spawner) spawner->StartSpawnEnemy();
    if (way->LastWay) isLastWay = true;
  }
}

// Leaves the enemy count and the end flags alone, so enemies from the way's first spawners still
// have to be defeated.
void StateControl::ActiveTurn(int numberWay) {
  if (numberWay > 1) ShowDecor(numberWay - 2, false);
  Way* way = FindWay(numberWay);
  if (!way) return;
  for (SpawEnemy* spawner : way->ArrTurnEnemy)
    if (spawner) spawner->StartSpawnEnemy();
}

void StateControl::CheckEndWay() {
  GameContext::totalEnemyDieInStage += 1;
  // The check keeps a death reported after the count was reset from pushing it below zero.
  if (numberEnemyOnScenes > 0) numberEnemyOnScenes -= 1;
  if (numberEnemyOnScenes < 0) numberEnemyOnScenes = 0;
  if (numberEnemyOnScenes == 0) EndWay();
}

void StateControl::EndWay() {
  if (!isEndState && !isEndWay) return;  // waves of the section are still to come
  // currentWay is 0 until the first ActiveWay, and FindWay would log that as an error.
  Way* way = currentWay >= 1 && currentWay <= static_cast<int>(ways.size())
                 ? &ways[static_cast<std::size_t>(currentWay - 1)]
                 : nullptr;
  isEndFloor = true;
  // Tested first because a closing turn in the last way sets both flags.
  if (isEndState) {
    if (way && way->TriggerBoundary) way->TriggerBoundary->SetActive(true);
    MissionComplete();
  } else {
    // With the flag down, further deaths at a count of zero return at the top, so the way ends
    // once.
    isEndWay = false;
    // A way number used as an index from 0 means the following decor: ending way 1 shows
    // DecorWays[1], which ActiveTurn(3) hides again.
    ShowDecor(currentWay, true);
    if (way && way->TriggerBoundary) way->TriggerBoundary->SetActive(true);
  }
  // The enumerator's number selects a row in ActiveObjGo's arrow table, so the two orders must
  // agree.
  if (way && UIGameScreenManager::current)
    UIGameScreenManager::current->ActiveObjGo(static_cast<int>(way->wayDirection));
}

void StateControl::MissionComplete() {
  for (PowerUpSpawner* spawner : spawnItemPowerUps)
    if (spawner) spawner->ResetPercent();
  GameContext::countPlayLevel = 0;
  if (UIGameScreenManager::current) UIGameScreenManager::current->ActiveDoorMissionComplete();
}

void StateControl::RebornPlayer() {
  // The re-entry point nearest in x to where the player fell; ties go to the earlier one.
  const engine::Object* best = nullptr;
  float bestDistance = 0;
  // A fall at x 12 with points at 5, 10 and 14 gives distances 7, 2 and 2; the strict comparison
  // keeps 10.
  for (const engine::Object* point : arrPositionPlayerCanReborn) {
    if (!point) continue;
    float d = std::fabs(point->transform().position().x - positionPlayerTriggerBoxAbyss.x);
    if (!best || d < bestDistance) {
      best = point;
      bestDistance = d;
    }
  }
  if (!best) {
    log().Error("StateControl: the level has no re-entry point after a pit");
    return;
  }
  posPlayerReborn = best->transform().position();
  StartRoutine("RebornPlayer", MovePlayerAfterReborn(posPlayerReborn));
}

// `to` is passed by value, so the routine holds its own copy across the wait.
engine::Routine StateControl::MovePlayerAfterReborn(engine::Vec2 to) {
  co_await engine::WaitSeconds(0.5f);
  GameContext::isTriggerAbyss = false;
  if (player) player->transform().SetPosition(to);
}

const FieldTable<StateControl>& StateControl::Fields() {
  static const auto table = FieldTable<StateControl>()
                                .Add("ways", &StateControl::ways)
                                .Add("DecorWays", &StateControl::DecorWays)
                                .Add("arrPositionPlayerCanReborn", &StateControl::arrPositionPlayerCanReborn)
                                .Add("spawnItemPowerUps", &StateControl::spawnItemPowerUps);
  return table;
}

const FieldTable<StateControl::Way>& MapRecord<StateControl::Way>::Fields() {
  using W = StateControl::Way;
  static const auto table = FieldTable<W>()
                                .Add("ArrFirstEnemy", &W::ArrFirstEnemy)
                                .Add("ArrTurnEnemy", &W::ArrTurnEnemy)
                                .Add("TriggerBoundary", &W::TriggerBoundary)
                                .Add("LastWay", &W::LastWay)
                                .Add("wayDirection", &W::wayDirection);
  return table;
}

bool MapEnum<StateControl::Way::Direction>::FromName(const std::string& name,
                                                     StateControl::Way::Direction& out) {
  using D = StateControl::Way::Direction;
  static const std::pair<const char*, D> kNames[] = {{"Right", D::Right},         {"RightUp", D::RightUp},
                                                     {"RightDown", D::RightDown}, {"Left", D::Left},
                                                     {"LeftUp", D::LeftUp},       {"LeftDown", D::LeftDown}};
  return FromNameTable(kNames, name, out);
}

}  // namespace game
