#pragma once
// Writes the index of a small asset tree made by a test, as the build writes
// the index of the staged tree: every file under `root` with its size.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/AssetIndex.h"

namespace testing_support {

inline void WriteAssetIndex(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<engine::AssetEntry> entries;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    std::string path = fs::relative(item.path(), root).generic_string();
    if (item.is_regular_file() && path != engine::AssetIndex::kFileName)
      entries.push_back({path, static_cast<std::uint64_t>(item.file_size())});
  }
  std::ofstream(fs::path(root) / engine::AssetIndex::kFileName, std::ios::binary)
      << engine::AssetIndex::Format(entries);
}

}  // namespace testing_support
