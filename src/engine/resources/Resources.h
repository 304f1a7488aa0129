#pragma once
/// \file Resources.h
/// Text assets addressed by path inside the resource folder of the asset tree:
/// "Data/guns" is the file <assets>/Resources/Data/guns.json (or .txt).
///
/// Paths are relative, use '/' and name no parent folder; anything else is
/// refused, so a path taken from data can never reach outside the folder.
/// The bytes come through the tree's AssetReader (SDL_RWops), so the same
/// paths read an installed folder or an APK's assets. Reading is synchronous
/// and safe from any thread (nothing is cached).

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/AssetReader.h"

namespace engine {

/// What a read gave: the text, or why there is none.
struct TextAsset {
  bool found = false;
  std::string text;
  std::string file;   ///< the file that was read (or looked for first)
  std::string error;  ///< set when not found: "not found", "bad path", "truncated (...)", "unreadable (...)"
};

class Resources {
 public:
  /// The extensions tried, in order, for a path without one.
  static constexpr const char* kExtensions[] = {".json", ".txt"};

  /// `assetRoot` is the asset tree (the folder that holds "Resources"; empty:
  /// the platform's own store, see AssetReader).
  explicit Resources(std::string assetRoot);
  /// Reads through `assets` (its tree holds "Resources").
  explicit Resources(AssetReader assets);

  /// Reads the text asset at `path` ("Data/guns").
  TextAsset LoadText(std::string_view path) const;
  /// True when `path` is well formed: relative, '/'-separated, no empty, "." or ".." part.
  static bool IsSafePath(std::string_view path);

  const std::string& assetRoot() const { return assets_.root(); }
  /// The reader of the whole asset tree (maps, skeletons, the font).
  const AssetReader& assets() const { return assets_; }
  /// <assetRoot>/Resources
  std::string folder() const;

 private:
  AssetReader assets_;
};

}  // namespace engine
