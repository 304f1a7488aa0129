/*
 * Reads typed members out of a JSON object, each step passing its failure up as false or null with
 * the reason in `error`. Member finds the value, List also demands an array, and WholeNumber
 * checks kind and range before anything is narrowed to int.
 */
#include "game/missions/RecordJson.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace game::recordjson {

namespace {

bool WholeNumber(const nlohmann::json& value, int& out) {
  // A number written as 3.0 is stored as floating point and is refused too.
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) {
    // Compared while still unsigned: 18446744073709551615 read as a signed value would become -1
    // and pass.
    if (value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) return false;
  } else {
    const std::int64_t v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  }
  out = static_cast<int>(value.get<std::int64_t>());
  return true;
}

// The pointer leads into `object`, so it holds only while that JSON value lives unchanged.
const nlohmann::json* Member(const nlohmann::json& object, const char* name, std::string& error) {
  auto it = object.find(name);
  if (it == object.end()) {
    error = std::string("member \"") + name + "\" is missing";
    return nullptr;
  }
  return &*it;
}

// The list under `name`, or null with `error` set.
const nlohmann::json* List(const nlohmann::json& object, const char* name, std::string& error) {
  const nlohmann::json* value = Member(object, name, error);
  if (value && !value->is_array()) {
    error = std::string("member \"") + name + "\" is not a list";
    return nullptr;
  }
  return value;
}

}  // namespace

bool ReadInt(const nlohmann::json& object, const char* name, int& out, std::string& error) {
  const nlohmann::json* value = Member(object, name, error);
  if (!value) return false;
  if (WholeNumber(*value, out)) return true;
  error = std::string("member \"") + name + "\" is not a whole number";
  return false;
}

// Elements are checked as they are added: [1, 2, "x"] returns false with 1 and 2 already in `out`.
// A missing member or a non-list leaves `out` as it was.
bool ReadInts(const nlohmann::json& object, const char* name, std::vector<int>& out, std::string& error) {
  const nlohmann::json* value = List(object, name, error);
  if (!value) return false;
  out.clear();
  for (const nlohmann::json& element : *value) {
    int n = 0;
    if (!WholeNumber(element, n)) {
      error = std::string("member \"") + name + "\" holds something other than whole numbers";
      return false;
    }
    out.push_back(n);
  }
  return true;
}

bool ReadTexts(const nlohmann::json& object, const char* name, std::vector<std::string>& out,
               std::string& error) {
  const nlohmann::json* value = List(object, name, error);
  if (!value) return false;
  out.clear();
  for (const nlohmann::json& element : *value) {
    if (!element.is_string()) {
      error = std::string("member \"") + name + "\" holds something other than texts";
      return false;
    }
    out.push_back(element.get<std::string>());
  }
  return true;
}

}  // namespace game::recordjson
