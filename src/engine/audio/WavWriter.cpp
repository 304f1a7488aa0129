/*
 * Streams 16-bit samples to disk behind a header whose two size fields start as zero, because the
 * total is unknown until the end. Open must succeed before Append accepts anything, and Close
 * seeks back to patch the sizes from the running frame count. A failed write sets a flag that
 * refuses further appends and makes Close return false. Numbers go out byte by byte, low byte
 * first, so the file is the same whatever the host's byte order.
 */
#include "engine/audio/WavWriter.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Must equal the length of what Header builds, since Close finds the last size field at this minus
// 4, byte 40.
constexpr long kHeaderBytes = 44;

void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// The RIFF header of a PCM file holding `dataBytes` bytes of samples.
std::vector<unsigned char> Header(int sampleRate, int channels, std::uint32_t dataBytes) {
  std::vector<unsigned char> h;
  auto tag = [&h](const char* t) { h.insert(h.end(), t, t + 4); };
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  tag("RIFF");
  // The size excludes the tag and the size field itself: 44 - 8 = 36 bytes of header, plus the
  // samples.
  Put32(h, 36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  Put32(h, 16);  // the size of a PCM format block
  Put16(h, 1);   // PCM
  Put16(h, static_cast<std::uint32_t>(channels));
  Put32(h, static_cast<std::uint32_t>(sampleRate));
  Put32(h, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  Put16(h, blockAlign);
  Put16(h, 16);  // bits per sample
  tag("data");
  Put32(h, dataBytes);
  return h;
}

}  // namespace

WavWriter::~WavWriter() {
  std::string ignored;
  if (file_) Close(ignored);
}

bool WavWriter::Open(const std::string& path, int sampleRate, int channels, std::string& error) {
  if (file_) Close(error);
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  path_ = path;
  channels_ = channels;
  frames_ = 0;
  failed_ = false;
  // The sizes are written as 0 now; Close rewrites just those two fields.
  std::vector<unsigned char> h = Header(sampleRate, channels, 0);
  if (std::fwrite(h.data(), 1, h.size(), file_) != h.size()) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  return true;
}

bool WavWriter::Append(const std::int16_t* samples, std::size_t frames) {
  if (!file_ || failed_) return false;
  const std::size_t count = frames * static_cast<std::size_t>(channels_);
  std::vector<unsigned char> bytes(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // Converting to unsigned first gives the two's complement bits: -2 becomes 0xfffe and is
    // stored as fe, ff.
    const auto v = static_cast<std::uint16_t>(samples[i]);
    bytes[2 * i] = static_cast<unsigned char>(v & 0xff);
    bytes[2 * i + 1] = static_cast<unsigned char>(v >> 8);
  }
  failed_ = std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size();
  if (!failed_) frames_ += frames;
  return !failed_;
}

bool WavWriter::Close(std::string& error) {
  if (!file_) return true;
  // Computed in 64 bits so that the length test sees the true size; the header fields hold only
  // 32.
  const std::uint64_t dataBytes = frames_ * static_cast<std::uint64_t>(channels_) * 2;
  const bool tooLong = dataBytes + 36 > 0xffffffffu;
  bool ok = !failed_ && !tooLong;
  if (ok) {
    std::vector<unsigned char> sizes;
    Put32(sizes, static_cast<std::uint32_t>(36 + dataBytes));
    std::vector<unsigned char> data;
    Put32(data, static_cast<std::uint32_t>(dataBytes));
    ok = std::fseek(file_, 4, SEEK_SET) == 0 && std::fwrite(sizes.data(), 1, 4, file_) == 4 &&
         std::fseek(file_, kHeaderBytes - 4, SEEK_SET) == 0 && std::fwrite(data.data(), 1, 4, file_) == 4;
  }
  // fclose stands first so that it runs even after a failure; it flushes the buffer, so it can
  // itself be what fails.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) error = tooLong ? path_ + " is too long for a WAV file" : "cannot write " + path_;
  return ok;
}

}  // namespace engine
