#pragma once
// Every data file of the game: its resource path, the store key of its cached
// copy, its container, and the number of steps an upgrade track must hold.
// The start of the game checks them all, so a missing or broken file stops it
// with one line instead of leaving a half-loaded game.

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

enum class DataKind {
  Guns,
  Players,
  Enemys,
  AmmoData,
  GunUpgrade,
  AmmoUpgrade,
  HPUpgrade,
  SkillUpgrade,
  BaseCharacters,
};

struct DataFile {
  const char* path;      ///< resource path, "Data/guns"
  const char* cacheKey;  ///< "GunData"
  DataKind kind;
  /// An upgrade track's buyable steps (elements 0 to steps must exist); 0 for other files.
  int steps = 0;
};

/// The four core files first, then the upgrade tracks and the base values.
const std::vector<DataFile>& AllDataFiles();
/// The entry for `path`, or null.
const DataFile* FindDataFile(const std::string& path);

/// Reads and checks one file: "" when good, else one line naming the file and
/// where the fault is.
std::string CheckDataFile(const engine::Resources& resources, const DataFile& file);
/// The first fault among all files, or "".
std::string CheckAllDataFiles(const engine::Resources& resources);

/// The JSON text of `text` read as the container of `kind` and written back
/// pretty-printed; `error` is set when it does not read.
std::string Reformat(DataKind kind, const std::string& text, std::string& error);

/// The record field names of the container of `kind`, in file order.
std::vector<std::string> FieldNames(DataKind kind);

}  // namespace game
