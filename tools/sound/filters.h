#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "audio_buffer.h"

namespace lf::sound {

// A 6 dB per octave low-pass whose complement is the matching high-pass. Cut-off in Hz; runs per sample.
class OnePole {
 public:
  explicit OnePole(double cutoffHz = 1000) { SetCutoff(cutoffHz); }

  void SetCutoff(double cutoffHz) {
    coefficient_ = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate);
  }
  double LowPass(double in) { return state_ += coefficient_ * (in - state_); }
  double HighPass(double in) { return in - LowPass(in); }

 private:
  double coefficient_ = 0;
  double state_ = 0;
};

// A resonant 12 dB per octave filter with low, band and high outputs, stable while its cut-off moves.
// Cut-off in Hz, resonance as Q; runs per sample.
class StateVariableFilter {
 public:
  struct Outputs {
    double low;
    double band;
    double high;
  };

  void Set(double cutoffHz, double q) {
    constexpr double kHighestFraction = 0.45;  // of the sample rate; above it the warp turns unstable
    const double hz = std::clamp(cutoffHz, 10.0, kHighestFraction * kSampleRate);
    g_ = std::tan(std::numbers::pi * hz / kSampleRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }

  Outputs Process(double in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, in - k_ * v1 - v2};
  }

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

// A small, fast generator of repeatable noise: the same seed gives the same sounds on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }

  // Uniform in [-1, 1).
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() + 1) / 2; }

 private:
  std::uint32_t state_;
};

}  // namespace lf::sound
