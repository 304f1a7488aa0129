/*
 * Turns the text of a Tiled map into layers and objects measured in world units, or into one error
 * that says what is wrong. Parse reads the root first, because the pixel scale and map height
 * stored there feed every later coordinate conversion, then walks the layers and reads the objects
 * of each object layer. JSON fields pass through small typed readers that return false on a
 * mismatch, and that false travels straight up to Parse, which then returns no map. Objects sit in
 * one flat vector; layers refer to them by id, and an index maps each id to its place in the
 * vector.
 */
#include "game/base/LevelMap.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

using nlohmann::json;

// Class values nest; deeper than this is no map anyone drew, and a bound keeps
// a hostile file from exhausting the stack.
constexpr int kMaxClassDepth = 32;

// The results complete the sentence "should be X, not Y" in error messages. Integer, unsigned and
// floating values all reach the default branch.
const char* KindOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::string:
      return "a text";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    default:
      return "a number";
  }
}

// The fields of a Tiled node, each read as the type Tiled writes it. An absent
// field takes its default; a field of another type is refused, naming it, so a
// damaged file never plays with values it does not hold.
class Fields {
 public:
  Fields(const json& node, std::string& error) : node_(node), error_(error) {}
  // The comma expression assigns the default and yields true, so an absent key counts as success.
  // A key that is present but holds null is not absent: it fails the type check and is refused.
  bool Text(const char* key, std::string& out, std::string fallback = {}) {
    const json* v = Find(key);
    if (!v) return out = std::move(fallback), true;
    if (!v->is_string()) return Refuse(key, "a text", *v);
    out = v->get<std::string>();
    return true;
  }
  bool Number(const char* key, double& out, double fallback = 0) {
    const json* v = Find(key);
    if (!v) return out = fallback, true;
    if (!v->is_number()) return Refuse(key, "a number", *v);
    out = v->get<double>();
    return true;
  }
  bool Flag(const char* key, bool& out, bool fallback) {
    const json* v = Find(key);
    if (!v) return out = fallback, true;
    if (!v->is_boolean()) return Refuse(key, "true or false", *v);
    out = v->get<bool>();
    return true;
  }
  /// A list field; null when absent.
  bool List(const char* key, const json*& out) {
    // A null result means the key is missing; an empty list still gives a valid pointer. The
    // pointer leads into the parsed JSON, so it is usable only while that tree lives.
    out = Find(key);
    if (out && !out->is_array()) return Refuse(key, "a list", *out);
    return true;
  }

 private:
  // On a node that is not an object, find returns end(), which would make every field look absent
  // and take its default. That is why callers test is_object() before building a Fields on a node.
  const json* Find(const char* key) const {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
  }
  bool Refuse(const char* key, const char* wanted, const json& got) {
    error_ = std::string("\"") + key + "\" should be " + wanted + ", not " + KindOf(got);
    return false;
  }
  // Both members are references, so a Fields must not outlive the node it reads or the string it
  // reports into.
  const json& node_;
  std::string& error_;
};

// Reads the members of a class value, whose types the JSON value itself tells.
bool FromPlainValue(const json& v, MapProperty& p, int depth, std::string& error) {
  // ReadProperty starts at depth 1 for the class value itself, its members are at 2, and so on; a
  // value at depth 33 is refused, even a plain number.
  if (depth > kMaxClassDepth) {
    error = "class values nest deeper than " + std::to_string(kMaxClassDepth);
    return false;
  }
  // The spelling in the JSON decides the type: 3 becomes Int and 3.0 becomes Float. Code that uses
  // a member should therefore accept either for a numeric field.
  if (v.is_boolean()) {
    p.type = MapProperty::Type::Bool;
    p.number = v.get<bool>() ? 1 : 0;
  } else if (v.is_number_integer() || v.is_number_unsigned()) {
    p.type = MapProperty::Type::Int;
    p.number = v.get<double>();
  } else if (v.is_number()) {
    p.type = MapProperty::Type::Float;
    p.number = v.get<double>();
  } else if (v.is_object()) {
    p.type = MapProperty::Type::Class;
    for (auto& [k, m] : v.items())
      if (!FromPlainValue(m, p.members[k], depth + 1, error)) return false;
  } else if (v.is_string()) {
    p.text = v.get<std::string>();
  }
  return true;
}

