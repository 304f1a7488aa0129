#pragma once
/// \file Log.h
/// The engine log. Every line the game reports (data loads, missing receivers,
/// broken files) goes through one Log so it reaches stderr, the --log file and,
/// in tests, a capture that can be read back.

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// `text` made safe to print on one line: valid UTF-8 (the game's Chinese texts)
/// and printable ASCII are kept; control characters and bytes that are not
/// UTF-8 (from a damaged file, say) become `\xNN`.
std::string Printable(std::string_view text);

/// One written line.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// A thread-safe line log. Lines are written whole; a line never interleaves
/// with another, and each is written through `Printable`. Safe to call from any
/// thread.
class Log {
 public:
  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  /// Echo lines at or above `level` to stderr (default: Warning). Tests turn it off.
  void SetConsoleLevel(LogLevel level) {
    consoleLevel_ = level;
    consoleOn_ = true;
  }
  void SetConsoleEnabled(bool on) { consoleOn_ = on; }
  /// Appends every line to the file at `path`. Returns false when it cannot be opened.
  bool OpenFile(const std::string& path);

  /// Keep every line in memory (tests read them back with Lines()).
  void SetCapture(bool on);
  std::vector<LogLine> Lines() const;
  /// True when some captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void ClearCaptured();

 private:
  mutable std::mutex mutex_;
  LogLevel consoleLevel_ = LogLevel::Warning;
  bool consoleOn_ = true;
  bool capture_ = false;
  std::FILE* file_ = nullptr;
  std::vector<LogLine> captured_;
};

}  // namespace engine
