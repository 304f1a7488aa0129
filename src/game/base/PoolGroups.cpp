/*
 * Switches off a group's poolers together and builds new poolers as child objects of the group.
 */
#include "game/base/PoolGroups.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void PoolGroup::DeactivePool() {
  for (NewObjectPoolerScript* pooler : Poolers())
    if (pooler) pooler->DeactivePool();
}

NewObjectPoolerScript& MakePooler(engine::Object& group, std::string pooledObject, int amount,
                                  bool willGrow) {
  engine::Object& holder = group.scene().CreateObject("Pooler " + pooledObject, &group);
  auto& pooler = holder.AddComponent<NewObjectPoolerScript>();
  // NewObjectPoolerScript::Start copies pooledAmout into the base pooler, so these fields need
  // setting before Start runs.
  pooler.pooledObject = std::move(pooledObject);
  pooler.pooledAmout = amount;
  pooler.willGrow = willGrow;
  return pooler;
}

}  // namespace game
