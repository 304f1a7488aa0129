#pragma once
// Sets a component's fields from the custom properties of its map object, by
// the fields' code names. A property "Turns[0]" fills element 0 of the list
// field Turns; a class-typed property fills a nested record; an object-typed
// property names another map object, bound once every object exists. Unknown
// names and values of the wrong kind are errors that name the map and object.
//
// A type opts in by specialising MapRecord<T> with `static const FieldTable<T>& Fields()`;
// an enumeration may specialise MapEnum<E> to accept its member names.

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/base/LevelMap.h"

namespace game {

template <class T>
struct MapRecord;  // specialise: static const FieldTable<T>& Fields();

template <class E>
struct MapEnum {
  static bool FromName(const std::string&, E&) { return false; }
};

/// Looks `name` up in a table of (name, value) pairs; for MapEnum specialisations.
template <class E, std::size_t N>
bool FromNameTable(const std::pair<const char*, E> (&table)[N], const std::string& name, E& out) {
  for (const auto& [entryName, value] : table)
    if (name == entryName) {
      out = value;
      return true;
    }
  return false;
}

template <class T, class = void>
struct IsMapRecord : std::false_type {};
template <class T>
struct IsMapRecord<T, std::void_t<decltype(MapRecord<T>::Fields())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

/// Collects errors and the object references still to bind.
class MapBindContext {
 public:
  explicit MapBindContext(std::string mapName) : mapName_(std::move(mapName)) {}

  void Fail(int objectId, std::string message) {
    if (!failed_) error_ = MapError{mapName_, objectId, std::move(message)};
    failed_ = true;
  }
  bool failed() const { return failed_; }
  const MapError& error() const { return error_; }

  /// Binds `bind` to the object built from map object `targetId` once all exist.
  /// `bind` returns false (with a reason) when the target is not of the right kind.
  void DeferReference(int fromObjectId, std::string path, int targetId,
                      std::function<bool(engine::Object*, std::string&)> bind) {
    references_.push_back({fromObjectId, std::move(path), targetId, std::move(bind)});
  }
  /// Binds every deferred reference against the built objects (map id → object).
  void ResolveReferences(const std::map<int, engine::Object*>& built) {
    for (auto& r : references_) {
      if (failed_) return;
      if (r.targetId == 0) continue;  // an empty reference stays null
      auto it = built.find(r.targetId);
      if (it == built.end()) {
        Fail(r.from, r.path + " refers to object " + std::to_string(r.targetId) + ", which does not exist");
        continue;
      }
      std::string why;
      if (!r.bind(it->second, why))
        Fail(r.from, r.path + " refers to object " + std::to_string(r.targetId) + ": " + why);
    }
    references_.clear();
  }

 private:
  struct Reference {
    int from;
    std::string path;
    int targetId;
    std::function<bool(engine::Object*, std::string&)> bind;
  };
  std::string mapName_;
  bool failed_ = false;
  MapError error_;
  std::vector<Reference> references_;
};

template <class T>
class FieldTable;

namespace detail {

inline bool ParseColor(const std::string& text, engine::Color& out) {
  // "#AARRGGBB" (Tiled) or "#RRGGBB".
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned value = 0;
  auto [p, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (ec != std::errc() || p != text.data() + text.size()) return false;
  float a = text.size() == 9 ? ((value >> 24) & 0xff) / 255.0f : 1.0f;
  out = engine::Color::Hex(value & 0xffffff, a);
  return true;
}

inline bool IsNumeric(const MapProperty& p) {
  return p.type == MapProperty::Type::Int || p.type == MapProperty::Type::Float ||
         p.type == MapProperty::Type::Bool || p.type == MapProperty::Type::Object;
}

// True when `value` is a whole number that an integer of type I holds.
template <class I>
bool FitsWhole(double value) {
  if (!(value >= static_cast<double>(std::numeric_limits<I>::lowest()) &&
        value <= static_cast<double>(std::numeric_limits<I>::max())))
    return false;
  return value == std::floor(value);
}

// Assigns one property to one value; false with `why` when it does not fit.
template <class F>
bool Assign(F& field, const MapProperty& p, MapBindContext& ctx, int objectId, const std::string& path,
            std::string& why) {
  if constexpr (std::is_same_v<F, bool>) {
    if (IsNumeric(p))
      field = p.number != 0;
    else if (p.text == "true" || p.text == "false")
      field = p.text == "true";
    else
      return why = "needs true or false", false;
  } else if constexpr (std::is_enum_v<F>) {
    if (IsNumeric(p)) {
      if (!FitsWhole<int>(p.number)) return why = "is not a known value", false;
      field = static_cast<F>(static_cast<int>(p.number));
    } else if (!MapEnum<F>::FromName(p.text, field))
      return why = "is not a known value: \"" + p.text + "\"", false;
  } else if constexpr (std::is_integral_v<F>) {
    if (!IsNumeric(p) || !FitsWhole<F>(p.number)) return why = "needs a whole number in range", false;
    field = static_cast<F>(p.number);
  } else if constexpr (std::is_floating_point_v<F>) {
    if (!IsNumeric(p)) return why = "needs a number", false;
    field = static_cast<F>(p.number);
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (p.type == MapProperty::Type::Class) return why = "needs a text", false;
    field = p.text;
  } else if constexpr (std::is_same_v<F, engine::Vec2>) {
    auto x = p.members.find("x"), y = p.members.find("y");
    if (p.type != MapProperty::Type::Class || x == p.members.end() || y == p.members.end())
      return why = "needs a class value with x and y", false;
    field = {static_cast<float>(x->second.number), static_cast<float>(y->second.number)};
  } else if constexpr (std::is_same_v<F, engine::Color>) {
    if (!ParseColor(p.text, field)) return why = "needs a colour #AARRGGBB", false;
  } else if constexpr (std::is_same_v<F, engine::Object*>) {
    if (p.type != MapProperty::Type::Object && p.type != MapProperty::Type::Int)
      return why = "needs an object", false;
    field = nullptr;
    if (!FitsWhole<int>(p.number)) return why = "needs an object", false;
    ctx.DeferReference(objectId, path, static_cast<int>(p.number), [&field](engine::Object* o, std::string&) {
      field = o;
      return true;
    });
  } else if constexpr (std::is_pointer_v<F>) {
    // A component of the referenced object.
    using C = std::remove_pointer_t<F>;
    if (p.type != MapProperty::Type::Object && p.type != MapProperty::Type::Int)
      return why = "needs an object", false;
    field = nullptr;
    if (!FitsWhole<int>(p.number)) return why = "needs an object", false;
    ctx.DeferReference(objectId, path, static_cast<int>(p.number),
                       [&field](engine::Object* o, std::string& reason) {
                         field = o->GetComponent<C>();
                         if (!field) reason = "that object has no component of the needed kind";
                         return field != nullptr;
                       });
  } else if constexpr (IsMapRecord<F>::value) {
    if (p.type != MapProperty::Type::Class) return why = "needs a class value", false;
    return MapRecord<F>::Fields().ApplyMembers(field, p.members, ctx, objectId, path + ".");
  } else {
    static_assert(sizeof(F) == 0, "this field type cannot be set from a map");
  }
  return true;
}

}  // namespace detail

template <class T>
class FieldTable {
 public:
  /// Declares the field `name` (its code name) as settable.
  template <class F>
  FieldTable& Add(std::string name, F T::*member) {
    setters_[std::move(name)] = [member](T& target,
                                         const std::vector<std::pair<int, const MapProperty*>>& items,
                                         MapBindContext& ctx, int objectId, const std::string& path) {
      return SetField(target.*member, items, ctx, objectId, path);
    };
    return *this;
  }

