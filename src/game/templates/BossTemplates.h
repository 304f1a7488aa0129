#pragma once
// The templates of the flying gunship boss: the two forms ("FlyBoss",
// "FlyBossSuper"), the arena volume that wakes it ("CheckActiveFlyBoss"),
// its pool group ("PoolFlyBoss") and what that group hands out (cannon
// shells, rockets, bomb explosions), and its pattern bullet.

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

struct BossTemplateNames {
  static constexpr const char* kFlyBoss = "FlyBoss";
  static constexpr const char* kFlyBossSuper = "FlyBossSuper";
  static constexpr const char* kCheckActiveFlyBoss = "CheckActiveFlyBoss";
  static constexpr const char* kPoolFlyBoss = "PoolFlyBoss";
  static constexpr const char* kShell = "FlyBossShell";
  static constexpr const char* kRocket = "FlyBossRocket";
  static constexpr const char* kExplosion = "FlyBossExplosion";
  static constexpr const char* kPatternBullet = "FlyBossPatternBullet";
};

void RegisterBossTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