// Reads one entry of a "properties" list. The name is checked by hand first, because the later
// messages use it to say which property is at fault.
bool ReadProperty(const json& entry, std::string& name, MapProperty& p, std::string& error) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
    error = "a property has no name";
    return false;
  }
  name = entry["name"].get<std::string>();
  Fields f(entry, error);
  std::string type, className;
  // A property without a "type" is a string. On failure Fields has already written the reason to
  // error, and the next line puts the property name in front of it.
  if (!f.Text("type", type, "string") || !f.Text("propertytype", className)) {
    error = "property " + name + ": " + error;
    return false;
  }
  // The conditional produces a temporary json in both cases, and binding it to a const reference
  // keeps it alive until the function returns. A missing "value" becomes null, which each branch
  // below accepts or refuses for itself.
  const json& value = entry.contains("value") ? entry["value"] : json();
  auto wrong = [&](const char* wanted) {
    error = "property " + name + " should be " + wanted + ", not " + KindOf(value);
    return false;
  };
  // A class value may be absent, which gives a class with no members. The members carry no
  // declared types, so FromPlainValue infers them, and the class name is kept in text.
  if (type == "class") {
    if (!value.is_null() && !value.is_object()) return wrong("a class value");
    if (!FromPlainValue(value.is_object() ? value : json::object(), p, 1, error)) return false;
    p.type = MapProperty::Type::Class;
    p.text = className;
  } else if (type == "object") {
    // An absent target becomes id 0, which reference binding treats as an empty reference that
    // stays null.
    if (!value.is_null() && !value.is_number()) return wrong("an object id");
    p.type = MapProperty::Type::Object;
    p.number = value.is_number() ? value.get<double>() : 0;
  } else if (type == "int" || type == "float") {
    if (!value.is_number()) return wrong(type == "int" ? "a whole number" : "a number");
    p.type = type == "int" ? MapProperty::Type::Int : MapProperty::Type::Float;
    p.number = value.get<double>();
  } else if (type == "bool") {
    if (!value.is_boolean()) return wrong("true or false");
    p.type = MapProperty::Type::Bool;
    p.number = value.get<bool>() ? 1 : 0;
  } else if (type == "color") {
    if (!value.is_null() && !value.is_string()) return wrong("a colour");
    p.type = MapProperty::Type::Color;
    p.text = value.is_string() ? value.get<std::string>() : std::string();
  } else if (type == "string" || type == "file") {
    // The type is not set here because a fresh MapProperty is already a String; a file path is
    // kept as plain text too.
    if (!value.is_null() && !value.is_string()) return wrong("a text");
    p.text = value.is_string() ? value.get<std::string>() : std::string();
  } else {
    error = "property " + name + " has a type Tiled does not write: " + type;
    return false;
  }
  return true;
}

bool ReadProperties(const json& node, MapProperties& out, std::string& error) {
  const json* list = nullptr;
  if (!Fields(node, error).List("properties", list)) return false;
  if (!list) return true;
  for (const json& entry : *list) {
    std::string name;
    MapProperty p;
    if (!ReadProperty(entry, name, p, error)) return false;
    // When two entries share a name, the later one replaces the earlier.
    out[name] = std::move(p);
  }
  return true;
}

// A whole number in the range of an int, as ids are.
bool WholeInt(double value) {
  // This must pass before a double is cast to int, since casting a value outside the int range is
  // undefined. 12.0 passes; 12.5 and 3e9 do not.
  return std::isfinite(value) && value == std::floor(value) && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

}  // namespace

std::string MapError::ToString() const {
  // Id 0 stands for the map itself, so the object part appears only for a positive id, as in
  // "level map Name, object 12: the id is used twice".
  std::string where = "level map " + mapName;
  if (objectId > 0) where += ", object " + std::to_string(objectId);
  return where + ": " + message;
}

// Returns null when the property is absent. The pointer leads into this object's own map, so it
// must not be kept beyond the object.
const MapProperty* MapObject::Property(const std::string& propertyName) const {
  auto it = properties.find(propertyName);
  return it == properties.end() ? nullptr : &it->second;
}

std::string MapObject::tag() const {
  const MapProperty* p = Property("tag");
  return p ? p->text : std::string();
}

// The index holds positions rather than pointers, so it stays right when objects_ reallocates
// while loading and when the whole map is copied or moved.
const MapObject* LevelMap::FindObject(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &objects_[it->second];
}

std::optional<LevelMap> LevelMap::Parse(const std::string& mapName, const std::string& text,
                                        MapError& error) {
  error = MapError{mapName, 0, {}};
  // The last argument turns off exceptions: bad JSON comes back as a discarded value, tested on
  // the next line.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error.message = "not a JSON map (the file does not parse)";
    return std::nullopt;
  }
  LevelMap map;
  map.name_ = mapName;
  // ReadRoot has to run first: ToWorld, used for each object, divides by pixelsPerUnit_ and
  // subtracts from heightPx_.
  if (!map.ReadRoot(root, error.message) || !map.ReadLayers(root, error)) return std::nullopt;
  // ReadObject leaves the id of the last object it read in the error, so it is cleared for a
  // successful result.
  error.objectId = 0;
  return map;
}

