#pragma once
/// \file InputRecording.h
/// A recorded run: what it started from and every input event it received,
/// each with the tick it was handled in, so that a replay can feed the same
/// events to the same build and get the same run. It holds
///  - `meta`: named texts that say how the run was started (the program's
///    version, its seed, its clock; the application chooses them),
///  - `values` and `files`: the key-value store and its save files as the run
///    found them,
///  - `events`: the input, in the order it was fed, ticks never decreasing,
///  - `checks`: digests of the run's state at some ticks, to tell a replay
///    that has gone its own way,
///  - `endTick`: the ticks the run lasted.
///
/// The file (docs/recording.md) is binary and little-endian: the mark
/// "SALVOREC", the format version, the length of the body, the body, and a
/// CRC-32 of everything before it. Reading is bounded: a file over
/// kMaxFileBytes is refused before it is read, every count and length is
/// checked against the bytes that are really left and against its own limit,
/// so a hostile file cannot make the reader allocate more than a small
/// multiple of the file's size. A fault is one line that names it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecording {
 public:
  static constexpr std::uint32_t kFormatVersion = 1;
  static constexpr std::uint64_t kMaxFileBytes = 128ull << 20;
  /// A day of play at more than one event per tick.
  static constexpr std::size_t kMaxEvents = 8'000'000;
  static constexpr std::size_t kMaxChecks = 1'000'000;
  static constexpr std::size_t kMaxMeta = 256;
  static constexpr std::size_t kMaxValues = 200'000;
  static constexpr std::size_t kMaxFiles = 4'096;
  static constexpr std::size_t kMaxKeyBytes = 4'096;
  static constexpr std::size_t kMaxTextBytes = 16u << 20;
  /// Touch positions and stick values beyond this are malformed.
  static constexpr double kMaxCoordinate = 1e6;
  static constexpr int kMaxScreenSide = 16'384;

  /// One event as recorded. Touches keep their position in canvas units
  /// (doubles, so that pixels converted there and back are the same float);
  /// ScreenSize keeps the width and height in x and y; PadSticks the left
  /// stick in x, y and the right one in u, v.
  struct Event {
    Event() = default;
    Event(std::uint32_t tick_, InputEvent::Kind kind_, std::int32_t code_ = 0, double x_ = 0, double y_ = 0,
          double u_ = 0, double v_ = 0)
        : tick(tick_), kind(kind_), code(code_), x(x_), y(y_), u(u_), v(v_) {}

    std::uint32_t tick = 0;
    InputEvent::Kind kind = InputEvent::Kind::TouchDown;
    std::int32_t code = 0;
    double x = 0, y = 0, u = 0, v = 0;
    bool operator==(const Event&) const = default;
  };
  /// A digest of the run's state once tick `tick` had run.
  struct Check {
    std::uint32_t tick = 0;
    std::uint64_t digest = 0;
    bool operator==(const Check&) const = default;
  };
  /// One stored value.
  struct Value {
    enum class Type : std::uint8_t { Int, Float, Text };
    std::string key;
    Type type = Type::Int;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string textValue;
    bool operator==(const Value&) const = default;
  };

  std::vector<std::pair<std::string, std::string>> meta;
  std::vector<Value> values;
  std::vector<std::pair<std::string, std::string>> files;  ///< identifier, body
  std::vector<Event> events;
  std::vector<Check> checks;
  std::uint32_t endTick = 0;

  /// The text of meta entry `key`, or "" when there is none.
  std::string Meta(std::string_view key) const;
  void SetMeta(std::string key, std::string value);

  /// The bytes of the file.
  std::string Encode() const;
  /// A file around the body `body`: the header (of `version`) and the
  /// checksum, as Encode writes them; for tools and tests that make bodies.
  static std::string Seal(std::string_view body, std::uint32_t version = kFormatVersion);
  /// Reads `bytes`; false with one line in `fault` (truncated, corrupt,
  /// another format version, malformed at a byte) when they are no sound
  /// recording. `out` is left empty then.
  static bool Decode(std::string_view bytes, InputRecording& out, std::string& fault);

  /// Writes the file whole or not at all (a temporary file renamed over it).
  bool Write(const std::string& path, std::string& error) const;
  /// Reads and decodes the file at `path`; false with one line in `fault`.
  static bool Read(const std::string& path, InputRecording& out, std::string& fault);

  bool operator==(const InputRecording&) const = default;
};

}  // namespace engine
