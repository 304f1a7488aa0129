#pragma once
// Reading and measuring sound for tests: a 16-bit PCM WAV file read whole,
// and the levels a listener would judge a clip by.
//
// Levels are in dB relative to full scale (dBFS): the peak is the largest
// sample; the loudness of a clip is the RMS of its loudest 100 ms window
// (short effects are judged by their burst, as the ear does), and the level
// of music is the RMS over a whole loop.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

/// Mono samples in -1..1 (a stereo file's channels averaged) and the file's format.
struct Wav {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> mono;
  std::vector<std::int16_t> raw;  ///< interleaved, as stored
};

/// Reads a 16-bit PCM WAV file; false with `error` set when it is not one.
inline bool ReadWav(const std::string& path, Wav& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&b](std::size_t at) { return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8)); };
  auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  auto tag = [&b](std::size_t at, const char* t) {
    return std::equal(t, t + 4, b.begin() + static_cast<long>(at));
  };
  if (b.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data")) {
    error = path + ": not a WAV file";
    return false;
  }
  if (u16(20) != 1 || u16(34) != 16) {
    error = path + ": not 16-bit PCM";
    return false;
  }
  out.channels = static_cast<int>(u16(22));
  out.sampleRate = static_cast<int>(u32(24));
  const std::uint32_t bytes = u32(40);
  if (u32(4) != 36 + bytes || b.size() != 44 + static_cast<std::size_t>(bytes) || out.channels < 1) {
    error = path + ": the sizes in the header do not match the file";
    return false;
  }
  out.raw.resize(bytes / 2);
  for (std::size_t i = 0; i < out.raw.size(); ++i) out.raw[i] = static_cast<std::int16_t>(u16(44 + 2 * i));
  out.mono.assign(out.raw.size() / static_cast<std::size_t>(out.channels), 0.0f);
  for (std::size_t i = 0; i < out.raw.size(); ++i)
    out.mono[i / static_cast<std::size_t>(out.channels)] +=
        out.raw[i] / 32768.0f / static_cast<float>(out.channels);
  return true;
}

inline double Db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

inline double PeakDb(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return Db(peak);
}

/// RMS of `s[from, from + count)`, in dBFS.
inline double RmsDb(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  std::size_t end = std::min(s.size(), from + count);
  for (std::size_t i = from; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
  return Db(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, count))));
}

/// The RMS of the loudest 100 ms window (stepping by 10 ms), in dBFS.
inline double LoudnessDb(const std::vector<float>& s, int sampleRate) {
  const std::size_t window = static_cast<std::size_t>(sampleRate) / 10, step = window / 10;
  double loudest = -180;
  for (std::size_t from = 0; from == 0 || from + window <= s.size(); from += step)
    loudest = std::max(loudest, RmsDb(s, from, window));
  return loudest;
}

/// How alike `a` from `atA` and `b` from `atB` are over `count` samples:
/// their normalised correlation, 1 for the same shape at any level.
inline double Likeness(const std::vector<float>& a, std::size_t atA, const std::vector<float>& b,
                       std::size_t atB, std::size_t count) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < count && atA + i < a.size() && atB + i < b.size(); ++i) {
    ab += static_cast<double>(a[atA + i]) * b[atB + i];
    aa += static_cast<double>(a[atA + i]) * a[atA + i];
    bb += static_cast<double>(b[atB + i]) * b[atB + i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace testing_support
