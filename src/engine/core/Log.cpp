/*
 * Makes each message printable, then sends it under one mutex to the console, the file and the
 * captured list, as far as each is switched on. The console level filters the console alone, so
 * the file and the capture also get lines below it. Lines and Contains read the captured list
 * under the same mutex.
 */
#include "engine/core/Log.h"

namespace engine {

namespace {
const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}
// The length of the UTF-8 sequence starting at `at`, or 0 when the bytes there
// are not one (overlong forms and surrogates included).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Leads from 0x80 to 0xC1 give 0, being continuation bytes or overlong forms; 0xF5 and above
  // fall into the 3 case and are turned away on the next line.
  std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (lead >= 0xF5 || n == 0 || at + n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(at + 1);
  // These leads allow only part of the continuation range: 0xE0 and 0xF0 would otherwise admit
  // overlong forms, 0xED surrogates, and 0xF4 code points beyond U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  if (lead == 0xC2 && second < 0xA0) return 0;  // C1 control characters
  return n;
}
}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x20 && c < 0x7F) || c == '\t') {
      out += static_cast<char>(c);
      ++i;
    } else if (std::size_t n = c >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      // One bad byte is escaped and the scan resumes at the next, so a broken sequence loses
      // nothing after it. A newline, 0x0A, comes out as the four characters \x0a, which keeps a
      // message on one line.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  return out;
}

Log::Log() = default;

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(LogLevel level, std::string_view raw) {
  const std::string line = Printable(raw);
  const std::string_view text = line;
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
  // The old file is closed only once the new one is open, so a failed call leaves logging as it
  // was.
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
