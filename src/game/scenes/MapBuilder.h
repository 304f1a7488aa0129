#pragma once
// Turns a level map into scene objects. Every map object names, by its class,
// a builder registered here; the builder adds the components and sets their
// fields from the object's properties. A map with an object of an unknown class
// or a property that does not fit is refused as a whole, with the map's name
// and the object's id, instead of starting a broken level.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/LevelMap.h"
#include "game/base/MapFields.h"

namespace game {

/// What one class builder gets for one map object.
struct MapBuild {
  engine::Scene& scene;
  const LevelMap& map;
  const MapObject& source;
  engine::Object& target;  ///< already created: named, tagged, placed at the object's position and rotation
  MapBindContext& context;

  /// Sets `component`'s fields from the object's properties through `fields`.
  template <class C>
  bool Apply(C& component, const FieldTable<C>& fields) {
    return fields.Apply(component, source.properties, context, source.id);
  }
  /// Reports a problem with this object; the map is refused.
  void Fail(std::string message) { context.Fail(source.id, std::move(message)); }
};

class MapBuilder {
 public:
  using ClassBuilder = std::function<void(MapBuild&)>;

  /// Registers the builder of map objects of class `className`. A class name
  /// already taken is refused (the first builder stays, the result is false),
  /// and every later Build fails with "class <name> is registered twice".
  bool Register(std::string className, ClassBuilder builder);
  bool Has(const std::string& className) const { return builders_.count(className) > 0; }

  /// Builds every object of `map` into `scene`, one child object per map layer
  /// under a root named after the map, then binds references between objects.
  /// Awake and OnEnable of everything run once the whole map is built. Returns
  /// the root, or null with `error` set (nothing of the map is left in the scene).
  engine::Object* Build(engine::Scene& scene, const LevelMap& map, MapError& error) const;

  /// The object built from map object `id` in the last successful Build.
  engine::Object* Built(int id) const;

 private:
  void BuildObjects(engine::Scene& scene, const LevelMap& map, engine::Object& root,
                    MapBindContext& context) const;
  std::map<std::string, ClassBuilder> builders_;
  std::string registeredTwice_;  ///< the first class name registered a second time
  mutable std::map<int, engine::Object*> built_;
};

}  // namespace game
