// Fuzz target for the recording reader: whatever a file holds, it is read as
// a recording or refused with one line, never a crash, never an allocation
// beyond a small multiple of its size; what is read writes out as a file
// that reads back the same. The bytes go in twice: as a file, and as the body
// of a file with a sound header and checksum, so that mutations reach the
// body's reader past the checksum.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputRecording.h"

namespace {

void ReadOne(std::string_view bytes) {
  engine::InputRecording recording;
  std::string fault;
  if (!engine::InputRecording::Decode(bytes, recording, fault)) {
    if (fault.empty() || fault.find('\n') != std::string::npos) std::abort();
    return;
  }
  const std::string written = recording.Encode();
  engine::InputRecording again;
  if (!engine::InputRecording::Decode(written, again, fault) || again.Encode() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadOne(bytes);
  ReadOne(engine::InputRecording::Seal(bytes));
  return 0;
}
