/*
 * Starts the fight on first sight and then sends supply drones. OnBecameVisible sets up the king
 * and schedules StartSpawning by name; that call just sets checkspaw, which lets Update send
 * drones until the king dies or posDrome is hidden.
 */
#include "game/bosses/CheckStartBoss.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/base/GameUtil.h"
#include "game/bosses/KingOfCave.h"
#include "game/level/GameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

CheckStartBoss::CheckStartBoss() {
  DeclareMethod("StartSpawning", [this] { checkspaw = true; });
}

const FieldTable<CheckStartBoss>& CheckStartBoss::Fields() {
  static const auto table = FieldTable<CheckStartBoss>()
                                .Add("boss", &CheckStartBoss::boss)
                                .Add("timeRate", &CheckStartBoss::timeRate)
                                .Add("timeStart", &CheckStartBoss::timeStart)
                                .Add("drome", &CheckStartBoss::drome)
                                .Add("posDrome", &CheckStartBoss::posDrome);
  return table;
}

void CheckStartBoss::OnBecameVisible() {
  if (check) return;
  // Set at once, so that coming into view again does not restart the king or schedule the spawning
  // twice.
  check = true;
  if (GameScreenManager::current) {
    GameScreenManager::current->OnJoystickMoveEnd2();
    GameScreenManager::current->needFollowPlayer = false;
  }
  Invoke("StartSpawning", timeStart);
  if (KingOfCave* king = boss ? boss->GetComponent<KingOfCave>() : nullptr) {
    // The king's own points win; gaps are filled before StartKingCave so that it can use them.
    if (!king->posDrome) king->posDrome = posDrome;
    if (!king->poscam) king->poscam = poscam;
    king->StartKingCave();
  }
}

void CheckStartBoss::Update() {
  if (!checkspaw || GameContext::isPause) return;
  const KingOfCave* king = boss ? boss->GetComponent<KingOfCave>() : nullptr;
  if ((king && king->die) || (posDrome && !posDrome->activeInHierarchy())) {
    // Spawning ends for good here, since check keeps StartSpawning from being scheduled again.
    checkspaw = false;
    return;
  }
  const float now = static_cast<float>(time().time());
  if (now < timeFire) return;
  // Counted from now, not from the last due time, so a long pause is not followed by a burst of
  // drones.
  timeFire = now + timeRate;
  SpawnDrone();
}

const char* CheckStartBoss::Letter(int drawn) {
  switch (drawn) {
    case 1:
      return "C";
    case 2:
      return "S";
    default:
      return "F";
  }
}

void CheckStartBoss::SpawnDrone() {
  const engine::Vec2 at = (posDrome ? posDrome : &object())->transform().position();
  engine::Object* drone = GameUtil::PickupSpawn(scene(), drome, at);
  if (!drone) return;
  // From the right edge, it flies left into the arena.
  drone->SendMessage("FlyLeft", {}, false);
  // Range leaves out its upper bound, so the draw is 1, 2 or 3.
  drone->SendMessage("SetItemBullet", std::string(Letter(runtime().random().Range(1, 4))), false);
}

}  // namespace game