bool LevelMap::ReadRoot(const json& root, std::string& problem) {
  Fields f(root, problem);
  std::string orientation;
  double width = 0, height = 0;
  if (!f.Text("orientation", orientation, "orthogonal") || !f.Number("tilewidth", tileWidth_, 32) ||
      !f.Number("tileheight", tileHeight_, 32) || !f.Number("width", width) || !f.Number("height", height))
    return false;
  if (orientation != "orthogonal") return problem = "only orthogonal maps are supported", false;
  if (!ReadProperties(root, properties_, problem)) return false;
  // A property that is missing, not above 0, or a text (whose number stays 0) falls back to the
  // tile width. With 32-pixel tiles and no property, a map of 100 by 20 tiles measures 100 by 20
  // units; with pixelsPerUnit 16 it measures 200 by 40.
  auto ppu = properties_.find("pixelsPerUnit");
  pixelsPerUnit_ = static_cast<float>(ppu != properties_.end() && ppu->second.number > 0 ? ppu->second.number
                                                                                         : tileWidth_);
  // The scale is tested again after the cast to float, because a positive double such as 1e-60
  // becomes 0 as a float and would then be a divisor.
  if (!(tileWidth_ > 0 && tileHeight_ > 0 && pixelsPerUnit_ > 0 && std::isfinite(pixelsPerUnit_)))
    return problem = "tile size and pixelsPerUnit must be above 0", false;
  if (!(width >= 0 && height >= 0)) return problem = "the map's width and height must not be below 0", false;
  heightPx_ = height * tileHeight_;
  worldSize_ = {static_cast<float>(width * tileWidth_ / pixelsPerUnit_),
                static_cast<float>(heightPx_ / pixelsPerUnit_)};
  return true;
}

// Flips the y axis, since world y grows upwards from the bottom edge. With a height of 640 pixels
// and 32 pixels per unit, pixel (64, 608) becomes (2, 1). The sums are done in double and narrowed
// only at the end.
engine::Vec2 LevelMap::ToWorld(double px, double py) const {
  const double ppu = pixelsPerUnit_;
  return {static_cast<float>(px / ppu), static_cast<float>((heightPx_ - py) / ppu)};
}

bool LevelMap::ReadLayers(const json& root, MapError& error) {
  const json* layers = nullptr;
  if (!Fields(root, error.message).List("layers", layers)) return false;
  if (!layers) return error.message = "the map has no layer list", false;
  // Groups are flattened; their name prefixes the layers inside ("Section 2/Enemies").
  std::vector<std::pair<const json*, std::string>> pending;
  for (const json& l : *layers) pending.emplace_back(&l, std::string());
  // The loop goes by index because groups append to pending while it runs, which could invalidate
  // iterators. Inner layers join the end of the list: A, a group holding B, then C are read as A,
  // C, B, and the layer numbers in messages count in that order.
  for (std::size_t li = 0; li < pending.size(); ++li) {
    const json& layer = *pending[li].first;
    const std::string where = "layer " + std::to_string(li + 1);
    if (!layer.is_object()) return error.message = where + " is not an object", false;
    Fields f(layer, error.message);
    std::string name, type;
    MapLayer out;
    const json* inner = nullptr;
    if (!f.Text("name", name) || !f.Text("type", type) || !f.Flag("visible", out.visible, true)) {
      error.message = where + ": " + error.message;
      return false;
    }
    name = pending[li].second + name;
    if (type == "group") {
      if (!f.List("layers", inner)) return error.message = "layer \"" + name + "\": " + error.message, false;
      if (inner)
        for (const json& l : *inner) pending.emplace_back(&l, name + "/");
      continue;
    }
    if (type == "tilelayer" || type == "imagelayer") {
      error.message =
          "layer \"" + name + "\" is a " + type + "; levels are drawn from shapes: use object layers";
      return false;
    }
    // Layers of other types, or with no type, are skipped without an error.
    if (type != "objectgroup") continue;
    // The name must be set before the objects are read, since ReadObject copies it into each one.
    // The layer itself is stored only after all its objects were accepted.
    out.name = name;
    if (!ReadProperties(layer, out.properties, error.message) || !f.List("objects", inner)) {
      error.message = "layer \"" + name + "\": " + error.message;
      return false;
    }
    if (inner)
      for (const json& o : *inner)
        if (!ReadObject(o, out, error)) return false;
    layers_.push_back(std::move(out));
  }
  return true;
}

