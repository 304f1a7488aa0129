/*
 * Reads a skeleton's JSON text into a SkeletonData, or gives one error line with the source, the
 * JSON path and the fault. Small helpers check and convert single values; each works on a Node
 * that carries its own path and throws a ParseError at the first fault, which ParseSkeleton
 * catches, so half-filled data is not handed out. A Parser serves one document and keeps the
 * colour table, the name ids and the latest key time between steps. Its sections are read in order
 * of dependence, since later ones look up earlier ones by name.
 */
#include "engine/anim/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

using json = nlohmann::json;

// A fault at a JSON path; caught once at the top and turned into the error line.
struct ParseError {
  std::string path;
  std::string message;
};

// A JSON value and the JSON pointer that leads to it.
struct Node {
  // Refers into the parsed document, which must outlive the Node; ParseSkeleton holds the root for
  // the whole parse.
  const json& value;
  std::string path;
};

// JSON Pointer reserves both characters, so the key "arm/left" becomes the segment "arm~1left" and
// cannot be taken for two steps. Going character by character keeps the "~" of an escape from
// being escaped again.
std::string EscapePointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Callers pass the node at fault or, for a missing field, the object that lacks it, since an
// absent field has no node of its own.
[[noreturn]] void Fail(const Node& at, std::string message) { throw ParseError{at.path, std::move(message)}; }

// The key must exist, as `at` otherwise throws the library's own exception instead of a
// ParseError. Callers test with Has first, have already read the field, or take the key from a
// loop over the object.
Node Child(const Node& parent, std::string_view key) {
  return {parent.value.at(std::string(key)), parent.path + "/" + EscapePointer(key)};
}
Node Item(const Node& parent, std::size_t index) {
  return {parent.value.at(index), parent.path + "/" + std::to_string(index)};
}
bool Has(const Node& obj, std::string_view key) { return obj.value.contains(std::string(key)); }

void ExpectObject(const Node& at) {
  if (!at.value.is_object()) Fail(at, std::string("expected an object, got ") + at.value.type_name());
}
void ExpectArray(const Node& at) {
  if (!at.value.is_array()) Fail(at, std::string("expected an array, got ") + at.value.type_name());
}
void ExpectNonEmptyArray(const Node& at) {
  ExpectArray(at);
  if (at.value.empty()) Fail(at, "must not be empty");
}

// Rejects fields this object does not know: a misspelt field is a fault, not a default.
void AllowOnly(const Node& obj, std::initializer_list<std::string_view> allowed) {
  // Checks the type as well, so a caller that starts with AllowOnly needs no ExpectObject before
  // it.
  ExpectObject(obj);
  for (const auto& [key, value] : obj.value.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Fail(Child(obj, key), "unknown field \"" + key + "\"");
  }
}

