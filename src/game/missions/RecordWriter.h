#pragma once
// Writes a mission or achievement record as one JSON object into a buffer the
// caller keeps: members in the order they are added, texts escaped, any byte
// that is not UTF-8 replaced by U+FFFD (so the file always reads back). The
// buffer is cleared first and keeps its storage, so a record saved again and
// again (an achievement line at every kill) allocates nothing once the buffer
// has reached its size.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class RecordWriter {
 public:
  /// Starts the object in `out` (cleared).
  explicit RecordWriter(std::string& out);
  void Int(const char* name, int value);
  void Ints(const char* name, const std::vector<int>& values);
  void Text(const char* name, std::string_view text);
  void Texts(const char* name, const std::vector<std::string>& texts);
  /// Closes the object; `out` then holds the whole record.
  void End();

 private:
  void Name(const char* name);
  void Number(int value);
  void Quoted(std::string_view text);
  std::string& out_;
  bool first_ = true;
};

}  // namespace game
