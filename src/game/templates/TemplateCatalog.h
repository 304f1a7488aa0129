#pragma once
// Where every named template of the game is registered, and which of them the
// level scenes keep in pools. Each family of templates (characters, bullets,
// enemies, pickups, bosses, effects) has one registration function that adds
// its builders to the runtime's templates and its pool entries to the plan;
// game::Launch calls RegisterAllTemplates once.

#include <string>
#include <vector>

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

/// One pooled template: the pool it lives in and how many to make up front.
struct PoolEntry {
  std::string pool;          ///< "ObjectPool", "EnemyPool", "BulletEnemyPool", "EffectPool", "Coin"
  std::string templateName;  ///< e.g. "Bullet M"
  int prewarm = 0;           ///< instances made when a level scene is built
};

class TemplateCatalog {
 public:
  /// Adds a pooled template to the plan (the template itself is registered with the runtime).
  void Pool(std::string pool, std::string templateName, int prewarm) {
    pools_.push_back({std::move(pool), std::move(templateName), prewarm});
  }
  const std::vector<PoolEntry>& pools() const { return pools_; }
  /// Declares that a template draws the skeleton `name` (as the skeleton cache
  /// names it): the launch checks every such skeleton before the first scene.
  void NeedSkeleton(std::string name) { skeletons_.push_back(std::move(name)); }
  const std::vector<std::string>& skeletons() const { return skeletons_; }
  /// Pre-warms every planned pool in `scene` (level scenes call it while loading).
  void PrewarmPools(engine::Scene& scene) const;

 private:
  std::vector<PoolEntry> pools_;
  std::vector<std::string> skeletons_;
};

/// Registers every family's templates into `runtime` and fills `catalog`.
void RegisterAllTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
