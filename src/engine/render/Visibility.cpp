#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {

void VisibilitySystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void VisibilitySystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

Camera* VisibilitySystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->enabled() && !c->object().destroyRequested() && c->object().activeInHierarchy()) return c;
  return nullptr;
}

void VisibilitySystem::LateStep() {
  Camera* camera = MainCamera();
  if (!camera) return;
  Bounds view = camera->ViewBounds();
  // By index: a notice may create objects or add components.
  const auto& objects = scene_.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Object& o = *objects[i];
    bool active = o.activeInHierarchy() && !o.destroyRequested();
    for (std::size_t k = 0; k < o.components().size(); ++k) {
      auto* r = dynamic_cast<Renderable*>(o.components()[k].get());
      if (!r) continue;
      if (!active) {
        // An inactive object hears nothing; it starts unseen when it comes back.
        r->visible_ = false;
        continue;
      }
      bool now = r->enabled() && r->WorldBounds().Overlaps(view);
      if (now == r->visible_) continue;
      r->visible_ = now;
      for (std::size_t j = 0; j < o.components().size(); ++j) {
        Component& c = *o.components()[j];
        if (now)
          c.OnBecameVisible();
        else
          c.OnBecameInvisible();
      }
    }
  }
}

}  // namespace engine
