#pragma once
/// \file SkeletonCache.h
/// Loads skeleton files by name from one folder (assets/skeletons) and keeps
/// each loaded skeleton for every later request, so all soldiers of a level
/// share one SkeletonData. A runtime service: the game makes one at launch
/// (runtime.SetService(std::make_unique<SkeletonCache>(dir, runtime.log()))).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Pools.h"

namespace engine {

class Log;

class SkeletonCache {
 public:
  /// Skeletons are read from `directory`; faults are reported to `log`.
  SkeletonCache(std::string directory, Log& log);

  const std::string& directory() const { return directory_; }

  /// The skeleton `name` ("soldier" reads soldier.json; "enemies/spider" reads
  /// enemies/spider.json). Loaded on first use. A missing or broken file logs
  /// one error line (file, JSON path, fault) and gives null, every time it is
  /// asked for but logged once. Names that leave the folder ("..", absolute
  /// paths) are refused the same way.
  std::shared_ptr<const SkeletonData> Get(std::string_view name);
  /// Loads every skeleton file of the folder now (so that a broken one is
  /// found at start-up rather than when a level first needs it). Returns the
  /// error lines, empty when all are sound.
  std::vector<std::string> LoadAll();

 private:
  std::string directory_;
  Log& log_;
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>, StringHash, std::equal_to<>> loaded_;
};

}  // namespace engine
