/*
 * Reads whole files below a root through SDL_RWops and hands back either the bytes or a fault with
 * its reason. The constructor loads the index first, through ReadFile without an entry, as there
 * are no sizes to compare with yet. Later reads enter through Read, which checks the path, looks
 * up its index entry and leaves the opening, reading and size check to ReadFile.
 */
#include "engine/resources/AssetReader.h"

#include <SDL.h>

namespace engine {

namespace {

// Reads all of `rw` (whose size may be unknown, -1) into `out`; false when a read fails early.
bool ReadAll(SDL_RWops* rw, Sint64 size, std::string& out) {
  if (size > 0) {
    out.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    // SDL_RWread may give fewer bytes than asked for, so it is called until the buffer is full; 0
    // means the end or an error.
    while (got < out.size()) {
      std::size_t n = SDL_RWread(rw, out.data() + got, 1, out.size() - got);
      if (n == 0) break;
      got += n;
    }
    bool complete = got == out.size();
    // Cut to what really arrived, since ReadFile quotes this count in its reason.
    out.resize(got);
    return complete;
  }
  // Size zero or unknown: chunks are appended until a read gives nothing. This counts as complete,
  // which leaves the length to ReadFile's comparison with the index entry.
  char chunk[16384];
  while (std::size_t n = SDL_RWread(rw, chunk, 1, sizeof chunk)) out.append(chunk, n);
  return true;
}

}  // namespace

AssetReader::AssetReader(std::string root) : root_(std::move(root)) {
  AssetBytes text = ReadFile(AssetIndex::kFileName, nullptr);
  if (!text.ok()) {
    indexFault_ = "asset index " + text.Line();
    return;
  }
  std::string error;
  if (auto parsed = AssetIndex::Parse(text.bytes, error))
    index_ = std::make_shared<const AssetIndex>(std::move(*parsed));
  else
    indexFault_ = "asset index " + text.file + ": " + error;
}

bool AssetReader::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The test is <= so that a trailing slash shows up as an empty last part: in "a/" start becomes
  // 2, equal to the size, and the part found there is empty.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string AssetReader::FileOf(std::string_view path) const {
  if (root_.empty()) return std::string(path);
  return root_.back() == '/' ? root_ + std::string(path) : root_ + "/" + std::string(path);
}

bool AssetReader::Has(std::string_view path) const { return index_ && index_->Find(path); }

std::vector<std::string> AssetReader::List(std::string_view folder, std::string_view extension) const {
  return index_ ? index_->List(folder, extension) : std::vector<std::string>{};
}

AssetBytes AssetReader::Read(std::string_view path) const {
  if (!IsSafePath(path)) {
    AssetBytes refused;
    refused.fault = AssetFault::BadPath;
    refused.file = std::string(path);
    refused.reason = "refused: the path leaves the asset tree or is not plain";
    return refused;
  }
  // A path the index does not list is still tried, only without a size to compare.
  return ReadFile(path, index_ ? index_->Find(path) : nullptr);
}

AssetBytes AssetReader::ReadFile(std::string_view path, const AssetEntry* entry) const {
  AssetBytes result;
  result.file = FileOf(path);
  SDL_RWops* rw = SDL_RWFromFile(result.file.c_str(), "rb");
  if (!rw) {
    result.fault = AssetFault::Missing;
    result.reason = "not found";
    return result;
  }
  Sint64 size = SDL_RWsize(rw);
  bool complete = ReadAll(rw, size, result.bytes);
  SDL_RWclose(rw);
  if (!complete) {
    // A folder opens like a file on some systems but reads nothing.
    result.fault = AssetFault::Unreadable;
    result.reason =
        "unreadable (" + std::to_string(result.bytes.size()) + " of " + std::to_string(size) + " bytes read)";
  } else if (entry && result.bytes.size() != entry->size) {
    result.fault = AssetFault::Truncated;
    result.reason = result.bytes.size() < entry->size
                        ? "truncated (" + std::to_string(result.bytes.size()) + " of " +
                              std::to_string(entry->size) + " bytes)"
                        : "not the file the build made (" + std::to_string(result.bytes.size()) + " bytes, " +
                              std::to_string(entry->size) + " in the asset index)";
  }
  // A failed read hands out no partial bytes; they are dropped last because the reasons above need
  // their count.
  if (!result.ok()) result.bytes.clear();
  return result;
}

}  // namespace engine
