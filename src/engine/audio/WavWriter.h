#pragma once
/// \file WavWriter.h
/// Writes a 16-bit PCM WAV file a block at a time, as a run produces its
/// sound: Open writes the header, Append adds interleaved frames, Close fills
/// in the sizes. A write that fails is reported once and the file is left
/// for the caller to remove.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  /// Creates (or replaces) `path`. False, with `error` set, when it cannot be written.
  bool Open(const std::string& path, int sampleRate, int channels, std::string& error);
  /// Appends `frames` frames of interleaved samples (channels per frame as opened).
  bool Append(const std::int16_t* samples, std::size_t frames);
  /// Writes the sizes into the header and closes. False, with `error` set,
  /// when any write failed or the file grew past what a WAV can hold.
  bool Close(std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  std::uint64_t framesWritten() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int channels_ = 0;
  std::uint64_t frames_ = 0;
  bool failed_ = false;
};

}  // namespace engine
