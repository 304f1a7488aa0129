#include "game/enemies/LevelPlayer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

engine::Object* LevelPlayer::Find(const engine::Scene& scene) { return scene.FindWithTag("Player"); }

void LevelPlayer::FindNextTargetNow(const engine::Scene& scene) {
  if (engine::Object* player = Find(scene)) player->SendMessage("FindNextTargetNow", {}, false);
}

}  // namespace game
