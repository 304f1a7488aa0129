#pragma once
// Reading the members of a mission or achievement record from JSON: whole
// numbers, lists of whole numbers and lists of texts. A member that is
// missing or of the wrong kind is a fault named by its member, never read as
// a default, so a damaged save file is told apart from a sound one.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game::recordjson {

/// Each reads `object[name]` into `out`; false (with `error` naming the
/// member) when it is missing, of another kind, or beyond 32 bits.
bool ReadInt(const nlohmann::json& object, const char* name, int& out, std::string& error);
bool ReadInts(const nlohmann::json& object, const char* name, std::vector<int>& out, std::string& error);
bool ReadTexts(const nlohmann::json& object, const char* name, std::vector<std::string>& out,
               std::string& error);

}  // namespace game::recordjson
