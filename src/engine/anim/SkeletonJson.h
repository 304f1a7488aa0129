#pragma once
/// \file SkeletonJson.h
/// Reads skeleton files (assets/skeletons/*.json; the format is described in
/// docs/engine/anim.md). A broken file never gives a half-made skeleton: the
/// result carries either the data or one error line naming the file, the JSON
/// path of the fault and what is wrong, e.g.
///
///     soldier.json: /animations/run/bones/legL/rotate/2/time: keys must not go back in time

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/resources/AssetReader.h"

namespace engine {

/// The outcome of reading one skeleton file.
struct SkeletonLoadResult {
  std::shared_ptr<const SkeletonData> data;  ///< null on failure
  std::string error;                         ///< "" on success
  explicit operator bool() const { return data != nullptr; }
};

/// Parses skeleton JSON text. `sourceName` names the file in errors, and its
/// stem (without folders and ".json") becomes the skeleton's name.
SkeletonLoadResult ParseSkeleton(std::string_view jsonText, std::string_view sourceName);

/// Reads (through `assets`) and parses the file at `path` inside the tree; a
/// file the reader refuses is an error too, given as the reader's line.
SkeletonLoadResult LoadSkeletonFile(const AssetReader& assets, std::string_view path);

}  // namespace engine
