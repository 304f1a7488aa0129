/*
 * Keeps a table of builder functions by class name and runs the matching one for each object of a
 * map, layer by layer. The whole build happens inside one scene.Build callback, and problems
 * gather in a MapBindContext. The first failure ends the walk, and the root is destroyed before
 * the callback returns.
 */
#include "game/scenes/MapBuilder.h"

namespace game {

// Only the first repeated name is kept for the error: registering A, B, A, B records A, though the
// second B also returns false.
bool MapBuilder::Register(std::string className, ClassBuilder builder) {
  auto [it, added] = builders_.try_emplace(std::move(className), std::move(builder));
  if (!added && registeredTwice_.empty()) registeredTwice_ = it->first;
  return added;
}

// Build clears the table before anything else and again on failure, so after a refused map every
// id gives null.
engine::Object* MapBuilder::Built(int id) const {
  auto it = built_.find(id);
  return it == built_.end() ? nullptr : it->second;
}

engine::Object* MapBuilder::Build(engine::Scene& scene, const LevelMap& map, MapError& error) const {
  built_.clear();
  if (!registeredTwice_.empty()) {
    error = MapError{map.name(), 0, "class " + registeredTwice_ + " is registered twice"};
    return nullptr;
  }
  MapBindContext context(map.name());
  engine::Object& root = scene.Build(map.name(), nullptr, [&](engine::Object& rootObject) {
    BuildObjects(scene, map, rootObject, context);
    // References wait until all layers are built, so an object may refer to one that comes later
    // in the map.
    if (!context.failed()) context.ResolveReferences(built_);
    if (context.failed()) scene.Destroy(rootObject);  // abandons the build: nothing wakes
  });
  if (context.failed()) {
    error = context.error();
    built_.clear();
    return nullptr;
  }
  return &root;
}

void MapBuilder::BuildObjects(engine::Scene& scene, const LevelMap& map, engine::Object& rootObject,
                              MapBindContext& context) const {
  for (const MapLayer& layer : map.layers()) {
    engine::Object& layerObject = scene.CreateObject(layer.name, &rootObject);
    if (!layer.visible) layerObject.SetActive(false);
    for (int id : layer.objectIds) {
      const MapObject& source = *map.FindObject(id);
      if (source.className.empty()) {
        context.Fail(id, "the object has no class (set its Class in the editor)");
        return;
      }
      auto it = builders_.find(source.className);
      if (it == builders_.end()) {
        context.Fail(id, "unknown class \"" + source.className + "\"");
        return;
      }
      engine::Object& target =
          scene.CreateObject(source.name.empty() ? source.className : source.name, &layerObject);
      if (std::string tag = source.tag(); !tag.empty()) target.SetTag(tag);
      // Placed before the builder runs, which may then override it, as BuildLaserTrap does with
      // the rotation.
      target.transform().SetLocalPosition(source.position);
      target.transform().SetLocalRotation(source.rotation);
      MapBuild build{scene, map, source, target, context};
      it->second(build);
      if (context.failed()) return;
      if (!source.visible) target.SetActive(false);
      built_[id] = &target;
    }
  }
}

}  // namespace game
