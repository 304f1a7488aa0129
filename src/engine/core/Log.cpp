#include "engine/core/Log.h"

namespace engine {

namespace {
const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

Log::Log() = default;

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  if (consoleOn_ && level >= consoleLevel_) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
  }
  if (file_) {
    std::fprintf(file_, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
    std::fflush(file_);
  }
  if (capture_) captured_.push_back({level, std::string(text)});
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return false;
  if (file_) std::fclose(file_);
  file_ = f;
  return true;
}

void Log::SetCapture(bool on) {
  std::lock_guard lock(mutex_);
  capture_ = on;
}

std::vector<LogLine> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return captured_;
}

bool Log::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : captured_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::ClearCaptured() {
  std::lock_guard lock(mutex_);
  captured_.clear();
}

}  // namespace engine
