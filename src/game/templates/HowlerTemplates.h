#pragma once
// The templates of the hell howler, the chase boss: the beast itself
// ("HellHowlerBoss") with its body boxes, muzzle, laser and effects, its pool
// group ("PoolHellHowler") and what that group hands out (the fireballs of
// its fan, the smoke of its footfalls; the explosions are the gunship's).

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

struct HowlerTemplateNames {
  static constexpr const char* kHellHowlerBoss = "HellHowlerBoss";
  static constexpr const char* kPoolHellHowler = "PoolHellHowler";
  static constexpr const char* kFireball = "HowlerFireball";
  static constexpr const char* kSmoke = "HowlerSmoke";
  static constexpr const char* kSkeleton = "howler/howler";
};

void RegisterHowlerTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