bool LevelMap::ReadObject(const json& o, MapLayer& layer, MapError& error) {
  error.objectId = 0;
  if (!o.is_object())
    return error.message = "an object in layer \"" + layer.name + "\" is not an object", false;
  Fields f(o, error.message);
  double id = 0;
  if (!f.Number("id", id))
    return error.message = "an object in layer \"" + layer.name + "\": " + error.message, false;
  // A missing id reads as 0 and is refused here too, which keeps 0 free to mean "no object" in
  // references and errors.
  if (!WholeInt(id) || id <= 0) {
    error.message = "an object in layer \"" + layer.name + "\" has no id";
    return false;
  }
  MapObject obj;
  obj.id = static_cast<int>(id);
  error.objectId = obj.id;
  // Ids must be unique across the whole map, not just within a layer, because references name
  // their target by id alone.
  if (index_.count(obj.id)) return error.message = "the id is used twice", false;
  obj.layer = layer.name;
  std::string type;
  double x = 0, y = 0, w = 0, h = 0, rot = 0;
  bool point = false, ellipse = false;
  const json* polygon = nullptr;
  const json* polyline = nullptr;
  // "type" is read before "class" because it serves as the fallback: an object may name its class
  // under either key, and "class" wins when both are present.
  if (!f.Text("name", obj.name) || !f.Text("type", type) || !f.Text("class", obj.className, type) ||
      !f.Flag("visible", obj.visible, true) || !f.Number("x", x) || !f.Number("y", y) ||
      !f.Number("width", w) || !f.Number("height", h) || !f.Number("rotation", rot) ||
      !f.Flag("point", point, false) || !f.Flag("ellipse", ellipse, false) || !f.List("polygon", polygon) ||
      !f.List("polyline", polyline) || !ReadProperties(o, obj.properties, error.message))
    return false;
  if (w < 0 || h < 0) return error.message = "an object's width and height must not be below 0", false;
  // Rotation is clockwise on screen.
  const double rad = rot * 3.14159265358979 / 180.0, c = std::cos(rad), s = std::sin(rad);
  // Turns an offset about the object's origin (x, y), then converts to world units. For a 40 by 20
  // rectangle at (100, 100) turned 90 degrees, the centre offset (20, 10) becomes (-10, 20), so
  // the centre lies at pixel (90, 120).
  auto screenPoint = [&](double dx, double dy) { return ToWorld(x + dx * c - dy * s, y + dx * s + dy * c); };
  if (const json* points = polygon ? polygon : polyline) {
    obj.shape = polygon ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
    obj.position = ToWorld(x, y);
    for (const json& p : *points) {
      double px = 0, py = 0;
      if (!p.is_object()) return error.message = "a point of a shape is not an object", false;
      Fields pf(p, error.message);
      if (!pf.Number("x", px) || !pf.Number("y", py))
        return error.message = "a point: " + error.message, false;
      // The turn is already contained in the points, so obj.rotation stays 0 for these shapes;
      // setting it as well would turn them twice.
      obj.points.push_back(screenPoint(px, py) - obj.position);
    }
    const std::size_t least = polygon ? 3 : 2;
    if (obj.points.size() < least) {
      error.message = std::string("a ") + (polygon ? "polygon" : "polyline") + " needs at least " +
                      std::to_string(least) + " points";
      return false;
    }
  } else if (point) {
    obj.shape = MapObject::Shape::Point;
    obj.position = ToWorld(x, y);
  } else {
    obj.shape = ellipse ? MapObject::Shape::Ellipse : MapObject::Shape::Rectangle;
    // Tiled places a rectangle or ellipse by its top-left corner, while position holds the centre,
    // so half the size is added and turned along with the shape.
    obj.position = screenPoint(w / 2, h / 2);
    obj.size = {static_cast<float>(w / pixelsPerUnit_), static_cast<float>(h / pixelsPerUnit_)};
    // The sign changes because Tiled's angles run clockwise and the stored ones counter-clockwise:
    // 30 becomes -30.
    obj.rotation = static_cast<float>(-rot);
  }
  // JSON numbers are read as doubles, and one such as 1e300 has no finite float, so the converted
  // values are checked rather than the raw ones.
  if (!std::isfinite(obj.position.x) || !std::isfinite(obj.position.y) || !std::isfinite(obj.size.x) ||
      !std::isfinite(obj.size.y))
    return error.message = "the object lies outside any usable range", false;
  layer.objectIds.push_back(obj.id);
  // Recorded before the push, while size() is still the slot the object is about to take. The id
  // is also read before obj is moved from.
  index_[obj.id] = objects_.size();
  objects_.push_back(std::move(obj));
  return true;
}

}  // namespace game
