#pragma once
/// \file SkeletonCache.h
/// Loads skeleton files by name from the "skeletons" folder of the asset tree
/// (through its AssetReader) and keeps each loaded skeleton for every later
/// request, so all soldiers of a level share one SkeletonData. A runtime
/// service: the game makes one at launch
/// (runtime.SetService(std::make_unique<SkeletonCache>(assets, runtime.log()))).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Pools.h"
#include "engine/resources/AssetReader.h"

namespace engine {

class Log;

class SkeletonCache {
 public:
  /// The folder of the tree that holds the skeleton files.
  static constexpr std::string_view kFolder = "skeletons";

  /// Skeletons are read from `assets`; faults are reported to `log`.
  SkeletonCache(AssetReader assets, Log& log);

  /// The skeleton `name` ("soldier" reads soldier.json; "enemies/spider" reads
  /// enemies/spider.json). Loaded on first use. A missing or broken file logs
  /// one error line (file, JSON path, fault) and gives null, every time it is
  /// asked for but logged once. Names that leave the folder ("..", absolute
  /// paths) are refused the same way.
  std::shared_ptr<const SkeletonData> Get(std::string_view name);
  /// Loads every skeleton file the tree's index lists under the folder now
  /// (so that a broken one is found at start-up rather than when a level
  /// first needs it). Returns the error lines, empty when all are sound.
  std::vector<std::string> LoadAll();
  /// The names of the skeleton files the index lists ("enemies/spider"), sorted.
  std::vector<std::string> Names() const;

 private:
  std::shared_ptr<const SkeletonData> Load(const std::string& name, std::string& error);

  AssetReader assets_;
  Log& log_;
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>, StringHash, std::equal_to<>> loaded_;
};

}  // namespace engine
