/*
 * Fills a list of inactive child instances once, either at Start or at the first request if that
 * comes earlier.
 */
#include "engine/core/ListPooler.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void ListPooler::Start() {
  if (filled_) return;
  filled_ = true;
  for (int i = 0; i < pooledAmount; ++i) MakeOne();
}

Object* ListPooler::MakeOne() {
  Object* o = scene().Instantiate(pooledObject, transform().position(), 0.0f, &object(), false);
  if (o) pooledObjects.push_back(o);
  return o;
}

Object* ListPooler::GetPooledObject() {
  if (!filled_) Start();
  // Nothing is marked as taken here: until the caller activates the object, the next request
  // returns it again.
  for (Object* o : pooledObjects)
    if (!o->activeSelf()) return o;
  return willGrow ? MakeOne() : nullptr;
}

void ListPooler::DeactivePool() {
  for (Object* o : pooledObjects) o->SetActive(false);
}

}  // namespace engine
