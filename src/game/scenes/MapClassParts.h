#pragma once
// What the builders of the placed actors (traps, crates, emplacements, nests)
// share: the class's template built into the map object, the checks that
// refuse a map by the property's name, and a flag property that turns the
// actor to face right.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "game/scenes/MapBuilder.h"

namespace game::mapclassparts {

/// The template `name` built into the map object, and its component C (null, reported, when missing).
template <class C>
C* FromTemplate(MapBuild& b, const char* name) {
  if (!b.scene.runtime().templates().BuildInto(name, b.target)) {
    b.Fail(std::string("the template ") + name + " is not registered");
    return nullptr;
  }
  C* component = b.target.template GetComponentInChildren<C>(true);
  if (!component) b.Fail(std::string("the template ") + name + " has no " + b.source.className);
  return component;
}

/// Refuses the map, naming `property`, unless `ok`.
inline bool Require(MapBuild& b, bool ok, const std::string& property, const std::string& rule) {
  if (!ok) b.Fail("property " + property + " " + rule);
  return ok;
}

/// Refuses an object that is not a point.
inline bool OnlyPoint(MapBuild& b) {
  if (b.source.shape == MapObject::Shape::Point) return true;
  b.Fail("a " + b.source.className + " must be a point");
  return false;
}

/// Sets `component`'s fields from the object's properties, leaving out the
/// flag `faceRight` (bool, default false), which mirrors the whole actor so
/// that it faces right. False (reported) on a property that does not fit.
template <class C>
bool ApplyFacing(MapBuild& b, C& component, const FieldTable<C>& fields) {
  MapProperties rest = b.source.properties;
  auto flag = rest.find("faceRight");
  if (flag != rest.end()) {
    const MapProperty& p = flag->second;
    if (p.type != MapProperty::Type::Bool) {
      b.Fail("property faceRight needs true or false");
      return false;
    }
    if (p.number != 0) {
      engine::Vec2 s = b.target.transform().localScale();
      b.target.transform().SetLocalScale({-s.x, s.y});
    }
    rest.erase(flag);
  }
  return fields.Apply(component, rest, b.context, b.source.id);
}

}  // namespace game::mapclassparts
