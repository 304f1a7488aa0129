#include "engine/anim/SkeletonCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Only plain relative names: no parent steps, no absolute or drive paths.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos)
    return false;
  for (const auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace

SkeletonCache::SkeletonCache(std::string directory, Log& log) : directory_(std::move(directory)), log_(log) {}

std::shared_ptr<const SkeletonData> SkeletonCache::Get(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (!IsSafeName(name)) {
    log_.Error("Skeleton name refused: \"" + std::string(name) + "\"");
  } else {
    SkeletonLoadResult result =
        LoadSkeletonFile((std::filesystem::path(directory_) / name).string() + ".json");
    if (result)
      data = std::move(result.data);
    else
      log_.Error("Skeleton not loaded: " + result.error);
  }
  loaded_.emplace(std::string(name), data);  // failures are remembered too: logged once
  return data;
}

std::vector<std::string> SkeletonCache::LoadAll() {
  std::vector<std::string> errors;
  std::error_code ec;
  std::filesystem::path root(directory_);
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  if (ec) errors.push_back(directory_ + ": cannot be listed (" + ec.message() + ")");
  std::sort(files.begin(), files.end());  // the same report in the same order on every machine
  for (const auto& file : files) {
    std::string name = std::filesystem::relative(file, root).replace_extension().generic_string();
    if (auto it = loaded_.find(name); it != loaded_.end()) {
      if (!it->second) errors.push_back("Skeleton not loaded: " + name);
      continue;
    }
    SkeletonLoadResult result = LoadSkeletonFile(file.string());
    if (!result) {
      errors.push_back(result.error);
      log_.Error("Skeleton not loaded: " + result.error);
    }
    loaded_.emplace(name, result.data);
  }
  return errors;
}

}  // namespace engine
