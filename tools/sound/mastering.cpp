#include "mastering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

#include "filters.h"

namespace lf::sound {
namespace {

constexpr double kOffsetCutHz = 18;
// Loudness weighting, close to how loud we hear things: the deep bass counts less, the presence range a
// little more (a +4 dB shelf).
constexpr double kWeightingCutHz = 60;
constexpr double kPresenceHz = 1500;
constexpr double kPresenceLift = 0.58;
constexpr double kTrimBelowPeakDb = -66;
constexpr double kTrimFadeSeconds = 0.004;
constexpr double kShortTermSeconds = 0.1;
constexpr double kShortTermHopSeconds = 0.01;
constexpr double kBlockSeconds = 0.4;
constexpr double kBlockHopSeconds = 0.1;
constexpr double kAbsoluteGateDb = -70;
constexpr double kRelativeGateDb = -10;
constexpr double kSilentDb = -120;
constexpr double kLookaheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.06;

constexpr int kOversampling = 4;
constexpr int kInterpolationTaps = 16;  // eight on each side of the gap

double DbToGain(double db) { return std::pow(10.0, db / 20); }
double PowerToDb(double power) { return power > 0 ? 10 * std::log10(power) : kSilentDb; }

// Frame `i` of a channel: wrapped round for a loop, silent outside a one-shot.
double At(const std::vector<float>& samples, long i, bool loops) {
  const long n = static_cast<long>(samples.size());
  if (loops) return samples[static_cast<std::size_t>(((i % n) + n) % n)];
  return i < 0 || i >= n ? 0.0 : samples[static_cast<std::size_t>(i)];
}

// Runs a stateful per-sample stage over a loop twice, keeping the second pass, so that the stage has
// settled into the loop's own history when it reaches the first frame.
template <typename Stage>
void RunCircular(std::vector<float>& samples, bool loops, Stage stage) {
  if (loops) {
    for (const float sample : samples) stage(sample);
  }
  for (float& sample : samples) sample = static_cast<float>(stage(sample));
}

// Windowed-sinc weights for the points between two frames, at a quarter, a half and three quarters.
using Weights = std::array<std::array<double, kInterpolationTaps>, kOversampling - 1>;
const Weights& InterpolationWeights() {
  static const Weights weights = [] {
    Weights w{};
    for (int f = 1; f < kOversampling; ++f) {
      const double fraction = static_cast<double>(f) / kOversampling;
      for (int k = 0; k < kInterpolationTaps; ++k) {
        const double x = fraction - (k - kInterpolationTaps / 2 + 1);
        const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kInterpolationTaps / 2));
        w[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(k)] = sinc * window;
      }
    }
    return w;
  }();
  return weights;
}

// A channel with `before` frames ahead of it and `after` behind: the loop's other end, or silence.
std::vector<double> Padded(const std::vector<float>& samples, std::size_t before, std::size_t after,
                           bool loops) {
  std::vector<double> padded;
  padded.reserve(samples.size() + before + after);
  const long n = static_cast<long>(samples.size());
  for (long i = -static_cast<long>(before); i < n + static_cast<long>(after); ++i)
    padded.push_back(At(samples, i, loops));
  return padded;
}

// The true peak around each frame, the largest over all channels.
std::vector<double> FramePeaks(const AudioBuffer& audio) {
  constexpr std::size_t kBefore = kInterpolationTaps / 2 - 1;
  constexpr std::size_t kAfter = kInterpolationTaps / 2;
  std::vector<double> peaks(audio.Frames(), 0.0);
  const Weights& weights = InterpolationWeights();
  for (const auto& samples : audio.channels) {
    const std::vector<double> padded = Padded(samples, kBefore, kAfter, audio.loops);
    for (std::size_t n = 0; n < samples.size(); ++n) {
      const double* taps = padded.data() + n;  // taps[kBefore] is frame n
      double peak = std::abs(taps[kBefore]);
      for (const auto& row : weights) {
        double value = 0;
        for (std::size_t k = 0; k < row.size(); ++k) value += row[k] * taps[k];
        peak = std::max(peak, std::abs(value));
      }
      peaks[n] = std::max(peaks[n], peak);
    }
  }
  return peaks;
}

// Mean square of each frame after the weighting filter, averaged over the channels.
std::vector<double> WeightedPower(const AudioBuffer& audio) {
  std::vector<double> power(audio.Frames(), 0.0);
  for (const auto& samples : audio.channels) {
    OnePole first(kWeightingCutHz), second(kWeightingCutHz), presence(kPresenceHz);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double lowCut = second.HighPass(first.HighPass(samples[i]));
      const double weighted = lowCut + kPresenceLift * presence.HighPass(lowCut);
      power[i] += weighted * weighted / static_cast<double>(audio.channels.size());
    }
  }
  return power;
}

// The mean power of each window of `windowFrames`, stepping by `hopFrames`.
std::vector<double> WindowPowers(const std::vector<double>& power, std::size_t windowFrames,
                                 std::size_t hopFrames) {
  std::vector<double> windows;
  for (std::size_t start = 0; start == 0 || start + windowFrames <= power.size(); start += hopFrames) {
    const std::size_t end = std::min(power.size(), start + windowFrames);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += power[i];
    windows.push_back(sum / static_cast<double>(windowFrames));
    if (end == power.size()) break;
  }
  return windows;
}

}  // namespace

