// The recording file: everything written is read back as it was; a file cut
// short, changed, of another version or crafted to claim more than it holds
// is refused with one line naming the fault, without reading or allocating
// beyond what is there.
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/store/TempDir.h"

namespace {

using engine::InputRecording;
using K = engine::InputEvent::Kind;

// Covers each value type and event kind the tests use, with awkward contents: a negative number,
// text beyond ASCII, an empty file. Ticks do not decrease, and several events share one tick, so
// their order within a tick must survive too.
InputRecording Sample() {
  InputRecording r;
  r.SetMeta("program", "salvo");
  r.SetMeta("seed", "42");
  // A value has one slot each for a whole number, a fraction and text; its type says which slot
  // counts, and the others stay at zero or empty.
  r.values = {{"TotalCoin", InputRecording::Value::Type::Int, -7, 0, ""},
              {"Volume", InputRecording::Value::Type::Float, 0, 0.25f, ""},
              {"SaveTime", InputRecording::Value::Type::Text, 0, 0, "-8584\xe4\xb8\xad"}};
  r.files = {{"DailyMission.txt", "{\"days\":[1,2]}"}, {"empty.txt", ""}};
  r.events = {{0, K::ScreenSize, 0, 1280, 720},
              {0, K::TouchDown, 100, 310.5, 1079.999999},
              {3, K::TouchMove, 100, 311.25, 1000.125},
              {3, K::TouchUp, 0, 0, 0},
              {70, K::KeyDown, static_cast<int>(engine::Key::Space)},
              {71, K::KeyUp, static_cast<int>(engine::Key::Num3)},
              {90, K::PadDown, static_cast<int>(engine::PadButton::DpadRight)},
              {90, K::PadUp, static_cast<int>(engine::PadButton::South)},
              {91, K::PadSticks, 0, -1, 0.5, 0.25, 1},
              {91, K::PadConnected, 1},
              {200, K::Back},
              {300000, K::Pause},
              {300001, K::Resume}};
  // Each check pairs a tick with a 64-bit number. The first needs the top bit, so a signed or
  // narrower encoding would spoil it. The last lies exactly on the end tick, which is still
  // allowed; a later one would be refused.
  r.checks = {{60, 0xFEDCBA9876543210ull}, {120, 1}, {300002, 0}};
  r.endTick = 300002;
  return r;
}

// Wraps a body in a header and checksum that fit it, so that Decode gets past those checks and has
// to find the fault in the body itself.
std::string Sealed(const std::string& body) { return InputRecording::Seal(body); }

TEST(InputRecordingTest, WhatIsWrittenIsReadBackAsItWas) {
  const InputRecording sample = Sample();
  InputRecording back;
  std::string fault;
  ASSERT_TRUE(InputRecording::Decode(sample.Encode(), back, fault)) << fault;
  EXPECT_EQ(back, sample);
  EXPECT_EQ(back.Meta("seed"), "42");
  // A key that was not set reads as an empty string, so Meta alone cannot tell it from a key set
  // to nothing.
  EXPECT_EQ(back.Meta("missing"), "");

  testing_support::TempDir dir;
  const std::string path = dir / "run.rec";
  std::string error;
  ASSERT_TRUE(sample.Write(path, error)) << error;
  // back still holds the first decode. Read must replace its contents; adding to them would double
  // the events and fail the comparison below.
  ASSERT_TRUE(InputRecording::Read(path, back, fault)) << fault;
  EXPECT_EQ(back, sample);
  EXPECT_FALSE(std::filesystem::exists(path + ".part")) << "written whole, then renamed";
}

TEST(InputRecordingTest, DamagedFilesAreRefusedWithTheFaultNamed) {
  const std::string good = Sample().Encode();
  std::string flipped = good;
  // Flips one bit and leaves the length alone, so the size checks pass and the checksum has to
  // catch it.
  flipped[good.size() / 2] ^= 0x10;
  std::string version2 = good;
  // Byte 8 holds the format version. The checksum is not renewed, yet the fault expected below is
  // the version, so a file from another format is not reported as damaged.
  version2[8] = 2;
  // Bytes that match the start of a recording but stop early, even none at all, count as
  // truncated; text that begins differently is no recording. Past the header, the fault gives the
  // size found and the size expected.
  struct Case {
    std::string bytes;
    std::string fault;
  } cases[] = {
      {"", "truncated in its header"},
      {"SALVO", "truncated in its header"},
      {good.substr(0, 15), "truncated in its header"},
      {good.substr(0, good.size() / 2), "truncated: "},
      {good.substr(0, good.size() - 1), "truncated: " + std::to_string(good.size() - 1) + " of " +
                                            std::to_string(good.size()) + " bytes"},
      {good + "x", "corrupt: 1 bytes after its end"},
      {flipped, "corrupt: its checksum does not match its contents"},
      {version2, "format version 2, which this build does not read (it reads 1)"},
      {"{\"not\": \"a recording\"}", "not a recording"},
  };
  for (const Case& c : cases) {
    InputRecording out;
    std::string fault;
    EXPECT_FALSE(InputRecording::Decode(c.bytes, out, fault)) << c.fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    EXPECT_EQ(fault.find('\n'), std::string::npos);
    // A refused file must leave the output empty, so a caller cannot pick up half a recording.
    EXPECT_TRUE(out.events.empty() && out.meta.empty());
  }
}

// Sound checksums around bodies that lie: counts and lengths far beyond the
// bytes there, values no run can hold. Each is refused at once by what it is.
TEST(InputRecordingTest, ABodyThatClaimsMoreThanItHoldsIsRefusedWithoutReadingOn) {
  // Each byte carries seven bits and a set top bit means that more follow: nine bytes give 9 × 7 =
  // 63 one bits.
  const std::string huge = "\xff\xff\xff\xff\xff\xff\xff\xff\x7f";  // a varint of 2^63 - 1
  // The length is passed explicitly because a string built from the literal alone would end at its
  // first zero byte and be empty.
  const std::string none = std::string("\x00\x00\x00", 3);          // no meta, values, files
  // The body holds counted lists of meta, values, files, events and checks, then the end tick. So
  // 01 05 09 00 00 after the empty lists is one event at tick 5 of kind 9, no checks and end tick
  // 0, which puts the event too late. A check's tick is stored as a step from the one before:
  // steps 1 and 0 give two checks at tick 1.
  struct Case {
    std::string body;
    const char* fault;
  } cases[] = {
      {huge, "meta count 9223372036854775807 over its limit"},
      {std::string("\x01", 1) + huge, "key of 9223372036854775807 bytes, over its limit"},
      {std::string("\x00\x00\x02", 3), "save file count 2 beyond the bytes left"},
      {none + huge, "event count 9223372036854775807 over its limit"},
      {none + "\x05\x00", "event count 5 beyond the bytes left"},
      {none + std::string("\x01\x00\x0d", 3), "unknown event kind 13"},
      {none + std::string("\x01\x00\x03\x40", 4), "unknown key"},
      {none + std::string("\x01\x00\x0c\x00\x05", 5), "screen size out of range"},
      {none + std::string("\x01\x05\x09\x00\x00", 5), "an event or check after the end tick"},
      {none + std::string("\x00\x02\x01", 3) + std::string(8, '\0') + std::string("\x00", 1) + std::string(8, '\0'),
       "two checks of one tick"},
      {none + std::string("\x00\x00\x00\x00", 4), "1 bytes after the end of the body"},
      {std::string(1, '\0'), "cut off"},
  };
  for (const Case& c : cases) {
    InputRecording out;
    std::string fault;
    EXPECT_FALSE(InputRecording::Decode(Sealed(c.body), out, fault)) << c.fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix that sets body faults apart from truncation and corruption.
    EXPECT_EQ(fault.rfind("malformed: ", 0), 0u) << fault;
  }
  // A header that claims a body past the largest recording is corrupt, whatever follows.
  std::string claim = Sealed("");
  // Byte 16 belongs to the body length in the header. The real body is empty, but the fault must
  // be the impossible claim and not a truncated file, which would suggest that the rest could
  // exist.
  claim[16] = 0x7f;
  InputRecording out;
  std::string fault;
  EXPECT_FALSE(InputRecording::Decode(claim, out, fault));
  EXPECT_NE(fault.find("corrupt: its header claims a body of"), std::string::npos) << fault;
}

TEST(InputRecordingTest, AFileThatIsNoRecordingIsRefusedByName) {
  testing_support::TempDir dir;
  InputRecording out;
  std::string fault;
  EXPECT_FALSE(InputRecording::Read(dir / "missing.rec", out, fault));
  EXPECT_FALSE(fault.empty());
  EXPECT_FALSE(InputRecording::Read(dir.path(), out, fault));
  // The exact text also shows that the fault left over from the missing file was replaced, not
  // added to.
  EXPECT_EQ(fault, "it is a folder");
}

}  // namespace
