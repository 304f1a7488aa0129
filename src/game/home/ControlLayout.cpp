/*
 * Turns the places of the touch controls into boxes on a concrete safe area, tests those boxes,
 * and carries a layout to and from its stored JSON text. A place is a corner plus an offset, so
 * positions exist only once an area is given: CentreIn resolves the centre, Footprint builds the
 * scaled box on it, and Check compares the boxes with the room and with each other. Setters change
 * single places without testing the fit, so a caller runs Check afterwards. Load falls back to the
 * default layout when FromJson rejects the text.
 */
#include "game/home/ControlLayout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {

namespace {

using engine::Vec2;
using Json = nlohmann::json;

// The HUD's controls at 100 %: bottom left the move control (the footprint of
// the three move buttons, the stick's base at its middle), bottom right the
// fire stick's base with the jump button beside it and the grenade, skill and
// heal buttons in an arc over it, top left under the portrait the gun switch.
constexpr ControlLayout::Spec kSpecs[ControlLayout::kItems] = {
    {"Move", {0, 0}, {280, 195}, {560, 390}},      {"Fire", {1, 0}, {-420, 250}, {300, 300}},
    {"Jump", {1, 0}, {-130, 170}, {200, 200}},     {"Grenade", {1, 0}, {-195, 405}, {140, 140}},
    {"Skill", {1, 0}, {-353, 501}, {140, 140}},    {"Heal", {1, 0}, {-530, 486}, {124, 124}},
    {"SwitchGun", {0, 1}, {300, -240}, {250, 130}}};

// Open boxes: controls may touch, not cover each other.
bool Covers(const engine::ui::RectF& a, const engine::ui::RectF& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The type is tested first because get<double> throws on a value that is not a number.
bool Finite(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// `out` is written only after both numbers have passed, so a rejected pair leaves it as it was.
bool ReadPair(const Json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !Finite(v[0]) || !Finite(v[1])) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

}  // namespace

// The item's enum value is the row index, so kSpecs must keep the order of Item.
const ControlLayout::Spec& ControlLayout::SpecOf(Item item) { return kSpecs[static_cast<int>(item)]; }

ControlLayout ControlLayout::Default() {
  ControlLayout layout;
  for (int i = 0; i < kItems; ++i) layout.places_[i] = {kSpecs[i].corner, kSpecs[i].at, 1, 1};
  return layout;
}

Vec2 ControlLayout::CentreIn(Item item, Vec2 area) const {
  const Place& p = (*this)[item];
  // A corner coordinate of 1 adds the full side, so offsets from right or top are negative: Jump
  // in a 2000 x 1000 area is centred at 1 * 2000 - 130 = 1870, 170.
  return {p.corner.x * area.x + p.at.x, p.corner.y * area.y + p.at.y};
}

engine::ui::RectF ControlLayout::Footprint(Item item, Vec2 area) const {
  // Half the size at the current scale: Jump at 150 % gives 200 * 0.5 * 1.5 = 100 * 1.5 = 150 to
  // each side of its centre.
  const Vec2 half = SpecOf(item).size * (0.5f * (*this)[item].scale);
  const Vec2 centre = CentreIn(item, area);
  return {centre - half, centre + half};
}

std::string ControlLayout::Check(Vec2 area) const {
  // The top bar is cut off the room's height: an area 1000 high leaves 830 for controls.
  const engine::ui::RectF room{{0, 0}, {area.x, area.y - kTopBar}};
  for (int i = 0; i < kItems; ++i) {
    const engine::ui::RectF box = Footprint(ItemAt(i), area);
    if (box.min.x < room.min.x || box.min.y < room.min.y || box.max.x > room.max.x || box.max.y > room.max.y)
      return std::string(kSpecs[i].name) + " leaves the safe area";
    // Comparing with earlier items only tests each pair once and keeps a control from being
    // compared with itself.
    for (int j = 0; j < i; ++j)
      if (Covers(box, Footprint(ItemAt(j), area)))
        return std::string(kSpecs[i].name) + " covers " + kSpecs[j].name;
  }
  return {};
}

void ControlLayout::MoveTo(Item item, Vec2 centre, Vec2 area) {
  Place& p = places_[static_cast<std::size_t>(item)];
  // Strictly greater, so a centre exactly on the middle line belongs to the left or bottom corner.
  // In a 2000 x 1000 area (1500, 300) gets corner (1, 0) and offset (-500, 300); 2200 wide, it
  // then lies at 1700.
  p.corner = {centre.x > area.x * 0.5f ? 1.0f : 0.0f, centre.y > area.y * 0.5f ? 1.0f : 0.0f};
  p.at = {centre.x - p.corner.x * area.x, centre.y - p.corner.y * area.y};
}

void ControlLayout::SetScale(Item item, float scale) {
  places_[static_cast<std::size_t>(item)].scale = std::clamp(scale, kMinScale, kMaxScale);
}

void ControlLayout::SetOpacity(Item item, float opacity) {
  places_[static_cast<std::size_t>(item)].opacity = std::clamp(opacity, kMinOpacity, kMaxOpacity);
}

std::string ControlLayout::ToJson() const {
  Json out = Json::object();
  for (int i = 0; i < kItems; ++i) {
    const Place& p = places_[i];
    out[kSpecs[i].name] = {{"corner", {p.corner.x, p.corner.y}},
                           {"at", {p.at.x, p.at.y}},
                           {"scale", p.scale},
                           {"opacity", p.opacity}};
  }
  return out.dump();
}

bool ControlLayout::FromJson(const std::string& text, ControlLayout& out, std::string& why) {
  // With exceptions turned off, malformed text yields a discarded value, which the next line turns
  // into a reason.
  Json in = Json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return why = "not a JSON object", false;
  for (const auto& [name, value] : in.items())
    if (std::none_of(std::begin(kSpecs), std::end(kSpecs), [&](const Spec& s) { return name == s.name; }))
      return why = "unknown control \"" + name + "\"", false;
  // Read into a local layout, so `out` stays untouched when a later control fails.
  ControlLayout read;
  for (int i = 0; i < kItems; ++i) {
    const std::string name = kSpecs[i].name;
    if (!in.contains(name) || !in[name].is_object()) return why = "no place for " + name, false;
    const Json& v = in[name];
    Place p;
    // Each contains test must precede its lookup: `v` is const, and indexing a const JSON object
    // with a missing key is undefined.
    if (!v.contains("corner") || !ReadPair(v["corner"], p.corner) || !v.contains("at") ||
        !ReadPair(v["at"], p.at) || !v.contains("scale") || !Finite(v["scale"]) || !v.contains("opacity") ||
        !Finite(v["opacity"]))
      return why = name + " needs corner, at, scale and opacity", false;
    for (float c : {p.corner.x, p.corner.y})
      if (c != 0 && c != 1) return why = name + ": a corner is 0 or 1", false;
    p.scale = v["scale"].get<float>();
    p.opacity = v["opacity"].get<float>();
    if (p.scale < kMinScale || p.scale > kMaxScale) return why = name + ": scale out of 0.7..1.5", false;
    if (p.opacity < kMinOpacity || p.opacity > kMaxOpacity)
      return why = name + ": opacity out of 0.2..1", false;
    read.places_[i] = p;
  }
  out = read;
  return true;
}

ControlLayout ControlLayout::Load(engine::Store& store, engine::Log* log) {
  const std::string text = store.GetString(kKey);
  // An empty text counts as nothing stored and gives the default without a warning.
  if (text.empty()) return Default();
  ControlLayout layout;
  std::string why;
  if (FromJson(text, layout, why)) return layout;
  if (log) log->Warning("The stored control layout cannot be used (" + why + "); the default layout is used");
  return Default();
}

void ControlLayout::Save(engine::Store& store) const { store.SetString(kKey, ToJson()); }

bool ControlLayout::operator==(const ControlLayout& o) const {
  for (int i = 0; i < kItems; ++i) {
    const Place &a = places_[i], &b = o.places_[i];
    if (a.corner != b.corner || a.at != b.at || a.scale != b.scale || a.opacity != b.opacity) return false;
  }
  return true;
}

}  // namespace game
