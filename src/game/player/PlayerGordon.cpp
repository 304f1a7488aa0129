#include "game/player/PlayerGordon.h"

#include <cmath>

#include "engine/store/Store.h"
#include "game/level/GameScreenManager.h"
#include "game/player/PlayerController.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/CacheGame.h"

namespace game {

namespace {
/// Gordon's skill-upgrade steps bought (0 to 5).
constexpr const char* kSkillUpgradeKey = "NumberSkillCharacterGordonUpgrade";
}  // namespace

void PlayerGordon::Start() {
  Player::Start();
  BonusHealth(kBonusHealth);
  if (!animPlayer) animPlayer = GetComponent<SpineAnimationPlayer>();
  maxSkillCharacterUpgrade = CacheGame::bound() ? CacheGame::store().GetInt(kSkillUpgradeKey) : 0;
}

void PlayerGordon::ActiveSkill() { ActiveSkillNow(); }

void PlayerGordon::ActiveSkillNow() {
  if (playerController) playerController->SetImmortal(skillDuration);
  if (maxSkillCharacterUpgrade <= kHealFromLevel || !GameScreenManager::current) return;
  // A fifth of the health, as a whole number (120 heals 24); the small
  // allowance keeps a product like 24.0 from truncating to 23.
  int heal = static_cast<int>(std::floor(static_cast<double>(health) * kHealShare + 1e-4));
  GameScreenManager::current->AddHealth(heal);
}

}  // namespace game
