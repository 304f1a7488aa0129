#include "game/base/LevelMap.h"

#include <cmath>

namespace game {

namespace {

using nlohmann::json;

// Reads the members of a class value, whose types the JSON value itself tells.
MapProperty FromPlainValue(const json& v) {
  MapProperty p;
  if (v.is_boolean()) {
    p.type = MapProperty::Type::Bool;
    p.number = v.get<bool>() ? 1 : 0;
  } else if (v.is_number_integer()) {
    p.type = MapProperty::Type::Int;
    p.number = v.get<double>();
  } else if (v.is_number()) {
    p.type = MapProperty::Type::Float;
    p.number = v.get<double>();
  } else if (v.is_object()) {
    p.type = MapProperty::Type::Class;
    for (auto& [k, m] : v.items()) p.members[k] = FromPlainValue(m);
  } else if (v.is_string()) {
    p.text = v.get<std::string>();
  }
  return p;
}

bool ReadProperties(const json& node, MapProperties& out, std::string& error) {
  if (!node.contains("properties")) return true;
  const json& list = node["properties"];
  if (!list.is_array()) {
    error = "\"properties\" is not a list";
    return false;
  }
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      error = "a property has no name";
      return false;
    }
    std::string name = entry["name"].get<std::string>();
    std::string type = entry.value("type", std::string("string"));
    const json& value = entry.contains("value") ? entry["value"] : json();
    MapProperty p;
    if (type == "class") {
      p = FromPlainValue(value.is_object() ? value : json::object());
      p.type = MapProperty::Type::Class;
      p.text = entry.value("propertytype", std::string());
    } else if (type == "object") {
      p.type = MapProperty::Type::Object;
      p.number = value.is_number() ? value.get<double>() : 0;
    } else if (type == "int" || type == "float" || type == "bool") {
      if (!(value.is_number() || value.is_boolean())) {
        error = "property " + name + " should be a " + type;
        return false;
      }
      p.type = type == "int" ? MapProperty::Type::Int
                             : (type == "float" ? MapProperty::Type::Float : MapProperty::Type::Bool);
      p.number = value.is_boolean() ? (value.get<bool>() ? 1 : 0) : value.get<double>();
    } else if (type == "color") {
      p.type = MapProperty::Type::Color;
      p.text = value.is_string() ? value.get<std::string>() : std::string();
    } else {  // string, file
      p.text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    out[name] = std::move(p);
  }
  return true;
}

double Num(const json& node, const char* key, double fallback = 0) {
  auto it = node.find(key);
  return it != node.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

std::string MapError::ToString() const {
  std::string where = "level map " + mapName;
  if (objectId > 0) where += ", object " + std::to_string(objectId);
  return where + ": " + message;
}

const MapProperty* MapObject::Property(const std::string& propertyName) const {
  auto it = properties.find(propertyName);
  return it == properties.end() ? nullptr : &it->second;
}

std::string MapObject::tag() const {
  const MapProperty* p = Property("tag");
  return p ? p->text : std::string();
}

const MapObject* LevelMap::FindObject(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &objects_[it->second];
}

std::optional<LevelMap> LevelMap::Parse(const std::string& mapName, const std::string& text,
                                        MapError& error) {
  error = MapError{mapName, 0, {}};
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error.message = "not a JSON map (the file does not parse)";
    return std::nullopt;
  }
  if (root.value("orientation", std::string("orthogonal")) != "orthogonal") {
    error.message = "only orthogonal maps are supported";
    return std::nullopt;
  }
  LevelMap map;
  map.name_ = mapName;
  std::string problem;
  if (!ReadProperties(root, map.properties_, problem)) {
    error.message = problem;
    return std::nullopt;
  }
  double tileW = Num(root, "tilewidth", 32), tileH = Num(root, "tileheight", 32);
  auto ppu = map.properties_.find("pixelsPerUnit");
  map.pixelsPerUnit_ =
      static_cast<float>(ppu != map.properties_.end() && ppu->second.number > 0 ? ppu->second.number : tileW);
  if (tileW <= 0 || tileH <= 0 || map.pixelsPerUnit_ <= 0) {
    error.message = "tile size and pixelsPerUnit must be above 0";
    return std::nullopt;
  }
  const double heightPx = Num(root, "height") * tileH;
  const double ppuD = map.pixelsPerUnit_;
  map.worldSize_ = {static_cast<float>(Num(root, "width") * tileW / ppuD),
                    static_cast<float>(heightPx / ppuD)};
  auto toWorld = [&](double px, double py) {
    return engine::Vec2{static_cast<float>(px / ppuD), static_cast<float>((heightPx - py) / ppuD)};
  };

  if (!root.contains("layers") || !root["layers"].is_array()) {
    error.message = "the map has no layer list";
    return std::nullopt;
  }
  // Groups are flattened; their name prefixes the layers inside ("Section 2/Enemies").
  std::vector<std::pair<const json*, std::string>> pending;
  for (const json& l : root["layers"]) pending.emplace_back(&l, std::string());
  for (std::size_t li = 0; li < pending.size(); ++li) {
    const json& layer = *pending[li].first;
    std::string name = pending[li].second + layer.value("name", std::string());
    std::string type = layer.value("type", std::string());
    if (type == "group") {
      if (layer.contains("layers") && layer["layers"].is_array())
        for (const json& inner : layer["layers"]) pending.emplace_back(&inner, name + "/");
      continue;
    }
    if (type == "tilelayer" || type == "imagelayer") {
      error.message =
          "layer \"" + name + "\" is a " + type + "; levels are drawn from shapes: use object layers";
      return std::nullopt;
    }
    if (type != "objectgroup") continue;
    MapLayer out;
    out.name = name;
    out.visible = layer.value("visible", true);
    if (!ReadProperties(layer, out.properties, problem)) {
      error.message = "layer \"" + name + "\": " + problem;
      return std::nullopt;
    }
    for (const json& o : layer.value("objects", json::array())) {
      MapObject obj;
      obj.id = static_cast<int>(Num(o, "id"));
      error.objectId = obj.id;
      if (obj.id <= 0) {
        error.message = "an object in layer \"" + name + "\" has no id";
        return std::nullopt;
      }
      if (map.index_.count(obj.id)) {
        error.message = "the id is used twice";
        return std::nullopt;
      }
      obj.name = o.value("name", std::string());
      obj.className = o.contains("class") ? o.value("class", std::string()) : o.value("type", std::string());
      obj.layer = name;
      obj.visible = o.value("visible", true);
      if (!ReadProperties(o, obj.properties, problem)) {
        error.message = problem;
        return std::nullopt;
      }
      double x = Num(o, "x"), y = Num(o, "y"), w = Num(o, "width"), h = Num(o, "height");
      double rot = Num(o, "rotation");  // clockwise on screen
      double rad = rot * 3.14159265358979 / 180.0, c = std::cos(rad), s = std::sin(rad);
      auto screenPoint = [&](double dx, double dy) {
        return toWorld(x + dx * c - dy * s, y + dx * s + dy * c);
      };
      const char* pointsKey =
          o.contains("polygon") ? "polygon" : (o.contains("polyline") ? "polyline" : nullptr);
      if (pointsKey) {
        obj.shape =
            std::string(pointsKey) == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
        obj.position = toWorld(x, y);
        for (const json& p : o[pointsKey])
          obj.points.push_back(screenPoint(Num(p, "x"), Num(p, "y")) - obj.position);
        std::size_t least = obj.shape == MapObject::Shape::Polygon ? 3 : 2;
        if (obj.points.size() < least) {
          error.message =
              std::string("a ") + pointsKey + " needs at least " + std::to_string(least) + " points";
          return std::nullopt;
        }
      } else if (o.value("point", false)) {
        obj.shape = MapObject::Shape::Point;
        obj.position = toWorld(x, y);
      } else {
        obj.shape = o.value("ellipse", false) ? MapObject::Shape::Ellipse : MapObject::Shape::Rectangle;
        obj.position = screenPoint(w / 2, h / 2);
        obj.size = {static_cast<float>(w / ppuD), static_cast<float>(h / ppuD)};
        obj.rotation = static_cast<float>(-rot);
      }
      out.objectIds.push_back(obj.id);
      map.index_[obj.id] = map.objects_.size();
      map.objects_.push_back(std::move(obj));
    }
    map.layers_.push_back(std::move(out));
  }
  error.objectId = 0;
  return map;
}

}  // namespace game