void FoldTail(AudioBuffer& audio, std::size_t loopFrames) {
  for (auto& samples : audio.channels) {
    for (std::size_t i = loopFrames; i < samples.size(); ++i) samples[i % loopFrames] += samples[i];
    samples.resize(loopFrames);
  }
  audio.loops = true;
}

void RemoveOffset(AudioBuffer& audio) {
  for (auto& samples : audio.channels) {
    OnePole filter(kOffsetCutHz);
    RunCircular(samples, audio.loops, [&](double in) { return filter.HighPass(in); });
  }
}

void TrimSilence(AudioBuffer& audio) {
  double peak = 0;
  for (const auto& samples : audio.channels) {
    for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  }
  const double floor = peak * DbToGain(kTrimBelowPeakDb);
  std::size_t last = 0;
  for (const auto& samples : audio.channels) {
    for (std::size_t i = samples.size(); i-- > last;) {
      if (std::abs(samples[i]) > floor) {
        last = i;
        break;
      }
    }
  }
  const std::size_t frames = last + 1;
  const std::size_t fade = std::min(frames, SecondsToFrames(kTrimFadeSeconds));
  for (auto& samples : audio.channels) {
    samples.resize(frames);
    for (std::size_t i = 0; i < fade; ++i) {
      samples[frames - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
    }
  }
}

double ShortTermLoudnessDb(const AudioBuffer& audio) {
  const auto windows = WindowPowers(WeightedPower(audio), SecondsToFrames(kShortTermSeconds),
                                    SecondsToFrames(kShortTermHopSeconds));
  return PowerToDb(*std::max_element(windows.begin(), windows.end()));
}

double IntegratedLoudnessDb(const AudioBuffer& audio) {
  const auto blocks =
      WindowPowers(WeightedPower(audio), SecondsToFrames(kBlockSeconds), SecondsToFrames(kBlockHopSeconds));
  const auto gatedMean = [&](double gateDb) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (PowerToDb(block) > gateDb) {
        sum += block;
        ++count;
      }
    }
    return count > 0 ? sum / count : 0.0;
  };
  const double ungated = gatedMean(kAbsoluteGateDb);
  return PowerToDb(gatedMean(std::max(kAbsoluteGateDb, PowerToDb(ungated) + kRelativeGateDb)));
}

double TruePeakDb(const AudioBuffer& audio) {
  const auto peaks = FramePeaks(audio);
  const double peak = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
  return peak > 0 ? 20 * std::log10(peak) : kSilentDb;
}

void ApplyGainDb(AudioBuffer& audio, double gainDb) {
  const auto gain = static_cast<float>(DbToGain(gainDb));
  for (auto& samples : audio.channels) {
    for (float& sample : samples) sample *= gain;
  }
}

void LimitTruePeak(AudioBuffer& audio, double ceilingDb) {
  const std::size_t frames = audio.Frames();
  if (frames == 0) return;
  const double ceiling = DbToGain(ceilingDb);
  const auto peaks = FramePeaks(audio);
  const std::size_t lookahead = SecondsToFrames(kLookaheadSeconds);
  std::vector<double> wanted(frames);
  for (std::size_t i = 0; i < frames; ++i) wanted[i] = peaks[i] > ceiling ? ceiling / peaks[i] : 1.0;

  // Each frame takes the lowest gain wanted in the frames ahead of it, rises back slowly, and is then
  // averaged over the look-ahead: every step keeps the gain at a peak at or below what that peak needs.
  std::vector<double> ahead = wanted;
  for (std::size_t k = 0; k < lookahead; ++k) ahead.push_back(audio.loops ? wanted[k % frames] : 1.0);
  std::vector<double> held(frames);
  std::deque<std::size_t> lowest;  // indices into `ahead` whose values rise from front to back
  for (std::size_t i = 0; i < ahead.size(); ++i) {
    while (!lowest.empty() && ahead[lowest.back()] >= ahead[i]) lowest.pop_back();
    lowest.push_back(i);
    if (i + 1 < lookahead) continue;
    const std::size_t first = i + 1 - lookahead;
    while (lowest.front() < first) lowest.pop_front();
    if (first < frames) held[first] = ahead[lowest.front()];
  }
  const double rise = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
  std::vector<double> released(frames);
  double level = 1;
  for (int pass = audio.loops ? 2 : 1; pass > 0; --pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      level = held[i] < level ? held[i] : level + (held[i] - level) * rise;
      released[i] = level;
    }
  }
  // Before the first frame of a one-shot, its own first gain stands in: it is no higher than any needed.
  std::vector<double> behind(lookahead - 1, audio.loops ? 0.0 : released.front());
  if (audio.loops) {
    for (std::size_t k = 0; k + 1 < lookahead; ++k)
      behind[k] = released[(frames * lookahead + k + 1 - lookahead) % frames];
  }
  behind.insert(behind.end(), released.begin(), released.end());
  std::vector<float> gain(frames);
  double sum = 0;
  for (std::size_t i = 0; i < behind.size(); ++i) {
    sum += behind[i];
    if (i >= lookahead) sum -= behind[i - lookahead];
    if (i + 1 >= lookahead)
      gain[i + 1 - lookahead] = static_cast<float>(sum / static_cast<double>(lookahead));
  }
  for (auto& samples : audio.channels) {
    for (std::size_t i = 0; i < frames; ++i) samples[i] *= gain[i];
  }

  // Changing gain moves the points between samples a little; a last trim makes the ceiling certain.
  const double peakDb = TruePeakDb(audio);
  if (peakDb > ceilingDb) ApplyGainDb(audio, ceilingDb - peakDb - 0.01);
}

}  // namespace lf::sound