  /// Sets every property of `properties` on `target`; false (reported to `ctx`)
  /// on the first unknown name or unfit value.
  bool Apply(T& target, const MapProperties& properties, MapBindContext& ctx, int objectId,
             const std::string& prefix = {}) const {
    return ApplyMembers(target, properties, ctx, objectId, prefix);
  }

  bool ApplyMembers(T& target, const std::map<std::string, MapProperty>& members, MapBindContext& ctx,
                    int objectId, const std::string& prefix) const {
    // Group "name[i]" keys under "name"; a plain key is index -1.
    std::map<std::string, std::vector<std::pair<int, const MapProperty*>>> grouped;
    for (const auto& [key, value] : members) {
      std::string base = key;
      int index = -1;
      auto open = key.find('[');
      if (open != std::string::npos && key.back() == ']') {
        base = key.substr(0, open);
        std::string digits = key.substr(open + 1, key.size() - open - 2);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (ec != std::errc() || p != digits.data() + digits.size() || index < 0) {
          ctx.Fail(objectId, "property " + prefix + key + " has a bad index");
          return false;
        }
      }
      grouped[base].emplace_back(index, &value);
    }
    for (auto& [base, items] : grouped) {
      if (base == "tag" && !setters_.count("tag")) continue;  // the object's tag, taken by the builder
      auto it = setters_.find(base);
      if (it == setters_.end()) {
        ctx.Fail(objectId, "unknown property " + prefix + base);
        return false;
      }
      if (!it->second(target, items, ctx, objectId, prefix + base)) return false;
    }
    return true;
  }

  bool Has(const std::string& name) const { return setters_.count(name) > 0; }

 private:
  template <class F>
  static bool SetField(F& field, const std::vector<std::pair<int, const MapProperty*>>& items,
                       MapBindContext& ctx, int objectId, const std::string& path) {
    std::string why;
    if constexpr (IsVector<F>::value) {
      // Elements by index: 0..n-1, none missing.
      std::map<int, const MapProperty*> byIndex;
      for (auto& [index, prop] : items) {
        if (index < 0) {
          ctx.Fail(objectId, "property " + path + " is a list: name its elements " + path + "[0], " + path +
                                 "[1], ...");
          return false;
        }
        byIndex[index] = prop;
      }
      int count = byIndex.empty() ? 0 : byIndex.rbegin()->first + 1;
      if (static_cast<int>(byIndex.size()) != count) {
        ctx.Fail(objectId,
                 "property " + path + " skips an index (elements must be numbered from 0 without gaps)");
        return false;
      }
      field.clear();
      field.resize(static_cast<std::size_t>(count));  // sized first: deferred references point into it
      for (auto& [index, prop] : byIndex) {
        std::string elementPath = path + "[" + std::to_string(index) + "]";
        if (!detail::Assign(field[static_cast<std::size_t>(index)], *prop, ctx, objectId, elementPath, why)) {
          if (!ctx.failed()) ctx.Fail(objectId, "property " + elementPath + " " + why);
          return false;
        }
      }
      return true;
    } else {
      if (items.size() != 1 || items.front().first >= 0) {
        ctx.Fail(objectId, "property " + path + " is not a list");
        return false;
      }
      if (!detail::Assign(field, *items.front().second, ctx, objectId, path, why)) {
        if (!ctx.failed()) ctx.Fail(objectId, "property " + path + " " + why);
        return false;
      }
      return true;
    }
  }

  using Setter = std::function<bool(T&, const std::vector<std::pair<int, const MapProperty*>>&,
                                    MapBindContext&, int, const std::string&)>;
  std::map<std::string, Setter> setters_;
};

}  // namespace game
