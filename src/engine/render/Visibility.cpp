#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {

VisibilitySystem::~VisibilitySystem() {
  for (Renderable* r : listed_)
    if (r) r->listedIn_ = nullptr;
}

void VisibilitySystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void VisibilitySystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

Camera* VisibilitySystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->enabled() && !c->object().destroyRequested() && c->object().activeInHierarchy()) return c;
  return nullptr;
}

void VisibilitySystem::List(Renderable& r) {
  if (r.listedIn_) return;
  r.listedIn_ = this;
  r.listIndex_ = listed_.size();
  listed_.push_back(&r);
}

void VisibilitySystem::Unlist(Renderable& r) {
  if (r.listedIn_ != this) return;
  listed_[r.listIndex_] = nullptr;
  r.listedIn_ = nullptr;
  ++holes_;
}

void VisibilitySystem::Compact() {
  if (holes_ == 0) return;
  std::erase(listed_, nullptr);
  for (std::size_t i = 0; i < listed_.size(); ++i) listed_[i]->listIndex_ = i;
  holes_ = 0;
}

void VisibilitySystem::LateStep() {
  Camera* camera = MainCamera();
  if (!camera) return;
  Bounds view = camera->ViewBounds();
  // By index, over what was listed when the pass began: a notice may switch
  // renderables on (they are looked at next tick) or off, or remove them.
  const std::size_t n = listed_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Renderable* r = listed_[i];
    if (!r) continue;
    Object& o = r->object();
    if (!o.activeInHierarchy() || o.destroyRequested()) {
      r->visible_ = false;  // an inactive object hears nothing
      if (!r->live_) Unlist(*r);
      continue;
    }
    bool now = r->enabled() && r->WorldBounds().Overlaps(view);
    if (now != r->visible_) {
      r->visible_ = now;
      for (std::size_t j = 0; j < o.components().size(); ++j) {
        Component& c = *o.components()[j];
        if (now)
          c.OnBecameVisible();
        else
          c.OnBecameInvisible();
      }
    }
    // Switched off and told: off the list (unless a notice already removed it).
    if (listed_[i] == r && !r->live_ && !r->visible_) Unlist(*r);
  }
  Compact();
}

}  // namespace engine
