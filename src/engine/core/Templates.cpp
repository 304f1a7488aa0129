/*
 * Turns registered names into finished objects. Register stores a builder, Instantiate runs it on
 * a new object inside Scene::Build, and BuildInto runs it on an object that already exists. In
 * both, placement is written after the builder has run, so a position or rotation the builder
 * gives the root object does not last.
 */
#include "engine/core/Templates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

bool Templates::Register(std::string name, TemplateBuilder builder) {
  auto [it, added] = builders_.try_emplace(std::move(name), std::move(builder));
  if (!added) log_.Error("Template registered twice: " + it->first);
  return added;
}

bool Templates::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> Templates::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  // The map has no defined order; sorting gives callers a stable list.
  std::sort(names.begin(), names.end());
  return names;
}

Object* Templates::Instantiate(Scene& scene, std::string_view name, Vec2 position, float rotation,
                               Object* parent, bool active) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.Error("Unknown template: " + std::string(name));
    return nullptr;
  }
  const TemplateBuilder& builder = it->second;
  return &scene.Build(std::string(name), parent, [&](Object& o) {
    builder(o);
    o.transform().SetPosition(position);
    o.transform().SetRotation(rotation);
    // Comes after the builder, so it overrides an active state set there.
    if (!active) o.SetActive(false);
  });
}

bool Templates::BuildInto(std::string_view name, Object& target) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.Error("Unknown template: " + std::string(name));
    return false;
  }
  Vec2 position = target.transform().localPosition();
  float rotation = target.transform().localRotation();
  std::string keptName = target.name();
  it->second(target);
  // Scale is not put back, so the one the builder sets stays.
  target.transform().SetLocalPosition(position);
  target.transform().SetLocalRotation(rotation);
  target.SetName(keptName);
  return true;
}

}  // namespace engine
