#pragma once

#include <cstddef>
#include <vector>

namespace lf::sound {

// Every sound is synthesised and stored at this rate.
constexpr int kSampleRate = 44100;

// Synthesised sound: one vector of samples per channel, full scale at ±1. `loops` marks music whose last
// frame is followed by its first.
struct AudioBuffer {
  std::vector<std::vector<float>> channels;
  bool loops = false;

  [[nodiscard]] std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline std::size_t SecondsToFrames(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace lf::sound
