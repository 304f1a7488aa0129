/*
 * Turns a recording into one checksummed block of bytes and back, and moves that block to and from
 * disk. Encode writes the body's sections in a fixed order and Seal wraps them in a header and
 * checksum. Decode checks that wrapping from the outside in, then lets ReadBody take the sections
 * in the same order. Writer and Reader mirror each other field by field, so a change to one side
 * needs its match on the other. A failed Decode or Read leaves an empty recording and a reason in
 * the fault text.
 */
#include "engine/input/InputRecording.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr char kMark[8] = {'S', 'A', 'L', 'V', 'O', 'R', 'E', 'C'};
// 8 + 4 + 8 = 20 bytes; the mark is an array of characters without a closing null.
constexpr std::size_t kHeaderBytes = sizeof kMark + 4 + 8;  // mark, version, body length
constexpr std::size_t kTrailerBytes = 4;                    // CRC-32

// Works out the remainder of each possible byte bit by bit, so that Crc32 can take a whole byte
// per step. The constant is the polynomial with its bits reversed, to suit shifting from the low
// end.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

// The CRC-32 of zip and PNG (reflected, polynomial 0x04C11DB7).
std::uint32_t Crc32(std::string_view bytes) {
  static constexpr std::array<std::uint32_t, 256> kTable = MakeCrcTable();
  // Starting from all ones lets leading zero bytes affect the result; from zero they would leave
  // it unchanged.
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool IsTouch(InputEvent::Kind k) {
  return k == InputEvent::Kind::TouchDown || k == InputEvent::Kind::TouchMove || k == InputEvent::Kind::TouchUp;
}

// ---- writing ----

class Writer {
 public:
  std::string bytes;
  void U8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
  // Low byte first, whatever the machine's own order: 0x0102 in two bytes goes out as 02 01.
  void Fixed(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Seven bits per byte, lowest first, with the top bit set while more follow: 300 goes out as AC
  // 02. The loop tests at its end so that zero still takes one byte.
  void Varint(std::uint64_t v) {
    do {
      std::uint8_t b = v & 0x7F;
      v >>= 7;
      U8(static_cast<std::uint8_t>(b | (v ? 0x80 : 0)));
    } while (v);
  }
  // Copies the bits instead of converting the number, so the value read back is exactly the one
  // written.
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Fixed(bits, 4);
  }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Fixed(bits, 8);
  }
  void Text(std::string_view s) {
    Varint(s.size());
    bytes.append(s);
  }
};

// The kind byte alone decides which fields follow; kinds without a branch here, such as Back and
// Pause, are that one byte. ReadEvent must expect the same fields in the same order.
void WriteEvent(Writer& w, const InputRecording::Event& e) {
  using K = InputEvent::Kind;
  w.U8(static_cast<std::uint8_t>(e.kind));
  if (IsTouch(e.kind)) {
    w.Varint(static_cast<std::uint32_t>(e.code));
    w.F64(e.x);
    w.F64(e.y);
  } else if (e.kind == K::KeyDown || e.kind == K::KeyUp || e.kind == K::PadDown || e.kind == K::PadUp ||
             e.kind == K::PadConnected) {
    w.U8(static_cast<std::uint8_t>(e.code));
  } else if (e.kind == K::PadSticks) {
    for (double v : {e.x, e.y, e.u, e.v}) w.F32(static_cast<float>(v));
  } else if (e.kind == K::ScreenSize) {
    w.Varint(static_cast<std::uint64_t>(e.x));
    w.Varint(static_cast<std::uint64_t>(e.y));
  }
}

// ---- reading: a cursor that never reads past the end and names what it could not read ----
// A read writes its out value only when it succeeds, and every caller returns
// on a failed read; the callers still start their out values at zero, since
// the optimiser cannot always follow that and would warn of an unset value.

class Reader {
 public:
  Reader(std::string_view bytes, std::size_t base) : bytes_(bytes), base_(base) {}
  bool failed() const { return !fault_.empty(); }
  const std::string& fault() const { return fault_; }
  std::size_t left() const { return bytes_.size() - at_; }

