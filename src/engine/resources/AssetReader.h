#pragma once
/// \file AssetReader.h
/// The one way into the asset tree: every data file, map, skeleton and the
/// font are read through here, on SDL_RWops, so the same code reads a folder
/// on the desktop and the assets packed into an Android APK (which are no
/// files and cannot be opened with the C++ streams).
///
/// A reader is a small value (the root and the shared index); copy it freely.
/// Reading is synchronous, caches nothing and is safe from any thread. The
/// reader only delivers bytes: whether they make a sound map or skeleton is
/// for the code that parses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetIndex.h"

namespace engine {

/// Why a read gave no bytes.
enum class AssetFault {
  None,
  BadPath,     ///< not a plain relative path: it could leave the tree
  Missing,     ///< no such file
  Unreadable,  ///< there, but reading failed
  Truncated,   ///< shorter (or longer) than the index says the build made it
};

/// What a read gave: the bytes, or the fault and one line that tells it.
struct AssetBytes {
  AssetFault fault = AssetFault::None;
  std::string bytes;
  std::string file;    ///< the file read or looked for (as the platform names it)
  std::string reason;  ///< empty when read: "not found", "truncated (10 of 20 bytes)", ...

  bool ok() const { return fault == AssetFault::None; }
  /// "<file>: <reason>", the one line to log or print.
  std::string Line() const { return file + ": " + reason; }
};

class AssetReader {
 public:
  /// Reads the tree at `root`. An empty root is the platform's own store: on
  /// Android, relative paths reach the APK's assets. The index
  /// (AssetIndex::kFileName) is read now; a tree without one still reads, but
  /// lists nothing and checks no sizes (see indexFault()).
  explicit AssetReader(std::string root);

  /// The whole file at `path` ("levels/stage-1-1.tmj"). Refuses a path that
  /// is not plain and relative (BadPath), a file that is not there (Missing),
  /// and a file whose size differs from its index entry (Truncated).
  AssetBytes Read(std::string_view path) const;
  /// True when the index lists `path`.
  bool Has(std::string_view path) const;
  /// The indexed paths under `folder` ending in `extension` ("skeletons", ".json").
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  /// The index, null when the tree has none or it could not be read.
  const AssetIndex* index() const { return index_.get(); }
  /// Why there is no index: the one line of its failed read or parse; empty when there is one.
  const std::string& indexFault() const { return indexFault_; }
  const std::string& root() const { return root_; }
  /// How the platform names `path` inside the tree (root joined with path).
  std::string FileOf(std::string_view path) const;

  /// True when `path` is relative, '/'-separated, and has no empty, "." or ".." part.
  static bool IsSafePath(std::string_view path);

 private:
  AssetBytes ReadFile(std::string_view path, const AssetEntry* entry) const;

  std::string root_;
  std::shared_ptr<const AssetIndex> index_;
  std::string indexFault_;
};

}  // namespace engine
