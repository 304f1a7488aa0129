/*
 * Loads a text asset from the Resources folder of the asset tree: LoadText appends each of
 * kExtensions to the path in turn and stops at the first file that is there, returning its text or
 * the reason it could not be read.
 */
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr std::string_view kFolder = "Resources/";
}

Resources::Resources(std::string assetRoot) : assets_(std::move(assetRoot)) {}
Resources::Resources(AssetReader assets) : assets_(std::move(assets)) {}

std::string Resources::folder() const { return assets_.FileOf("Resources"); }

bool Resources::IsSafePath(std::string_view path) { return AssetReader::IsSafePath(path); }

TextAsset Resources::LoadText(std::string_view path) const {
  TextAsset asset;
  if (!IsSafePath(path)) {
    asset.file = std::string(path);
    asset.error = "bad path";
    return asset;
  }
  const std::string base = std::string(kFolder) + std::string(path);
  // With an index, only the extension it lists is tried; without one, each in turn.
  for (const char* extension : kExtensions) {
    std::string inTree = base + extension;
    // The first name tried stays in the result when nothing is found.
    if (asset.file.empty()) asset.file = assets_.FileOf(inTree);
    if (assets_.index() && !assets_.Has(inTree)) continue;
    AssetBytes bytes = assets_.Read(inTree);
    // Only a missing file moves on to the next extension; another fault, such as a truncated file,
    // ends the search.
    if (bytes.fault == AssetFault::Missing) continue;
    asset.file = bytes.file;
    if (!bytes.ok()) {
      asset.error = bytes.reason;
      return asset;
    }
    asset.found = true;
    asset.text = std::move(bytes.bytes);
    return asset;
  }
  asset.error = "not found";
  return asset;
}

}  // namespace engine