  // Keeps the first fault, the one nearest the cause. It returns false so that a caller can fail
  // and return in one statement.
  bool Fail(const std::string& what) {
    if (fault_.empty()) fault_ = "malformed: " + what + " at byte " + std::to_string(base_ + at_);
    return false;
  }
  bool U8(std::uint8_t& v, const char* what) {
    if (left() < 1) return Fail(std::string(what) + " cut off");
    v = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }
  // Checks the whole size before moving the cursor, so a field cut off is reported at its first
  // byte.
  bool Fixed(std::uint64_t& v, int size, const char* what) {
    if (left() < static_cast<std::size_t>(size)) return Fail(std::string(what) + " cut off");
    v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_++])} << (8 * i);
    return true;
  }
  bool Varint(std::uint64_t& v, const char* what) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = 0;
      if (!U8(b, what)) return false;
      // Nine bytes carry 63 bits, so the tenth has room for one more; anything above 1 would not
      // fit in 64 bits.
      if (shift == 63 && b > 1) return Fail(std::string(what) + " out of range");
      v |= std::uint64_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) return true;
    }
    return Fail(std::string(what) + " too long");
  }
  /// A count of items, each at least one byte long, at most `limit`.
  bool Count(std::size_t& n, std::size_t limit, const char* what) {
    std::uint64_t v = 0;
    if (!Varint(v, what)) return false;
    if (v > limit) return Fail(std::string(what) + " " + std::to_string(v) + " over its limit");
    // An item takes at least a byte, so 500 items with 40 bytes left are refused before the caller
    // starts its loop.
    if (v > left()) return Fail(std::string(what) + " " + std::to_string(v) + " beyond the bytes left");
    n = static_cast<std::size_t>(v);
    return true;
  }
  bool Text(std::string& s, std::size_t limit, const char* what) {
    std::uint64_t n = 0;
    if (!Varint(n, what)) return false;
    if (n > limit) return Fail(std::string(what) + " of " + std::to_string(n) + " bytes, over its limit");
    // Comparing the length with what is left, instead of adding it to the cursor, cannot overflow
    // however large the length is.
    if (n > left()) return Fail(std::string(what) + " cut off");
    s.assign(bytes_.substr(at_, static_cast<std::size_t>(n)));
    at_ += static_cast<std::size_t>(n);
    return true;
  }
  // Read as four bytes but handed back as a double, which holds every float value exactly.
  bool F32(double& v, const char* what) {
    std::uint64_t bits = 0;
    if (!Fixed(bits, 4, what)) return false;
    float f;
    const auto b32 = static_cast<std::uint32_t>(bits);
    std::memcpy(&f, &b32, 4);
    v = f;
    return true;
  }
  bool F64(double& v, const char* what) {
    std::uint64_t bits = 0;
    if (!Fixed(bits, 8, what)) return false;
    std::memcpy(&v, &bits, 8);
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t base_;  // where bytes_ starts in the file, for the fault's byte number
  std::size_t at_ = 0;
  std::string fault_;
};

// Tests for finite numbers explicitly, because a NaN compares false with the limit and would pass
// the second test alone.
bool Coordinate(Reader& r, double v, const char* what) {
  if (!std::isfinite(v) || std::fabs(v) > InputRecording::kMaxCoordinate)
    return r.Fail(std::string(what) + " out of range");
  return true;
}

