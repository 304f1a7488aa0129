/*
 * Finds or builds the scene's saliva group, and keeps placing an instance apart from activating it
 * so that callers can arm it in between.
 */
#include "game/enemies/SalivaPools.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/PoolGroups.h"

namespace game {

PoolSavila& SalivaPools::Get(engine::Scene& scene) {
  if (PoolSavila* group = PoolSavila::Instance()) return *group;
  engine::Object* made = scene.Instantiate("PoolSavila", {});
  PoolSavila* group = made ? made->GetComponent<PoolSavila>() : nullptr;
  // If the template cannot be made or lacks the component, a bare group stands in, so there is a
  // reference to return.
  if (!group) group = &scene.CreateObject("PoolSavila").AddComponent<PoolSavila>();
  return *group;
}

engine::Object* SalivaPools::Take(NewObjectPoolerScript* pooler, engine::Vec2 at) {
  engine::Object* o = pooler ? pooler->GetPooledObject() : nullptr;
  // Moved while still inactive, so it does not show up at the place of its last use.
  if (o) o->transform().SetPosition(at);
  return o;
}

engine::Object* SalivaPools::Show(NewObjectPoolerScript* pooler, engine::Vec2 at) {
  engine::Object* o = Take(pooler, at);
  if (o) o->SetActive(true);
  return o;
}

}  // namespace game
