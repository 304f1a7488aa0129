#pragma once
/// \file Random.h
/// The seeded source of uniform random numbers. The generator is our own
/// (xoshiro128**) so that a seed gives the same sequence on every platform and
/// standard library.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  /// A float in [0, 1].
  float Value();
  /// True with probability `p` (0..1).
  bool Chance(float p) { return Value() < p; }
  std::uint32_t NextU32();

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
