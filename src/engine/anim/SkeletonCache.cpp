/*
 * Turns skeleton names into asset paths, loads a file the first time it is needed and keeps the
 * outcome, data or null, in one map. Get and LoadAll share that map and both read through Load,
 * which leaves logging to its caller. Entries are not removed here, so a name that failed stays
 * null for the life of the cache.
 */
#include "engine/anim/SkeletonCache.h"

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::string_view kExtension = ".json";

std::string PathOf(std::string_view name) {
  return std::string(SkeletonCache::kFolder) + "/" + std::string(name) + std::string(kExtension);
}
}  // namespace

SkeletonCache::SkeletonCache(AssetReader assets, Log& log) : assets_(std::move(assets)), log_(log) {}

std::shared_ptr<const SkeletonData> SkeletonCache::Load(const std::string& name, std::string& error) {
  SkeletonLoadResult result = LoadSkeletonFile(assets_, PathOf(name));
  error = result.error;
  return result.data;
}

std::shared_ptr<const SkeletonData> SkeletonCache::Get(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  // Names that are not plain relative paths are refused before anything is read.
  if (!AssetReader::IsSafePath(name)) {
    log_.Error("Skeleton name refused: \"" + std::string(name) + "\"");
  } else {
    std::string error;
    data = Load(std::string(name), error);
    if (!data) log_.Error("Skeleton not loaded: " + error);
  }
  loaded_.emplace(std::string(name), data);  // failures are remembered too: logged once
  return data;
}

std::vector<std::string> SkeletonCache::Names() const {
  std::vector<std::string> names;
  // The listed paths are cut by length. "skeletons/enemies/spider.json" has 29 characters; without
  // the 9 of the folder, the slash and the 5 of the extension, 14 remain: "enemies/spider".
  for (const std::string& path : assets_.List(kFolder, kExtension))
    names.push_back(path.substr(kFolder.size() + 1, path.size() - kFolder.size() - 1 - kExtension.size()));
  return names;
}

std::vector<std::string> SkeletonCache::LoadAll() {
  std::vector<std::string> errors;
  for (const std::string& name : Names()) {  // sorted: the same report on every machine
    if (auto it = loaded_.find(name); it != loaded_.end()) {
      // This failure was logged when it first happened, so it only joins the report, without its
      // details, which the map does not keep.
      if (!it->second) errors.push_back("Skeleton not loaded: " + name);
      continue;
    }
    std::string error;
    auto data = Load(name, error);
    if (!data) {
      errors.push_back(error);
      log_.Error("Skeleton not loaded: " + error);
    }
    loaded_.emplace(name, data);
  }
  return errors;
}

}  // namespace engine
