#pragma once
// A level map as read from a Tiled JSON file (.tmj): its object layers and
// objects in world units, with their class, tags and custom properties. The
// map builder turns it into scene objects; this file only reads and checks.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// One custom property value as Tiled stores it. Class-typed properties hold
/// their members as nested properties; object references hold the target's id.
struct MapProperty {
  enum class Type { String, Int, Float, Bool, Color, Object, Class };
  Type type = Type::String;
  std::string text;   ///< string, color ("#AARRGGBB"), or the class name of a class value
  double number = 0;  ///< int, float, bool (0/1), object id
  std::map<std::string, MapProperty> members;  ///< class members, by name
};

using MapProperties = std::map<std::string, MapProperty>;

struct MapObject {
  int id = 0;
  std::string name;
  std::string className;  ///< the template or component it becomes
  std::string layer;      ///< name of the object layer it sits in
  /// World position of the object's anchor: a rectangle's centre, a point, or
  /// the origin of a polygon (whose points are relative to it).
  engine::Vec2 position;
  engine::Vec2 size;   ///< rectangle size in world units (0 for points and polygons)
  float rotation = 0;  ///< degrees counter-clockwise
  bool visible = true;
  enum class Shape { Rectangle, Point, Ellipse, Polygon, Polyline };
  Shape shape = Shape::Rectangle;
  std::vector<engine::Vec2> points;  ///< polygon or polyline points, world units, relative to position
  MapProperties properties;

  const MapProperty* Property(const std::string& propertyName) const;
  /// The "tag" property, or "" when absent.
  std::string tag() const;
};

struct MapLayer {
  std::string name;
  bool visible = true;
  MapProperties properties;
  std::vector<int> objectIds;  ///< in file order
};

/// Why a map could not be read: the map, the object (0 for the map itself) and what is wrong.
struct MapError {
  std::string mapName;
  int objectId = 0;
  std::string message;
  std::string ToString() const;
};

class LevelMap {
 public:
  /// Reads a map from Tiled JSON text. `mapName` names it in errors. Every
  /// field is read as the type Tiled writes it: a field of another type, a
  /// shape out of range or a property of no known type refuses the map.
  static std::optional<LevelMap> Parse(const std::string& mapName, const std::string& json, MapError& error);

  const std::string& name() const { return name_; }
  /// World units per map pixel are 1 / pixelsPerUnit (map property, default the tile width).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// The map's extent in world units, from (0, 0) at the bottom-left.
  engine::Vec2 worldSize() const { return worldSize_; }
  const MapProperties& properties() const { return properties_; }
  const std::vector<MapLayer>& layers() const { return layers_; }
  const std::vector<MapObject>& objects() const { return objects_; }
  const MapObject* FindObject(int id) const;

 private:
  bool ReadRoot(const nlohmann::json& root, std::string& problem);
  bool ReadLayers(const nlohmann::json& root, MapError& error);
  bool ReadObject(const nlohmann::json& object, MapLayer& layer, MapError& error);
  engine::Vec2 ToWorld(double px, double py) const;

  std::string name_;
  double tileWidth_ = 32, tileHeight_ = 32;
  double heightPx_ = 0;  // the map's height in pixels: Tiled's y grows downwards from the top
  float pixelsPerUnit_ = 32;
  engine::Vec2 worldSize_;
  MapProperties properties_;
  std::vector<MapLayer> layers_;
  std::vector<MapObject> objects_;
  std::map<int, std::size_t> index_;
};

}  // namespace game
