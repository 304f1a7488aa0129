#pragma once
/// \file Templates.h
/// Templates: builders registered by name that make a ready object (components,
/// children, values) when instantiated. Unknown names are reported, never ignored.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Pools.h"

namespace engine {

class Object;
class Scene;
class Log;

/// Fills a freshly created object. Runs inside a build: Awake and OnEnable of
/// what it adds run after it returns.
using TemplateBuilder = std::function<void(Object&)>;

class Templates {
 public:
  explicit Templates(Log& log) : log_(log) {}

  /// Registers the builder of `name`. A name already taken is refused: the
  /// first builder stays, the log gets the error "Template registered twice:
  /// <name>", and the result is false.
  bool Register(std::string name, TemplateBuilder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Builds an instance of `name` in `scene` under `parent`, at the world
  /// `position` and `rotation`; inactive when `active` is false (its Awake still
  /// runs). Unknown names log "Unknown template: <name>" and give null.
  Object* Instantiate(Scene& scene, std::string_view name, Vec2 position, float rotation = 0.0f,
                      Object* parent = nullptr, bool active = true) const;
  /// Runs the builder of `name` on `target`, an object still under construction
  /// (inside a Scene::Build), keeping its name and placement. False, with the
  /// same logged error, for an unknown name.
  bool BuildInto(std::string_view name, Object& target) const;

 private:
  Log& log_;
  std::unordered_map<std::string, TemplateBuilder, StringHash, std::equal_to<>> builders_;
};

}  // namespace engine
