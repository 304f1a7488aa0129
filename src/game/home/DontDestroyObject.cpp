/*
 * Keep looks in the persistent scene by name before it makes an object, and Awake lets the first
 * carrier set the shared flag while a later one destroys its object.
 */
#include "game/home/DontDestroyObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace game {

void DontDestroyObject::Awake() {
  if (created) {
    scene().Destroy(object());
    return;
  }
  created = true;
  // This only warns; the object is not moved.
  if (&scene() != &runtime().scenes().persistent())
    log().Warning("DontDestroyObject: " + object().name() +
                  " is not in the persistent scene and goes with its own");
}

engine::Object& DontDestroyObject::Keep(engine::Runtime& runtime, const std::string& name) {
  engine::Scene& persistent = runtime.scenes().persistent();
  if (engine::Object* kept = persistent.Find(name)) return *kept;
  engine::Object& made = persistent.CreateObject(name);
  made.AddComponent<DontDestroyObject>();
  return made;
}

}  // namespace game
