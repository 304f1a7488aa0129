#pragma once
// The cave worms: the small worms ("SmallWorm" falls from where it is made,
// "SmallWorm2" crawls on the ceiling) in "EnemyPool", the lair ("LairWorm",
// placed by maps) and the saliva group ("PoolSavila") with its blobs and splashes.

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterWormTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
