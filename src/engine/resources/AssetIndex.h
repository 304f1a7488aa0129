#pragma once
/// \file AssetIndex.h
/// The list of files of an asset tree, written by the build next to the files
/// (`<tree>/index.txt`) and shipped with them. The game learns from it which
/// maps and skeletons exist, so nothing walks the folder at run time (an APK's
/// assets cannot be listed like a folder), and the reader learns each file's
/// size, so a file cut short after the build is refused instead of parsed.
///
/// The format is text, one file a line: the size in bytes, one space, the
/// path relative to the tree with '/' separators. Lines starting with '#' are
/// comments. Entries are sorted by path.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One file of the tree as the build saw it.
struct AssetEntry {
  std::string path;
  std::uint64_t size = 0;
  bool operator==(const AssetEntry&) const = default;
};

class AssetIndex {
 public:
  /// The index's own path inside the tree.
  static constexpr const char* kFileName = "index.txt";

  /// Reads the text of an index file. Null, with one line in `error` (line
  /// number and fault), when a line is malformed or a path is not a plain
  /// relative path.
  static std::optional<AssetIndex> Parse(std::string_view text, std::string& error);
  /// The text of an index of `entries`, sorted, as the build writes it.
  static std::string Format(std::vector<AssetEntry> entries);

  /// The entry of `path`, or null when the tree has no such file.
  const AssetEntry* Find(std::string_view path) const;
  /// The paths under `folder` (at any depth) that end in `extension`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
  const std::vector<AssetEntry>& entries() const { return entries_; }

 private:
  std::vector<AssetEntry> entries_;  // sorted by path
};

}  // namespace engine