bool ReadEvent(Reader& r, InputRecording::Event& e) {
  using K = InputEvent::Kind;
  std::uint8_t kind = 0;
  if (!r.U8(kind, "event kind")) return false;
  // Checked before the cast, so the switch below meets only kinds that the enum names.
  if (kind >= static_cast<std::uint8_t>(K::Count)) return r.Fail("unknown event kind " + std::to_string(kind));
  e.kind = static_cast<K>(kind);
  std::uint8_t small = 0;
  std::uint64_t v = 0;
  switch (e.kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
      if (!r.Varint(v, "finger id")) return false;
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return r.Fail("finger id out of range");
      e.code = static_cast<std::int32_t>(v);
      // Both numbers are read before either is judged, so a range fault carries the byte number
      // just after the pair.
      return r.F64(e.x, "touch position") && r.F64(e.y, "touch position") &&
             Coordinate(r, e.x, "touch position") && Coordinate(r, e.y, "touch position");
    case K::KeyDown:
    case K::KeyUp:
      if (!r.U8(small, "key")) return false;
      if (small >= static_cast<std::uint8_t>(Key::Count)) return r.Fail("unknown key");
      e.code = small;
      return true;
    case K::PadDown:
    case K::PadUp:
      if (!r.U8(small, "pad button")) return false;
      if (small >= static_cast<std::uint8_t>(PadButton::Count)) return r.Fail("unknown pad button");
      e.code = small;
      return true;
    case K::PadConnected:
      if (!r.U8(small, "pad connection")) return false;
      if (small > 1) return r.Fail("pad connection not 0 or 1");
      e.code = small;
      return true;
    case K::PadSticks:
      // A stick that is cut off has already set its own fault, and Fail keeps that one; the range
      // message appears only for an axis that was read.
      for (double* axis : {&e.x, &e.y, &e.u, &e.v})
        if (!r.F32(*axis, "stick") || !std::isfinite(*axis) || std::fabs(*axis) > 1.0)
          return r.Fail("stick out of range");
      return true;
    case K::ScreenSize:
      for (double* side : {&e.x, &e.y}) {
        if (!r.Varint(v, "screen size")) return false;
        // Judged while still an integer, before the conversion to double; a side of 0 is refused
        // too.
        if (v < 1 || v > static_cast<std::uint64_t>(InputRecording::kMaxScreenSide))
          return r.Fail("screen size out of range");
        *side = static_cast<double>(v);
      }
      return true;
    // These kinds have no fields. Count was refused above and is listed only to complete the
    // switch.
    case K::Back:
    case K::Pause:
    case K::Resume:
    case K::Count:
      return true;
  }
  return true;
}

// Serves both the meta entries and the save files, which differ in their count limit and in the
// name a fault gives. Pairs read before a failure stay in the output, and Decode clears them.
bool ReadPairs(Reader& r, std::vector<std::pair<std::string, std::string>>& out, std::size_t limit,
               const char* what) {
  std::size_t n = 0;
  if (!r.Count(n, limit, what)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    std::string key, value;
    if (!r.Text(key, InputRecording::kMaxKeyBytes, "key") ||
        !r.Text(value, InputRecording::kMaxTextBytes, "text"))
      return false;
    out.emplace_back(std::move(key), std::move(value));
  }
  return true;
}

bool ReadValues(Reader& r, std::vector<InputRecording::Value>& out) {
  std::size_t n = 0;
  if (!r.Count(n, InputRecording::kMaxValues, "stored value count")) return false;
  for (std::size_t i = 0; i < n; ++i) {
    InputRecording::Value value;
    std::uint8_t type = 0;
    std::uint64_t bits = 0;
    if (!r.Text(value.key, InputRecording::kMaxKeyBytes, "stored key") || !r.U8(type, "stored value type"))
      return false;
    using T = InputRecording::Value::Type;
    // Relies on Text being the last type, so a type added after it needs this bound moved.
    if (type > static_cast<std::uint8_t>(T::Text)) return r.Fail("unknown stored value type");
    value.type = static_cast<T>(type);
    if (value.type == T::Text) {
      if (!r.Text(value.textValue, InputRecording::kMaxTextBytes, "stored text")) return false;
    } else {
      if (!r.Fixed(bits, 4, "stored number")) return false;
      // Int and Float share the same four bytes; the type read above decides how they are
      // understood.
      const auto b32 = static_cast<std::uint32_t>(bits);
      if (value.type == T::Int)
        value.intValue = static_cast<std::int32_t>(b32);
      else
        std::memcpy(&value.floatValue, &b32, 4);
    }
    out.push_back(std::move(value));
  }
  return true;
}

// Ticks count up from 0 by deltas; a total past the 32-bit tick counter is malformed.
bool NextTick(Reader& r, std::uint32_t& tick, const char* what) {
  std::uint64_t delta = 0;
  if (!r.Varint(delta, what)) return false;
  // Subtracting from the maximum keeps the test itself from overflowing: at tick 100 the largest
  // delta accepted is 4294967195.
  if (delta > std::numeric_limits<std::uint32_t>::max() - tick) return r.Fail(std::string(what) + " out of range");
  tick += static_cast<std::uint32_t>(delta);
  return true;
}