// Whole and fractional numbers both pass; a number written as a string does not.
float AsNumber(const Node& at) {
  if (!at.value.is_number()) Fail(at, std::string("expected a number, got ") + at.value.type_name());
  double v = at.value.get<double>();
  if (!std::isfinite(v)) Fail(at, "expected a finite number");
  return static_cast<float>(v);
}
// The fallback stands in for an absent field only. A field that is present with the wrong type,
// null included, is a fault.
float Number(const Node& obj, std::string_view key, float fallback) {
  return Has(obj, key) ? AsNumber(Child(obj, key)) : fallback;
}
float RequiredNumber(const Node& obj, std::string_view key) {
  if (!Has(obj, key)) Fail(obj, "missing field \"" + std::string(key) + "\"");
  return AsNumber(Child(obj, key));
}
float PositiveNumber(const Node& obj, std::string_view key) {
  float v = RequiredNumber(obj, key);
  if (v <= 0) Fail(Child(obj, key), "must be greater than 0");
  return v;
}
// A number written with a fraction, even 1.0, is stored as floating point by the JSON library and
// is refused here.
int Integer(const Node& obj, std::string_view key, int fallback) {
  if (!Has(obj, key)) return fallback;
  Node at = Child(obj, key);
  if (!at.value.is_number_integer())
    Fail(at, std::string("expected a whole number, got ") + at.value.type_name());
  return at.value.get<int>();
}
std::string AsString(const Node& at) {
  if (!at.value.is_string()) Fail(at, std::string("expected a string, got ") + at.value.type_name());
  return at.value.get<std::string>();
}
std::string String(const Node& obj, std::string_view key, std::string fallback) {
  return Has(obj, key) ? AsString(Child(obj, key)) : std::move(fallback);
}
// Refuses "" as well, because an empty name means "none" in places such as a slot's attachment.
std::string RequiredName(const Node& obj, std::string_view key) {
  if (!Has(obj, key)) Fail(obj, "missing field \"" + std::string(key) + "\"");
  std::string s = AsString(Child(obj, key));
  if (s.empty()) Fail(Child(obj, key), "must not be empty");
  return s;
}
Vec2 AsPoint(const Node& at) {
  if (!at.value.is_array() || at.value.size() != 2) Fail(at, "expected a point [x, y]");
  return {AsNumber(Item(at, 0)), AsNumber(Item(at, 1))};
}
Vec2 Point(const Node& obj, std::string_view key, Vec2 fallback) {
  return Has(obj, key) ? AsPoint(Child(obj, key)) : fallback;
}
// `least` is the smallest count that makes the shape: 3 points for a polygon, 2 for a line.
std::vector<Vec2> Points(const Node& obj, std::string_view key, std::size_t least) {
  if (!Has(obj, key)) Fail(obj, "missing field \"" + std::string(key) + "\"");
  Node list = Child(obj, key);
  ExpectArray(list);
  if (list.value.size() < least) Fail(list, "needs at least " + std::to_string(least) + " points");
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < list.value.size(); ++i) out.push_back(AsPoint(Item(list, i)));
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, Color& out) {
  // The two lengths let through leave 6 or 8 digits, so the loop below can read them in pairs
  // without passing the end.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 1 for the six-digit form. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502
  // and 0, and the fourth channel stays 1.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    // Leaves before `out` is written, so a bad text does not change the caller's colour.
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Spaces the points evenly by angle: 24 segments give a step of 15 degrees, from 0 to 345. The
// first point is not repeated at the end, so the user of the list has to close the shape.
std::vector<Vec2> EllipsePoints(Vec2 center, Vec2 radii, int segments) {
  std::vector<Vec2> out;
  for (int i = 0; i < segments; ++i) {
    float a = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
    Vec2 d = Vec2::FromAngle(a);
    out.push_back({center.x + d.x * radii.x, center.y + d.y * radii.y});
  }
  return out;
}

// A box's outline counter-clockwise; rounded corners get a few arc points each.
std::vector<Vec2> BoxPoints(Vec2 min, Vec2 size, float radius) {
  Vec2 max = min + size;
  // A box without rounding needs just its four corners, in the same counter-clockwise order as the
  // arcs below.
  if (radius <= 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
  constexpr int kArc = 6;
  // The order, bottom right, top right, top left, bottom left, must match the start angles -90, 0,
  // 90 and 180 used in the loop.
  const Vec2 centres[4] = {{max.x - radius, min.y + radius},
                           {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius},
                           {min.x + radius, min.y + radius}};
  std::vector<Vec2> out;
  // Each corner adds 7 points, both ends of its arc included, 28 in all; the straight sides are
  // the gaps between one arc's end and the next one's start. For a box (0, 0)..(4, 2) with radius
  // 0.5, the first arc turns about (3.5, 0.5) from (3.5, 0) to (4, 0.5).
  for (int corner = 0; corner < 4; ++corner) {
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= kArc; ++i)
      out.push_back(centres[corner] + Vec2::FromAngle(start + 90.0f * static_cast<float>(i) / kArc) * radius);
  }
  return out;
}

// `found` tells an unknown name apart from a real result, as both give an Ease. "linear" is not in
// the table because ParseCurve handles it first. A name added here also belongs in ParseCurve's
// error text, which spells the list out.
Ease EaseByName(std::string_view name, bool& found) {
  static constexpr std::pair<std::string_view, Ease> kEases[] = {
      {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},       {"inOutQuad", Ease::InOutQuad},
      {"inCubic", Ease::InCubic},     {"outCubic", Ease::OutCubic},     {"inOutCubic", Ease::InOutCubic},
      {"inSine", Ease::InSine},       {"outSine", Ease::OutSine},       {"inOutSine", Ease::InOutSine},
      {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},       {"inOutBack", Ease::InOutBack},
      {"outBounce", Ease::OutBounce}, {"outElastic", Ease::OutElastic},
  };
  for (const auto& [n, e] : kEases)
    if (n == name) {
      found = true;
      return e;
    }
  found = false;
  return Ease::Linear;
}

// Fills one SkeletonData from one document. Use an instance for a single Parse, because its lists
// and ids would carry over into a second one. Pointers to attachments, events and animations are
// stored while more are still being added; this works because those live in deques that grow only
// at the back.
class Parser {
 public:
  explicit Parser(std::string stem) : data_(std::make_shared<SkeletonData>()) {
    data_->name = std::move(stem);
  }

  std::shared_ptr<SkeletonData> Parse(const json& root) {
    Node top{root, ""};
    if (!root.is_object()) Fail({root, "/"}, std::string("expected an object, got ") + root.type_name());
    AllowOnly(top,
              {"skeleton", "colors", "bones", "slots", "skins", "pictures", "events", "animations", "mix"});
    // Colours come first, since slots, shapes and colour keys may refer to them by name.
    if (Has(top, "colors")) ParseColors(Child(top, "colors"));
    if (!Has(top, "bones")) Fail({root, "/"}, "missing field \"bones\"");
    ParseBones(Child(top, "bones"));
    if (Has(top, "slots")) ParseSlots(Child(top, "slots"));
    if (Has(top, "events")) ParseEvents(Child(top, "events"));
    // The default skin is made even when the file has no skins, which keeps skins[0] valid. It has
    // to follow the slots, because NewSkin sizes its table by their number.
    data_->skins.push_back(NewSkin("default"));
    if (Has(top, "skins")) ParseSkins(Child(top, "skins"));
    if (Has(top, "pictures")) ParsePictures(Child(top, "pictures"));
    // Slots name their setup attachments before any skin has been read, so those names can be
    // checked only now.
    CheckSlotAttachments(top);
    // Animation keys are checked against bones, slots, skins and events, so all of these must be
    // complete by now.
    if (Has(top, "animations")) ParseAnimations(Child(top, "animations"));
    // The last two sections refer to animations by name, and the skeleton's own fields to skins
    // too, so they are read last, wherever the file puts them.
    if (Has(top, "mix")) ParseMix(Child(top, "mix"));
    if (Has(top, "skeleton")) ParseMeta(Child(top, "skeleton"));
    return data_;
  }

 private:
  // ---- colours ----
  void ParseColors(const Node& table) {
    ExpectObject(table);
    for (const auto& [key, value] : table.value.items()) {
      Node at = Child(table, key);
      Color c;
      // Entries of the table must be hex text: a named colour cannot refer to another name.
      if (!at.value.is_string() || !ParseHexColor(at.value.get<std::string>(), c))
        Fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      colors_[key] = c;
    }
  }

  Color AsColor(const Node& at) const {
    if (!at.value.is_string()) Fail(at, std::string("expected a colour, got ") + at.value.type_name());
    std::string text = at.value.get<std::string>();
    Color c;
    // A leading "#" decides how the text is read: with it the text must be valid hex, without it
    // the text must be a name from the table.
    if (!text.empty() && text[0] == '#') {
      if (!ParseHexColor(text, c)) Fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return c;
    }
    auto it = colors_.find(text);
    if (it == colors_.end()) Fail(at, "unknown colour name \"" + text + "\"");
    return it->second;
  }
  Color ColorField(const Node& obj, std::string_view key) const {
    if (!Has(obj, key)) Fail(obj, "missing field \"" + std::string(key) + "\"");
    return AsColor(Child(obj, key));
  }

  // ---- bones and slots ----
  void ParseBones(const Node& list) {
    ExpectNonEmptyArray(list);
    for (std::size_t i = 0; i < list.value.size(); ++i) {
      Node at = Item(list, i);
      AllowOnly(at, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
      BoneData b;
      b.name = RequiredName(at, "name");
      b.index = static_cast<int>(i);
      // The new bone is not in the list yet, so a match can only be an earlier one. Names must be
      // unique because children, slots and timelines refer to bones by name.
      if (data_->FindBone(b.name) >= 0) Fail(Child(at, "name"), "duplicate bone \"" + b.name + "\"");
      if (Has(at, "parent")) {
        std::string parent = AsString(Child(at, "parent"));
        // Searches just the bones read so far. Bone 3 can therefore have parent 0, 1 or 2, but
        // neither itself nor a later bone, which rules out cycles and keeps parents ahead of their
        // children.
        b.parent = data_->FindBone(parent);
        if (b.parent < 0)
          Fail(Child(at, "parent"), "unknown bone \"" + parent + "\" (parents come before their children)");
      }
      b.x = Number(at, "x", 0);
      b.y = Number(at, "y", 0);
      b.rotation = Number(at, "rotation", 0);
      b.scaleX = Number(at, "scaleX", 1);
      b.scaleY = Number(at, "scaleY", 1);
      b.length = Number(at, "length", 0);
      data_->bones.push_back(std::move(b));
    }
  }

  void ParseSlots(const Node& list) {
    ExpectArray(list);
    for (std::size_t i = 0; i < list.value.size(); ++i) {
      Node at = Item(list, i);
      AllowOnly(at, {"name", "bone", "attachment", "color"});
      SlotData s;
      s.name = RequiredName(at, "name");
      s.index = static_cast<int>(i);
      if (data_->FindSlot(s.name) >= 0) Fail(Child(at, "name"), "duplicate slot \"" + s.name + "\"");
      std::string bone = RequiredName(at, "bone");
      s.bone = data_->FindBone(bone);
      if (s.bone < 0) Fail(Child(at, "bone"), "unknown bone \"" + bone + "\"");
      if (Has(at, "color")) s.color = AsColor(Child(at, "color"));
      // A missing field, null and "" all leave the id at -1, a slot that starts empty. A real name
      // gets its id here, before it is known whether a skin has such an attachment.
      if (Has(at, "attachment") && !Child(at, "attachment").value.is_null()) {
        std::string name = AsString(Child(at, "attachment"));
        if (!name.empty()) s.attachment = NameId(name);
      }
      data_->slots.push_back(std::move(s));
    }
  }

  // An id is the name's position in `attachmentNames`, given out at first use: with two names
  // known, the next new one gets 2. The map and the list must grow together. Equal names share one
  // id across slots and skins, so a single key can lead to a different attachment in each skin.
  int NameId(const std::string& name) {
    auto it = nameIds_.find(name);
    if (it != nameIds_.end()) return it->second;
    int id = static_cast<int>(data_->attachmentNames.size());
    data_->attachmentNames.push_back(name);
    nameIds_[name] = id;
    return id;
  }

  // One skin that has the attachment is enough. It need not be the skin in use, so a name may pass
  // here and still be absent from some skins.
  bool SlotHasAttachment(int slot, int nameId) const {
    for (const Skin& skin : data_->skins)
      if (skin.Find(slot, nameId)) return true;
    return false;
  }

  void CheckSlotAttachments(const Node& top) {
    for (const SlotData& s : data_->slots) {
      if (s.attachment < 0 || SlotHasAttachment(s.index, s.attachment)) continue;
      // No Has is needed: an id of 0 or more can only have come from this field of the slot at the
      // same position in "slots".
      Node at = Child(Item(Child(top, "slots"), s.index), "attachment");
      Fail(at, "no skin has attachment \"" + data_->attachmentNames[s.attachment] + "\" for slot \"" +
                   s.name + "\"");
    }
  }

  // ---- events ----
  void ParseEvents(const Node& table) {
    ExpectObject(table);
    for (const auto& [key, value] : table.value.items()) {
      Node at = Child(table, key);
      AllowOnly(at, {"int", "float", "string"});
      // The values declared here are defaults that ParseEventKeys copies into keys which do not
      // give their own.
      EventData e;
      e.name = key;
      e.intValue = Integer(at, "int", 0);
      e.floatValue = Number(at, "float", 0);
      e.stringValue = String(at, "string", "");
      data_->events.push_back(std::move(e));
    }
  }

  // ---- skins, attachments, shapes ----
  Skin NewSkin(std::string name) const {
    Skin skin;
    skin.name = std::move(name);
    // One empty list per slot, so that an index from FindSlot can be used on the table directly.
    skin.slots.resize(data_->slots.size());
    return skin;
  }

  void ParseSkins(const Node& table) {
    ExpectObject(table);
    // The library iterates an object in key order, not file order, so skins other than the default
    // end up sorted by name.
    for (const auto& [skinName, skinValue] : table.value.items()) {
      Node skinNode = Child(table, skinName);
      ExpectObject(skinNode);
      // "default" fills the skin that Parse has already put at the front instead of adding a
      // second one of that name.
      Skin* skin = skinName == "default" ? &data_->skins.front() : nullptr;
      if (!skin) {
        // Adding to the vector may move the skins already in it, so `skin` is taken afterwards and
        // not kept beyond this turn of the loop.
        data_->skins.push_back(NewSkin(skinName));
        skin = &data_->skins.back();
      }
      for (const auto& [slotName, slotValue] : skinNode.value.items()) {
        Node slotNode = Child(skinNode, slotName);
        int slot = data_->FindSlot(slotName);
        if (slot < 0) Fail(slotNode, "unknown slot \"" + slotName + "\"");
        ExpectObject(slotNode);
        for (const auto& [attachmentName, attachmentValue] : slotNode.value.items()) {
          // `a` must stay a reference to the stored attachment, since its address goes into the
          // skin.
          const Attachment& a = ParseAttachment(Child(slotNode, attachmentName), attachmentName);
          skin->slots[slot].emplace_back(NameId(attachmentName), &a);
        }
      }
    }
  }

  // Pictures share the attachment format and storage but get no name id, so slots and keys cannot
  // refer to them; they are found by their own name.
  void ParsePictures(const Node& table) {
    ExpectObject(table);
    for (const auto& [name, value] : table.value.items())
      data_->pictures.emplace_back(name, &ParseAttachment(Child(table, name), name));
  }

  const Attachment& ParseAttachment(const Node& at, const std::string& name) {
    AllowOnly(at, {"x", "y", "rotation", "scaleX", "scaleY", "shapes"});
    Attachment a;
    a.name = name;
    a.local = Affine2::Compose({Number(at, "x", 0), Number(at, "y", 0)}, Number(at, "rotation", 0),
                               {Number(at, "scaleX", 1), Number(at, "scaleY", 1)});
    if (!Has(at, "shapes")) Fail(at, "missing field \"shapes\"");
    Node shapes = Child(at, "shapes");
    ExpectNonEmptyArray(shapes);
    // Starts inside out so that the first shape sets both corners: for x = 2, min(1e30, 2) and
    // max(-1e30, 2) both give 2. The list is known not to be empty, so the box is real by the time
    // it is turned into bone space.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t i = 0; i < shapes.value.size(); ++i) {
      a.shapes.push_back(ParseShape(Item(shapes, i)));
      GrowBounds(a.shapes.back(), lo, hi);
    }
    // The attachment's box in bone space.
    PlaceBox(a.local, lo, hi);
    a.boundsMin = lo;
    a.boundsMax = hi;
    Tessellate(a);
    // Stored first and returned from the deque, because callers keep the address and the local `a`
    // ends with this call.
    data_->attachments.push_back(std::move(a));
    return data_->attachments.back();
  }

  static void GrowBounds(const Shape& s, Vec2& lo, Vec2& hi) {
    // Half of a stroke's width is counted beyond the points it follows. A circle of radius 1 with
    // an outline 0.2 wide grows the box to 1.1 on each side of its centre.
    float pad = (s.kind == Shape::Kind::Line ? s.lineWidth : (s.outlined ? s.outlineWidth : 0)) / 2;
    auto grow = [&](Vec2 p, float extra) {
      lo = {std::min(lo.x, p.x - extra), std::min(lo.y, p.y - extra)};
      hi = {std::max(hi.x, p.x + extra), std::max(hi.y, p.y + extra)};
    };
    switch (s.kind) {
      case Shape::Kind::Polygon:
      case Shape::Kind::Line:
        for (Vec2 p : s.points) grow(p, pad);
        break;
      case Shape::Kind::Circle:
        grow(s.center, s.radius + pad);
        break;
      case Shape::Kind::Rect:
        // Two opposite corners are enough for an upright box; rounding its corners does not change
        // its extent.
        grow(s.min, pad);
        grow(s.min + s.size, pad);
        break;
    }
  }

  Shape ParseShape(const Node& at) {
    ExpectObject(at);
    // The type is read before the field check, because the set of allowed fields depends on it.
    std::string type = RequiredName(at, "type");
    Shape s;
    if (type == "polygon") {
      AllowOnly(at, {"type", "points", "fill", "gradient", "outline"});
      s.kind = Shape::Kind::Polygon;
      s.points = Points(at, "points", 3);
    } else if (type == "circle") {
      AllowOnly(at, {"type", "center", "radius", "fill", "gradient", "outline"});
      s.kind = Shape::Kind::Circle;
      s.center = Point(at, "center", {0, 0});
      s.radius = PositiveNumber(at, "radius");
    } else if (type == "ellipse") {
      AllowOnly(at, {"type", "center", "radii", "fill", "gradient", "outline"});
      if (!Has(at, "radii")) Fail(at, "missing field \"radii\"");
      Vec2 radii = AsPoint(Child(at, "radii"));
      if (radii.x <= 0 || radii.y <= 0) Fail(Child(at, "radii"), "radii must be greater than 0");
      // An ellipse is stored as a polygon of 24 points, so drawing and bounds need no case for it.
      // A circle keeps its centre and radius.
      s.kind = Shape::Kind::Polygon;
      s.points = EllipsePoints(Point(at, "center", {0, 0}), radii, 24);
    } else if (type == "rect") {
      ParseRect(at, s);
    } else if (type == "line") {
      AllowOnly(at, {"type", "points", "width", "color"});
      s.kind = Shape::Kind::Line;
      s.points = Points(at, "points", 2);
      s.lineWidth = PositiveNumber(at, "width");
      s.filled = true;
      s.fill = ColorField(at, "color");
      // Returns ahead of ParsePaint, whose fill, gradient and outline fields a line does not have.
      return s;
    } else {
      Fail(Child(at, "type"), "unknown shape type \"" + type + "\" (polygon, circle, ellipse, rect, line)");
    }
    ParsePaint(at, s);
    return s;
  }

  void ParseRect(const Node& at, Shape& s) {
    AllowOnly(at, {"type", "min", "center", "size", "radius", "fill", "gradient", "outline"});
    s.kind = Shape::Kind::Rect;
    if (!Has(at, "size")) Fail(at, "missing field \"size\"");
    s.size = AsPoint(Child(at, "size"));
    if (s.size.x <= 0 || s.size.y <= 0) Fail(Child(at, "size"), "width and height must be greater than 0");
    if (Has(at, "min") && Has(at, "center")) Fail(at, "give either \"min\" or \"center\", not both");
    // A centre of (0, 1) with size (2, 4) gives the corner (-1, -1). With neither field given, the
    // corner lies at the origin.
    s.min = Has(at, "center") ? AsPoint(Child(at, "center")) - s.size / 2 : Point(at, "min", {0, 0});
    s.cornerRadius = Number(at, "radius", 0);
    // A box of 4 by 2 allows a radius up to 1, where the arcs on its short sides meet; a larger
    // one would make them overlap.
    if (s.cornerRadius < 0 || s.cornerRadius > std::min(s.size.x, s.size.y) / 2)
      Fail(Child(at, "radius"), "corner radius must lie between 0 and half the shorter side");
  }

  // Must run after the geometry has been read, since the point lists below are derived from the
  // centre, radius and size.
  void ParsePaint(const Node& at, Shape& s) {
    if (Has(at, "fill") && Has(at, "gradient")) Fail(at, "give either \"fill\" or \"gradient\", not both");
    if (Has(at, "fill")) {
      s.filled = true;
      s.fill = AsColor(Child(at, "fill"));
    }
    if (Has(at, "gradient")) {
      Node g = Child(at, "gradient");
      AllowOnly(g, {"bottom", "top"});
      s.gradient = true;
      s.bottom = ColorField(g, "bottom");
      s.top = ColorField(g, "top");
      // Circles and rounded boxes need a polygon to carry the gradient. A plain box has its own
      // gradient call and a polygon already has its points, so neither gets a list here.
      if (s.kind == Shape::Kind::Circle) s.gradientPoints = EllipsePoints(s.center, {s.radius, s.radius}, 24);
      if (s.kind == Shape::Kind::Rect && s.cornerRadius > 0)
        s.gradientPoints = BoxPoints(s.min, s.size, s.cornerRadius);
    }
    if (Has(at, "outline")) {
      Node o = Child(at, "outline");
      AllowOnly(o, {"width", "color"});
      s.outlined = true;
      s.outlineWidth = PositiveNumber(o, "width");
      s.outlineColor = ColorField(o, "color");
      // Boxes are outlined through points even without rounding, when BoxPoints gives the four
      // corners. Circles draw a ring and polygons reuse `points`.
      if (s.kind == Shape::Kind::Rect) s.outlinePoints = BoxPoints(s.min, s.size, s.cornerRadius);
    }
    // A shape that would draw nothing is treated as a mistake in the file.
    if (!s.filled && !s.gradient && !s.outlined)
      Fail(at, "needs a \"fill\", a \"gradient\" or an \"outline\"");
  }

  // ---- animations ----
  void ParseAnimations(const Node& table) {
    ExpectObject(table);
    for (const auto& [name, value] : table.value.items()) {
      Node at = Child(table, name);
      AllowOnly(at, {"duration", "bones", "slots", "events"});
      // Added first and filled in place; the reference stays valid because the deque does not grow
      // again until the next turn. If a fault comes halfway, the whole SkeletonData is dropped
      // with it.
      Animation& anim = data_->animations.emplace_back();
      anim.name = name;
      // One mask per bone and per slot, starting at 0 for "no keys", so the timeline readers can
      // set bits by index.
      anim.boneKeys.assign(data_->bones.size(), 0);
      anim.slotKeys.assign(data_->slots.size(), 0);
      // Reset for each animation, as KeyTime raises it across all the timelines of one.
      lastKeyTime_ = 0;
      if (Has(at, "bones")) ParseBoneTimelines(Child(at, "bones"), anim);
      if (Has(at, "slots")) ParseSlotTimelines(Child(at, "slots"), anim);
      if (Has(at, "events")) ParseEventKeys(Child(at, "events"), anim);
      // The latest key sets the length unless the file gives one. With bone keys up to 0.8 and an
      // event at 1, the duration is 1; a given 1.2 is accepted and leaves 0.2 after the last key,
      // while 0.9 is refused. Without any keys it is 0.
      anim.duration = lastKeyTime_;
      if (Has(at, "duration")) {
        Node d = Child(at, "duration");
        anim.duration = AsNumber(d);
        if (anim.duration < lastKeyTime_)
          Fail(d, "is shorter than the animation's last key at " + FormatSeconds(lastKeyTime_));
      }
    }
  }

  static std::string FormatSeconds(float s) {
    // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
    std::ostringstream out;
    out << s << " s";
    return out.str();
  }

  void ParseBoneTimelines(const Node& table, Animation& anim) {
    ExpectObject(table);
    for (const auto& [boneName, value] : table.value.items()) {
      Node at = Child(table, boneName);
      int bone = data_->FindBone(boneName);
      if (bone < 0) Fail(at, "unknown bone \"" + boneName + "\"");
      AllowOnly(at, {"rotate", "translate", "scale"});
      if (Has(at, "rotate")) {
        anim.rotates.push_back(
            {bone, ParseKeys<float>(Child(at, "rotate"), {"time", "angle", "curve"},
                                    [&](const Node& k) { return RequiredNumber(k, "angle"); })});
        // The mask has to agree with the timeline lists, so a bit is set just where a timeline was
        // added. Using |= keeps the bits of the bone's other timelines.
        anim.boneKeys[bone] |= kKeysRotate;
      }
      if (Has(at, "translate")) {
        anim.translates.push_back(
            {bone, ParseKeys<Vec2>(Child(at, "translate"), {"time", "x", "y", "curve"}, [&](const Node& k) {
               // A key may give one axis alone. The omitted one counts as 0 here and as 1 for
               // scale below; it is not carried over from the key before.
               return Vec2{Number(k, "x", 0), Number(k, "y", 0)};
             })});
        anim.boneKeys[bone] |= kKeysTranslate;
      }
      if (Has(at, "scale")) {
        anim.scales.push_back(
            {bone, ParseKeys<Vec2>(Child(at, "scale"), {"time", "x", "y", "curve"}, [&](const Node& k) {
               return Vec2{Number(k, "x", 1), Number(k, "y", 1)};
             })});
        anim.boneKeys[bone] |= kKeysScale;
      }
    }
  }

  void ParseSlotTimelines(const Node& table, Animation& anim) {
    ExpectObject(table);
    for (const auto& [slotName, value] : table.value.items()) {
      Node at = Child(table, slotName);
      int slot = data_->FindSlot(slotName);
      if (slot < 0) Fail(at, "unknown slot \"" + slotName + "\"");
      AllowOnly(at, {"color", "attachment"});
      if (Has(at, "color")) {
        anim.colors.push_back(
            {slot, ParseKeys<Color>(Child(at, "color"), {"time", "color", "curve"},
                                    [&](const Node& k) { return ColorField(k, "color"); })});
        anim.slotKeys[slot] |= kKeysColor;
      }
      if (Has(at, "attachment")) {
        // The slot is passed along because an attachment name is valid only if some skin has it
        // for this very slot.
        anim.attachments.push_back({slot, ParseAttachmentKeys(Child(at, "attachment"), slot)});
        anim.slotKeys[slot] |= kKeysAttachment;
      }
    }
  }

  // Reads the common part of a key (time, in order) and checks its fields.
  float KeyTime(const Node& key, float previous, std::size_t index,
                std::initializer_list<std::string_view> allowed) {
    // Comes before the time is read, so a misspelt "time" is reported as an unknown field rather
    // than a missing one.
    AllowOnly(key, allowed);
    float t = RequiredNumber(key, "time");
    if (t < 0) Fail(Child(key, "time"), "must not be negative");
    // Equal times pass, so two keys may both stand at 0.5, but 0.4 after 0.5 is refused. With
    // `index` 0 there is no comparison, which ParseEventKeys uses to accept events in any order.
    if (index > 0 && t < previous) Fail(Child(key, "time"), "keys must not go back in time");
    // This side effect gives ParseAnimations the duration, so every kind of key must get its time
    // through here.
    lastKeyTime_ = std::max(lastKeyTime_, t);
    return t;
  }

  // One reader for float, Vec2 and Color timelines. `read` takes the value from the key object,
  // and `fields` must name what it reads besides "time" and "curve", or the key is refused.
  template <class V, class ReadValue>
  std::vector<ValueKey<V>> ParseKeys(const Node& list, std::initializer_list<std::string_view> fields,
                                     ReadValue read) {
    ExpectNonEmptyArray(list);
    std::vector<ValueKey<V>> keys;
    for (std::size_t i = 0; i < list.value.size(); ++i) {
      Node k = Item(list, i);
      ExpectObject(k);
      ValueKey<V> key;
      // The condition guards back(), which must not be called while the list is empty.
      key.time = KeyTime(k, i ? keys.back().time : 0, i, fields);
      key.value = read(k);
      key.curve = ParseCurve(k);
      keys.push_back(key);
    }
    return keys;
  }

  Curve ParseCurve(const Node& key) const {
    // A key without a curve is linear, the same as naming "linear".
    if (!Has(key, "curve")) return Curve::Linear();
    Node at = Child(key, "curve");
    // An array holds the two control points of a Bezier curve, and a string names a preset; any
    // other type fails in AsString.
    if (at.value.is_array()) {
      if (at.value.size() != 4) Fail(at, "a Bezier curve is [x1, y1, x2, y2]");
      return Curve::Bezier(AsNumber(Item(at, 0)), AsNumber(Item(at, 1)), AsNumber(Item(at, 2)),
                           AsNumber(Item(at, 3)));
    }
    std::string name = AsString(at);
    if (name == "linear") return Curve::Linear();
    if (name == "stepped") return Curve::Stepped();
    bool found = false;
    Ease ease = EaseByName(name, found);
    if (!found)
      Fail(at,
           "unknown curve \"" + name +
               "\" (linear, stepped, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine, "
               "outSine, inOutSine, inBack, outBack, inOutBack, outBounce, outElastic, or [x1, y1, x2, y2])");
    return Curve::Eased(ease);
  }

  std::vector<AttachmentKey> ParseAttachmentKeys(const Node& list, int slot) {
    ExpectNonEmptyArray(list);
    std::vector<AttachmentKey> keys;
    for (std::size_t i = 0; i < list.value.size(); ++i) {
      Node k = Item(list, i);
      ExpectObject(k);
      AttachmentKey key;
      // "curve" is not among the allowed fields here, so giving one to an attachment key is a
      // fault.
      key.time = KeyTime(k, i ? keys.back().time : 0, i, {"time", "name"});
      // The field must be present even when it is null, so a forgotten name does not silently hide
      // the slot.
      if (!Has(k, "name")) Fail(k, "missing field \"name\" (null hides the slot)");
      Node n = Child(k, "name");
      if (!n.value.is_null()) {
        std::string name = AsString(n);
        if (!name.empty()) {
          key.name = NameId(name);
          // The name already has an id by now; what is checked is that some skin has it for this
          // slot.
          if (!SlotHasAttachment(slot, key.name))
            Fail(n, "no skin has attachment \"" + name + "\" for slot \"" + data_->slots[slot].name + "\"");
        }
      }
      keys.push_back(key);
    }
    return keys;
  }

  void ParseEventKeys(const Node& list, Animation& anim) {
    // Unlike the other key lists, this one may be empty.
    ExpectArray(list);
    for (std::size_t i = 0; i < list.value.size(); ++i) {
      Node k = Item(list, i);
      ExpectObject(k);
      EventKey key;
      key.time = KeyTime(k, 0, 0, {"time", "name", "int", "float", "string"});
      std::string name = RequiredName(k, "name");
      // Points into the deque of declared events, which is complete before any animation is read.
      key.data = data_->FindEvent(name);
      if (!key.data)
        Fail(Child(k, "name"), "undeclared event \"" + name + "\" (declare it under \"events\")");
      // A key's own fields replace the declared values one by one. For an event declared with
      // "int" 5, a key without that field carries 5, and a key with 0 carries 0.
      key.intValue = Integer(k, "int", key.data->intValue);
      key.floatValue = Number(k, "float", key.data->floatValue);
      key.stringValue = String(k, "string", key.data->stringValue);
      anim.events.push_back(std::move(key));
    }
    // Puts events in time order, as the file may list them in any. The sort is stable, so events
    // at the same time keep their file order: 0.5, 0.2, 0.5 becomes 0.2, then the first 0.5, then
    // the second.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
  }

  // ---- mixing and the skeleton's own fields ----
  const Animation* AnimationField(const Node& obj, std::string_view key) const {
    std::string name = RequiredName(obj, key);
    const Animation* a = data_->FindAnimation(name);
    if (!a) Fail(Child(obj, key), "unknown animation \"" + name + "\"");
    return a;
  }

  void ParseMix(const Node& at) {
    AllowOnly(at, {"default", "pairs"});
    // Without a "default" the crossfade time is 0, and pairs can still set their own.
    data_->defaultMix = Number(at, "default", 0);
    if (data_->defaultMix < 0) Fail(Child(at, "default"), "must not be negative");
    if (!Has(at, "pairs")) return;
    Node pairs = Child(at, "pairs");
    ExpectArray(pairs);
    for (std::size_t i = 0; i < pairs.value.size(); ++i) {
      Node p = Item(pairs, i);
      AllowOnly(p, {"from", "to", "duration"});
      // Applies in one direction only; the way back needs a pair of its own or takes the default.
      // Both names must be known animations, since the entry stores pointers to them.
      MixData m{AnimationField(p, "from"), AnimationField(p, "to"), RequiredNumber(p, "duration")};
      if (m.duration < 0) Fail(Child(p, "duration"), "must not be negative");
      data_->mixes.push_back(m);
    }
  }

  void ParseMeta(const Node& at) {
    AllowOnly(at, {"format", "defaultAnimation", "skin"});
    // A missing "format" counts as 1, so only a file that states another number is refused.
    if (Integer(at, "format", 1) != 1)
      Fail(Child(at, "format"), "unsupported format (this runtime reads format 1)");
    // The lookup is there for its check: the name is stored only after an animation with it has
    // been found.
    if (Has(at, "defaultAnimation")) data_->defaultAnimation = AnimationField(at, "defaultAnimation")->name;
    if (Has(at, "skin")) {
      std::string skin = RequiredName(at, "skin");
      if (!data_->FindSkin(skin)) Fail(Child(at, "skin"), "unknown skin \"" + skin + "\"");
      data_->defaultSkin = skin;
    }
  }

  std::shared_ptr<SkeletonData> data_;
  // Needed during the parse alone: shapes, slots and keys store the resolved colour, not its name.
  std::unordered_map<std::string, Color> colors_;
  // The reverse of `attachmentNames`, from name to id.
  std::unordered_map<std::string, int> nameIds_;
  // The latest key time met so far in the animation being read, in seconds.
  float lastKeyTime_ = 0;
};

// Cuts the folders, with either kind of slash, and the extension: "skeletons/enemies/spider.json"
// gives "spider". A base name that is just ".json" is kept, so removing the extension cannot leave
// an empty name.
std::string Stem(std::string_view sourceName) {
  std::size_t slash = sourceName.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? sourceName : sourceName.substr(slash + 1);
  if (base.size() > 5 && base.substr(base.size() - 5) == ".json") base.remove_suffix(5);
  return std::string(base);
}

}  // namespace

SkeletonLoadResult ParseSkeleton(std::string_view jsonText, std::string_view sourceName) {
  std::string source(sourceName);
  // Declared outside the try block because the second one still reads it and Nodes refer into it.
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    return {nullptr, source + ": not valid JSON (" + e.what() + ")"};
  }
  try {
    return {Parser(Stem(sourceName)).Parse(root), {}};
  } catch (const ParseError& e) {
    // The root's path is empty and is shown as "/". A typical line starts with the source, then a
    // path such as "/bones/2/parent", then the message.
    return {nullptr, source + ": " + (e.path.empty() ? "/" : e.path) + ": " + e.message};
  }
}

SkeletonLoadResult LoadSkeletonFile(const AssetReader& assets, std::string_view path) {
  AssetBytes file = assets.Read(path);
  // A failed read passes on the reader's own error line, so the caller gets one line whichever
  // step failed.
  if (!file.ok()) return {nullptr, file.Line()};
  return ParseSkeleton(file.bytes, file.file);
}

}  // namespace engine
