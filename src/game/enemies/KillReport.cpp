#include "game/enemies/KillReport.h"

#include "game/progress/GameContext.h"

namespace game {

int KillReport::Line() {
  int mode = GameContext::numHard;
  return mode >= 1 && mode <= 3 ? mode : 0;
}

void KillReport::AddKill() {
  // The achievement manager's AddKillEnemyNormal / Hard / Hell go here, by Line().
}

void KillReport::BossKilled() {
  // The daily missions' SetKillBossMission goes here.
}

}  // namespace game