// The sections carry no tags, so their order here is the only thing that tells them apart.
bool ReadBody(Reader& r, InputRecording& out) {
  if (!ReadPairs(r, out.meta, InputRecording::kMaxMeta, "meta count") || !ReadValues(r, out.values) ||
      !ReadPairs(r, out.files, InputRecording::kMaxFiles, "save file count"))
    return false;
  std::size_t n = 0;
  if (!r.Count(n, InputRecording::kMaxEvents, "event count")) return false;
  std::uint32_t tick = 0;
  for (std::size_t i = 0; i < n; ++i) {
    InputRecording::Event e;
    if (!NextTick(r, tick, "event tick") || !ReadEvent(r, e)) return false;
    e.tick = tick;
    out.events.push_back(e);
  }
  if (!r.Count(n, InputRecording::kMaxChecks, "check count")) return false;
  // Checks count from 0 again, as in Encode, and not from the last event's tick.
  tick = 0;
  for (std::size_t i = 0; i < n; ++i) {
    InputRecording::Check c;
    if (!NextTick(r, tick, "check tick")) return false;
    // Events may share a tick, checks may not. The test skips the first check, which may stand at
    // tick 0 with nothing before it.
    if (i > 0 && tick == out.checks.back().tick) return r.Fail("two checks of one tick");
    c.tick = tick;
    if (!r.Fixed(c.digest, 8, "check digest")) return false;
    out.checks.push_back(c);
  }
  std::uint64_t end = 0;
  if (!r.Varint(end, "end tick")) return false;
  if (end > std::numeric_limits<std::uint32_t>::max()) return r.Fail("end tick out of range");
  out.endTick = static_cast<std::uint32_t>(end);
  // Deltas cannot be negative, so the last entry has the highest tick and testing it covers the
  // whole list.
  if ((!out.events.empty() && out.events.back().tick > out.endTick) ||
      (!out.checks.empty() && out.checks.back().tick > out.endTick))
    return r.Fail("an event or check after the end tick");
  // Bytes left over mean the body was not laid out as it was read, even if every field looked
  // valid.
  if (r.left() > 0) return r.Fail(std::to_string(r.left()) + " bytes after the end of the body");
  return true;
}

}  // namespace

// A missing key and a key with an empty value both give an empty string.
std::string InputRecording::Meta(std::string_view key) const {
  for (const auto& [k, v] : meta)
    if (k == key) return v;
  return {};
}

// Overwrites the value where the key already stands, so the entries keep their order and a key set
// twice is not listed twice.
void InputRecording::SetMeta(std::string key, std::string value) {
  for (auto& [k, v] : meta)
    if (k == key) {
      v = std::move(value);
      return;
    }
  meta.emplace_back(std::move(key), std::move(value));
}

std::string InputRecording::Encode() const {
  Writer body;
  body.Varint(meta.size());
  for (const auto& [k, v] : meta) {
    body.Text(k);
    body.Text(v);
  }
  body.Varint(values.size());
  for (const Value& value : values) {
    body.Text(value.key);
    body.U8(static_cast<std::uint8_t>(value.type));
    if (value.type == Value::Type::Text)
      body.Text(value.textValue);
    else if (value.type == Value::Type::Int)
      body.Fixed(static_cast<std::uint32_t>(value.intValue), 4);
    else
      body.F32(value.floatValue);
  }
  body.Varint(files.size());
  for (const auto& [id, text] : files) {
    body.Text(id);
    body.Text(text);
  }
  body.Varint(events.size());
  std::uint32_t tick = 0;
  for (const Event& e : events) {
    // Stores the distance from the event before: ticks 5, 5, 9 go out as 5, 0, 4, mostly one byte
    // each. This needs the events in tick order; equal ticks are fine.
    body.Varint(e.tick - tick);
    tick = e.tick;
    WriteEvent(body, e);
  }
  body.Varint(checks.size());
  tick = 0;
  for (const Check& c : checks) {
    body.Varint(c.tick - tick);
    tick = c.tick;
    body.Fixed(c.digest, 8);
  }
  body.Varint(endTick);
  return Seal(body.bytes);
}

// Wraps the body without looking inside it, so the layout of the sections is left to the caller.
std::string InputRecording::Seal(std::string_view body, std::uint32_t version) {
  Writer file;
  file.bytes.assign(kMark, sizeof kMark);
  file.Fixed(version, 4);
  file.Fixed(body.size(), 8);
  file.bytes += body;
  // The checksum covers the header as well as the body, and is worked out before its own four
  // bytes are appended.
  file.Fixed(Crc32(file.bytes), 4);
  return std::move(file.bytes);
}

