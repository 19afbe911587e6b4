#pragma once

#include <cstdint>

namespace lf {

// A seeded random source (xoshiro256**). Game code takes chance only from here, so a seeded run repeats.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // A float in [0, 1], both ends included.
  float Value();
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

  // The runtime's shared source, seeded by the game at start.
  static Random& Shared();

 private:
  std::uint64_t s_[4];
};

}  // namespace lf
