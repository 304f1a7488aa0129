/*
 * Turns the JSON text of a data file into a container of records and back. ReadContainer parses
 * the text, finds the container's list and passes its elements to ReadRecord, which walks the
 * field table of the record type and lets ReadMember check and store one value at a time. A fault
 * text grows on the way out: ReadMember gives the reason, ReadRecord puts the field name before it
 * and ReadContainer the list index. WriteContainer goes the other way through WriteRecord over the
 * same tables, so a field added to a table is both read and written.
 */
#include "game/data/DataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace {

// Shortens a value for a fault text: 50 bytes become the first 37 plus "...", 40 in all. The
// replace handler keeps dump from throwing on text that is not valid UTF-8.
std::string Describe(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Reads one member into its field; returns an error text or "".
template <class R>
std::string ReadMember(const Json& value, const Field<R>& field, R& record) {
  return std::visit(
      [&](auto member) -> std::string {
        using T = std::remove_reference_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, std::string>) {
          if (!value.is_string()) return "expected a text, got " + Describe(value);
          record.*member = value.get<std::string>();
        } else if constexpr (std::is_same_v<T, int>) {
          if (!value.is_number()) return "expected a whole number, got " + Describe(value);
          double d = value.get<double>();
          // Integers are compared in the type the parser stored them in. 4294967296 is held
          // unsigned and exceeds 2147483647, so it is refused; converting first could wrap a huge
          // value into range.
          if (value.is_number_integer()) {
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) return "the number " + Describe(value) + " is out of range";
            record.*member = static_cast<int>(value.get<std::int64_t>());
          } else {
            // A number written with a fraction or exponent passes when it is whole: 14.0 is stored
            // as 14, 2.5 is refused. The range test must come before the cast, which is undefined
            // for a value that int cannot hold.
            if (d != std::trunc(d)) return "expected a whole number, got " + Describe(value);
            if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
              return "the number " + Describe(value) + " is out of range";
            record.*member = static_cast<int>(d);
          }
        } else {
          if (!value.is_number()) return "expected a number, got " + Describe(value);
          double d = value.get<double>();
          // A double such as 1e39 parses well but lies beyond the float range, so it is refused
          // before the cast.
          if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return "the number " + Describe(value) + " is out of range";
          record.*member = static_cast<float>(d);
        }
        return {};
      },
      field.member);
}

// Stops at the first bad field. Fields that are skipped keep what `record` held, so the caller
// must pass it zeroed.
template <class R>
std::string ReadRecord(const Json& object, R& record) {
  for (const Field<R>& field : RecordFields<R>::list) {
    auto it = object.find(field.name);
    if (it == object.end() || it->is_null()) continue;  // missing members keep the zero value
    std::string problem = ReadMember(*it, field, record);
    if (!problem.empty()) return std::string(".") + field.name + ": " + problem;
  }
  return {};
}

// The shortest decimal that reads back as the same float, so that written
// files show 0.2 rather than 0.20000000298023224.
double FloatForJson(float f) {
  char text[32];
  // One byte is held back for the terminator, which to_chars does not write and strtod needs.
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(text, nullptr);
}

template <class R>
OrderedJson WriteRecord(const R& record) {
  // The ordered type keeps members in the order they are inserted, which is the table's; plain
  // Json would sort them by name.
  OrderedJson object = OrderedJson::object();
  for (const Field<R>& field : RecordFields<R>::list) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<T, float>)
            object[field.name] = FloatForJson(record.*member);
          else
            object[field.name] = record.*member;
        },
        field.member);
  }
  return object;
}

}  // namespace

template <class C>
bool ReadContainer(std::string_view text, C& out, std::string& error) {
  using Info = ContainerInfo<C>;
  using Record = typename Info::Record;
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Syntax errors carry their line and column; a number too large for any
    // type ("1e999") is refused by the parser as out of range.
    std::string what = e.what();
    auto at = what.find("parse error at ");
    auto tag = what.find("] ");
    error = at != std::string::npos    ? what.substr(at + 15)
            : tag != std::string::npos ? what.substr(tag + 2)
                                       : what;
    return false;
  }
  if (!root.is_object()) {
    error = "the top level is not an object";
    return false;
  }
  auto list = root.find(Info::listName);
  if (list == root.end() || !list->is_array()) {
    error = std::string("member \"") + Info::listName +
            (list == root.end() ? "\" is missing" : "\" is not a list");
    return false;
  }
  // Records gather in a local container that is moved to `out` after the last one passed, so a
  // fault halfway leaves the caller's data whole.
  C parsed;
  auto& records = parsed.*Info::list;
  records.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& element = (*list)[i];
    std::string where = std::string(Info::listName) + "[" + std::to_string(i) + "]";
    if (!element.is_object()) {
      error = where + " is not an object";
      return false;
    }
    Record record{};
    std::string problem = ReadRecord(element, record);
    if (!problem.empty()) {
      error = where + problem;
      return false;
    }
    records.push_back(std::move(record));
  }
  out = std::move(parsed);
  return true;
}

template <class C>
std::string WriteContainer(const C& container) {
  using Info = ContainerInfo<C>;
  OrderedJson list = OrderedJson::array();
  for (const auto& record : container.*Info::list) list.push_back(WriteRecord(record));
  OrderedJson root = OrderedJson::object();
  root[Info::listName] = std::move(list);
  return root.dump(4, ' ', false, OrderedJson::error_handler_t::replace);
}

// The templates are defined in this source file, so each container type needs a line here; without
// it, callers elsewhere fail to link.
#define SALVO_INSTANTIATE(C)                                          \
  template bool ReadContainer<C>(std::string_view, C&, std::string&); \
  template std::string WriteContainer<C>(const C&);
SALVO_INSTANTIATE(GunsContainer)
SALVO_INSTANTIATE(PlayersContainer)
SALVO_INSTANTIATE(EnemyContainer)
SALVO_INSTANTIATE(AmmoContainer)
SALVO_INSTANTIATE(GunUpgradeContainer)
SALVO_INSTANTIATE(AmmoUpgradeContainer)
SALVO_INSTANTIATE(HPPlayerUpgradeContainer)
SALVO_INSTANTIATE(DataSkillUpgradeCharacter)
SALVO_INSTANTIATE(DataBaseCharacter)
#undef SALVO_INSTANTIATE

}  // namespace game
