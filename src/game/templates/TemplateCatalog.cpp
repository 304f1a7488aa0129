/*
 * Carries the template plan through its two phases: registration fills the runtime with builders
 * and the catalog with pool entries, then a level scene walks those entries and has its own pools
 * make the instances. Registration has to come first, because the entries name their templates
 * only by string.
 */
#include "game/templates/TemplateCatalog.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/templates/BossTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/HowlerTemplates.h"
#include "game/templates/KingOfCaveTemplates.h"
#include "game/templates/PickupTemplates.h"
#include "game/templates/PlayerTemplates.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/SpiderBossTemplates.h"

namespace game {

void TemplateCatalog::PrewarmPools(engine::Scene& scene) const {
  // Entries are handled in the order they were added; an empty plan makes nothing.
  for (const PoolEntry& entry : pools_) scene.pools().Prewarm(entry.pool, entry.templateName, entry.prewarm);
}

void RegisterAllTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  // Each family adds one line here: RegisterXTemplates(runtime, catalog);
  RegisterProjectileTemplates(runtime, catalog);
  RegisterEnemyTemplates(runtime, catalog);
  RegisterPickupTemplates(runtime, catalog);
  RegisterBossTemplates(runtime, catalog);
  RegisterHowlerTemplates(runtime, catalog);
  RegisterSpiderBossTemplates(runtime, catalog);
  RegisterKingOfCaveTemplates(runtime, catalog);
  RegisterPlayerTemplates(runtime, catalog);
}

}  // namespace game