bool InputRecording::Decode(std::string_view bytes, InputRecording& out, std::string& fault) {
  out = {};
  const std::string_view mark(kMark, sizeof kMark);
  if (bytes.size() < mark.size()) {
    // Input shorter than the mark counts as truncated if it agrees so far: "SALV" does, and so
    // does empty input, while "SALT" is not a recording.
    fault = mark.starts_with(bytes) ? "truncated in its header" : "not a recording (it does not start with SALVOREC)";
    return false;
  }
  if (!bytes.starts_with(mark)) return fault = "not a recording (it does not start with SALVOREC)", false;
  if (bytes.size() < kHeaderBytes) return fault = "truncated in its header", false;
  // The size test above guarantees these twelve bytes, so neither read can fail and their results
  // are not looked at.
  Reader header(bytes.substr(mark.size(), kHeaderBytes - mark.size()), mark.size());
  std::uint64_t version = 0, bodyLength = 0;
  header.Fixed(version, 4, "version");
  header.Fixed(bodyLength, 8, "body length");
  // Judged before the length and checksum, so a file in another format is named as such and not
  // called corrupt.
  if (version != kFormatVersion) {
    fault = "format version " + std::to_string(version) + ", which this build does not read (it reads " +
            std::to_string(kFormatVersion) + ")";
    return false;
  }
  // This bound must come before the sum below: a length near the 64-bit maximum would wrap it
  // round to a small total.
  if (bodyLength > kMaxFileBytes) return fault = "corrupt: its header claims a body of " + std::to_string(bodyLength) + " bytes", false;
  // A body of 100 bytes makes a file of 20 + 100 + 4 = 124; fewer bytes are reported as truncated,
  // more as corrupt.
  const std::uint64_t whole = kHeaderBytes + bodyLength + kTrailerBytes;
  if (bytes.size() < whole) {
    fault = "truncated: " + std::to_string(bytes.size()) + " of " + std::to_string(whole) + " bytes";
    return false;
  }
  if (bytes.size() > whole) {
    fault = "corrupt: " + std::to_string(bytes.size() - whole) + " bytes after its end";
    return false;
  }
  Reader trailer(bytes.substr(static_cast<std::size_t>(whole - kTrailerBytes)), 0);
  std::uint64_t crc = 0;
  trailer.Fixed(crc, 4, "checksum");
  if (crc != Crc32(bytes.substr(0, static_cast<std::size_t>(whole - kTrailerBytes)))) {
    fault = "corrupt: its checksum does not match its contents";
    return false;
  }
  // The base makes faults count from the start of the file: the first byte of the body is byte 20.
  Reader body(bytes.substr(kHeaderBytes, static_cast<std::size_t>(bodyLength)), kHeaderBytes);
  if (!ReadBody(body, out)) {
    fault = body.fault();
    // ReadBody fills the output as it goes, so whatever it read before the fault is dropped here.
    out = {};
    return false;
  }
  return true;
}

bool InputRecording::Write(const std::string& path, std::string& error) const {
  // The bytes go to a neighbouring file that is renamed into place once complete, so a failed
  // write leaves an earlier recording at the path as it was.
  const std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (!file) return error = std::strerror(errno), false;
    const std::string bytes = Encode();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; the stream is
    // tested after it for that reason.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return error = "the disk refused the write", false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return error = ec.message(), false;
  }
  return true;
}

bool InputRecording::Read(const std::string& path, InputRecording& out, std::string& fault) {
  out = {};
  std::error_code ec;
  // A missing path is not a folder, so it passes this test and file_size reports it.
  if (std::filesystem::is_directory(path, ec)) return fault = "it is a folder", false;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fault = ec.message(), false;
  // Tested before the buffer below is allocated, so an oversized file costs no memory.
  if (size > kHeaderBytes + kMaxFileBytes + kTrailerBytes)
    return fault = "too large for a recording (" + std::to_string(size) + " bytes)", false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return fault = std::strerror(errno), false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(file.gcount()));  // a file cut while being read is truncated
  return Decode(bytes, out, fault);
}

}  // namespace engine
