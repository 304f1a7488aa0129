#pragma once
// Every text the game can show, collected from where the texts live rather
// than from a kept copy: the string values of the data files and level maps,
// and the string literals of the game's code that hold characters beyond
// ASCII (the Chinese texts of notices, dialogs, HUD labels, captions, tips,
// missions and achievements). Texts added later are found the same way.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct GameText {
  std::string text;
  std::string where;  ///< file:line, or file and JSON path
};

namespace detail {

inline bool Wide(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

inline void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The string literals of C++ source `code` (comments and character literals
// skipped, the common escapes decoded), with their lines.
inline void Literals(const std::string& code, const std::string& file, std::vector<GameText>& out) {
  int line = 1;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      while (i < code.size() && code[i] != '\n') ++i;
      --i;
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      std::size_t end = code.find("*/", i + 2);
      if (end == std::string::npos) return;
      for (std::size_t k = i; k < end; ++k) line += code[k] == '\n';
      i = end + 1;
    } else if (c == '\'') {
      for (++i; i < code.size() && code[i] != '\''; ++i)
        if (code[i] == '\\') ++i;
    } else if (c == 'R' && i + 1 < code.size() && code[i + 1] == '"') {
      std::size_t open = code.find('(', i + 2);
      std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      std::size_t end = code.find(close, open);
      if (open == std::string::npos || end == std::string::npos) return;
      out.push_back({code.substr(open + 1, end - open - 1), file + ":" + std::to_string(line)});
      for (std::size_t k = i; k < end; ++k) line += code[k] == '\n';
      i = end + close.size() - 1;
    } else if (c == '"') {
      std::string text;
      bool escaped = false;
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] != '\\') {
          text += code[i];
          continue;
        }
        const char e = code[++i];
        if (e == 'n')
          text += '\n';
        else if (e == 't')
          text += '\t';
        else if (e == 'u' || e == 'U') {
          const int digits = e == 'u' ? 4 : 8;
          AppendUtf8(text, std::stoul(code.substr(i + 1, digits), nullptr, 16));
          i += digits;
          escaped = true;
        } else if (e == 'x') {
          std::size_t end = i + 1;
          while (end < code.size() && std::isxdigit(static_cast<unsigned char>(code[end]))) ++end;
          text += static_cast<char>(std::stoul(code.substr(i + 1, end - i - 1), nullptr, 16));
          i = end - 1;
        } else {
          text += e;
        }
      }
      if (Wide(text) || escaped) out.push_back({text, file + ":" + std::to_string(line)});
    }
  }
}

inline void JsonStrings(const nlohmann::json& j, const std::string& where, std::vector<GameText>& out) {
  if (j.is_string()) {
    if (Wide(j.get<std::string>())) out.push_back({j.get<std::string>(), where});
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) JsonStrings(it.value(), where + "/" + it.key(), out);
  } else if (j.is_array()) {
    for (std::size_t k = 0; k < j.size(); ++k) JsonStrings(j[k], where + "/" + std::to_string(k), out);
  }
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace detail

/// The game's texts under the source tree `root` (its src/game and assets).
inline std::vector<GameText> CollectGameTexts(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<GameText> texts;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src/game")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    detail::Literals(detail::ReadAll(entry.path()), fs::relative(entry.path(), root).string(), texts);
  }
  for (const auto& entry : fs::recursive_directory_iterator(root / "assets")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".json" && ext != ".tmj") continue;
    nlohmann::json j = nlohmann::json::parse(detail::ReadAll(entry.path()), nullptr, false);
    detail::JsonStrings(j, fs::relative(entry.path(), root).string() + " ", texts);
  }
  return texts;
}

}  // namespace testing_support
