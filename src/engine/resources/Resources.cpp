#include "engine/resources/Resources.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

std::string Resources::folder() const { return (fs::path(assetRoot_) / "Resources").string(); }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

TextAsset Resources::LoadText(std::string_view path) const {
  TextAsset asset;
  if (!IsSafePath(path)) {
    asset.file = std::string(path);
    asset.error = "bad path";
    return asset;
  }
  const fs::path base = fs::path(folder()) / std::string(path);
  for (const char* extension : kExtensions) {
    fs::path file = base;
    file += extension;
    if (asset.file.empty()) asset.file = file.string();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    asset.file = file.string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
      asset.error = std::string("unreadable: ") + std::strerror(errno);
      return asset;
    }
    asset.found = true;
    asset.text = std::move(text).str();
    return asset;
  }
  asset.error = "not found";
  return asset;
}

}  // namespace engine
