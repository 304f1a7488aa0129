#include "game/enemies/LevelPlayer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/level/GameScreenManager.h"

namespace game {

engine::Object* LevelPlayer::Find(const engine::Scene& scene) {
  // The level session's character first; scenes without one (tests, the
  // gallery) tag their stand-in "Player".
  if (const GameScreenManager* session = GameScreenManager::current)
    if (engine::Object* player = session->playerTransform; player && &player->scene() == &scene)
      return player;
  return scene.FindWithTag("Player");
}

void LevelPlayer::FindNextTargetNow(const engine::Scene& scene) {
  if (engine::Object* player = Find(scene)) player->SendMessage("FindNextTargetNow", {}, false);
}

}  // namespace game
