/*
 * Turns index text into a table of paths and sizes and back, and answers lookups on that table.
 * Parse sorts the entries by path once all lines are read; Find's binary search and the sorted
 * result of List both rest on that order.
 */
#include "engine/resources/AssetIndex.h"

#include <algorithm>
#include <charconv>

#include "engine/resources/AssetReader.h"

namespace engine {

std::optional<AssetIndex> AssetIndex::Parse(std::string_view text, std::string& error) {
  AssetIndex index;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    AssetEntry entry;
    std::size_t space = line.find(' ');
    // The number must end exactly at the first space: for "12x a.json" next stops at the x, and a
    // line that starts with a space gives no digits, so both are refused.
    auto [next, ec] = std::from_chars(line.data(), line.data() + std::min(space, line.size()), entry.size);
    if (space == std::string_view::npos || ec != std::errc() || next != line.data() + space) {
      error = "line " + std::to_string(lineNumber) + ": expected '<size> <path>'";
      return std::nullopt;
    }
    // Only the first space separates, so a path may hold spaces itself: "10 a b.png" gives "a
    // b.png".
    entry.path = std::string(line.substr(space + 1));
    if (!AssetReader::IsSafePath(entry.path)) {
      error = "line " + std::to_string(lineNumber) + ": not a path inside the tree: '" + entry.path + "'";
      return std::nullopt;
    }
    index.entries_.push_back(std::move(entry));
  }
  std::sort(index.entries_.begin(), index.entries_.end(),
            [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; });
  return index;
}

std::string AssetIndex::Format(std::vector<AssetEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; });
  std::string text = "# The files of this asset tree: size in bytes, path. Written by the build.\n";
  for (const AssetEntry& e : entries) text += std::to_string(e.size) + " " + e.path + "\n";
  return text;
}

const AssetEntry* AssetIndex::Find(std::string_view path) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                             [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  // lower_bound gives the first path not less than the wanted one, which may be another path or
  // the end.
  return it != entries_.end() && it->path == path ? &*it : nullptr;
}

std::vector<std::string> AssetIndex::List(std::string_view folder, std::string_view extension) const {
  // The added slash keeps "maps" from matching "maps2/a.tmj"; an empty prefix matches every path.
  std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  std::vector<std::string> paths;
  for (const AssetEntry& e : entries_)
    if (e.path.starts_with(prefix) && e.path.ends_with(extension)) paths.push_back(e.path);
  return paths;
}

}  // namespace engine
