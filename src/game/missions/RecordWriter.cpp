/*
 * Builds one JSON object by appending straight to the caller's string, which must outlive the
 * writer. The constructor opens the brace, each member call goes through Name for its comma and
 * key, and End closes the brace, so End comes last and once.
 */
#include "game/missions/RecordWriter.h"

#include <charconv>
#include <cstdint>

namespace game {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t SequenceLength(std::string_view s) {
  // Reads the first byte unchecked, so `s` must not be empty.
  const auto b0 = static_cast<std::uint8_t>(s[0]);
  std::size_t n = 0;
  std::uint8_t lo = 0x80, hi = 0xBF;  // the second byte's range
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0 like stray
  // continuation bytes.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    // Only the second byte has the narrowed range: E0 80 80 fails because 80 is below A0.
    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return 0;
  }
  return n;
}

}  // namespace

RecordWriter::RecordWriter(std::string& out) : out_(out) {
  out_.clear();
  out_ += '{';
}

void RecordWriter::Name(const char* name) {
  if (!first_) out_ += ',';
  first_ = false;
  Quoted(name);
  out_ += ':';
}

void RecordWriter::Number(int value) {
  // The longest int, -2147483648, takes 11 characters.
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
}

void RecordWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c >= 0x80) {
      std::size_t n = SequenceLength(text.substr(i));
      if (n == 0) {
        out_ += kReplacement;
        // Skips one byte only, so good text after a broken sequence survives: E2 82 41 gives two
        // replacements and then "A".
        ++i;
      } else {
        out_.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
    } else if (c < 0x20) {
      // Control characters fit in two hex digits: a newline, 0x0A, ends in 000a.
      out_ += "\\u00";
      out_ += kHex[c >> 4];
      out_ += kHex[c & 0xF];
    } else {
      out_ += static_cast<char>(c);
    }
    ++i;
  }
  out_ += '"';
}

void RecordWriter::Int(const char* name, int value) {
  Name(name);
  Number(value);
}

void RecordWriter::Ints(const char* name, const std::vector<int>& values) {
  Name(name);
  out_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out_ += ',';
    Number(values[i]);
  }
  out_ += ']';
}

void RecordWriter::Text(const char* name, std::string_view text) {
  Name(name);
  Quoted(text);
}

void RecordWriter::Texts(const char* name, const std::vector<std::string>& texts) {
  Name(name);
  out_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) out_ += ',';
    Quoted(texts[i]);
  }
  out_ += ']';
}

void RecordWriter::End() { out_ += '}'; }

}  // namespace game
