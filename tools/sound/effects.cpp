/*
 * Runs echo and reverb over a buffer in place, sample by sample, and estimates how long each rings
 * on. ApplyEffect gives each channel fresh delay lines, longer in the second channel than in the
 * first. No frames are added, so a tail is heard only in room the buffer already has;
 * EffectTailSeconds tells how much that takes.
 */
#include "effects.h"

#include <array>
#include <cmath>

#include "filters.h"

namespace lf::sound {
namespace {

constexpr double kSilenceRatio = 0.001;  // -60 dB: where a tail is considered gone
constexpr double kLongestTailSeconds = 6;
constexpr double kRightEchoStretch = 1.07;

// Room model: parallel damped combs into series all-passes. Lengths in frames at 44.1 kHz; the right
// channel's are longer by a few frames, so the channels decorrelate.
constexpr std::array<int, 8> kCombFrames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassFrames{556, 441, 341, 225};
constexpr int kStereoSpreadFrames = 23;
// 1378 is the mean of the eight comb lengths above, about 31 ms.
constexpr double kMeanCombSeconds = 1378.0 / kSampleRate;
constexpr double kReverbInputGain = 0.05;
constexpr double kAllPassFeedback = 0.5;

// Sizes 0 to 1 give 0.7 to 0.98, below 1 so that the combs die away.
double CombFeedback(double size) { return 0.7 + 0.28 * size; }

class Comb {
 public:
  explicit Comb(int frames) : line_(static_cast<std::size_t>(frames)) {}

  double Process(double in, double feedback, double damp) {
    const double out = line_[position_];
    // The low-pass sits inside the feedback path, so with damping each trip round the line loses
    // more treble.
    filtered_ = out * (1 - damp) + filtered_ * damp;
    line_[position_] = static_cast<float>(in + filtered_ * feedback);
    position_ = (position_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<float> line_;
  std::size_t position_ = 0;
  double filtered_ = 0;
};

class AllPass {
 public:
  explicit AllPass(int frames) : line_(static_cast<std::size_t>(frames)) {}

  // An input of 1 comes out as -1 at once, then as 1 after one line length and 0.5 after two,
  // halving from there.
  double Process(double in) {
    const double delayed = line_[position_];
    line_[position_] = static_cast<float>(in + delayed * kAllPassFeedback);
    position_ = (position_ + 1) % line_.size();
    return delayed - in;
  }

 private:
  std::vector<float> line_;
  std::size_t position_ = 0;
};

void Reverb(const Effect& effect, std::vector<float>& samples, int spread) {
  std::vector<Comb> combs;
  std::vector<AllPass> allPasses;
  for (const int frames : kCombFrames) combs.emplace_back(frames + spread);
  for (const int frames : kAllPassFrames) allPasses.emplace_back(frames + spread);
  const double feedback = CombFeedback(effect.size);
  const double damp = effect.damp * 0.5;
  for (float& sample : samples) {
    const double in = sample * kReverbInputGain;
    double wet = 0;
    for (Comb& comb : combs) wet += comb.Process(in, feedback, damp);
    for (AllPass& allPass : allPasses) wet = allPass.Process(wet);
    sample = static_cast<float>(sample * (1 - effect.mix) + wet * effect.mix);
  }
}

void Echo(const Effect& effect, std::vector<float>& samples, double stretch) {
  // At least one frame, as the position wraps by the line's size.
  std::vector<float> line(std::max<std::size_t>(1, SecondsToFrames(effect.timeSeconds * stretch)));
  OnePole darken(1000 + 15000 * (1 - effect.damp));
  std::size_t position = 0;
  for (float& sample : samples) {
    const double delayed = line[position];
    // Only what goes back into the line is darkened: the first repeat is plain, later ones duller
    // and scaled by the feedback.
    line[position] = static_cast<float>(sample + darken.LowPass(delayed) * effect.feedback);
    position = (position + 1) % line.size();
    sample = static_cast<float>(sample + delayed * effect.mix);
  }
}

}  // namespace

void ApplyEffect(const Effect& effect, AudioBuffer& audio) {
  for (std::size_t c = 0; c < audio.channels.size(); ++c) {
    if (effect.type == EffectType::Reverb) {
      Reverb(effect, audio.channels[c], static_cast<int>(c) * kStereoSpreadFrames);
    } else {
      Echo(effect, audio.channels[c], c == 0 ? 1 : kRightEchoStretch);
    }
  }
}

double EffectTailSeconds(const Effect& effect) {
  const double silence = std::log(kSilenceRatio);
  double tail = 0;
  if (effect.type == EffectType::Reverb) {
    // Counts trips round a comb down to -60 dB: size 0.5 gives feedback 0.84, about 40 trips of 31
    // ms, or 1.24 s. Size 1 would take over 10 s and meets the cap.
    tail = kMeanCombSeconds * silence / std::log(CombFeedback(effect.size));
  } else {
    const double repeats = effect.feedback > 0 ? silence / std::log(effect.feedback) : 1;
    // The added one is the wait before the first repeat: 0.25 s at feedback 0.5 gives 0.25 * 1.07
    // * 10.97, about 2.9 s.
    tail = effect.timeSeconds * kRightEchoStretch * (repeats + 1);
  }
  return std::min(tail, kLongestTailSeconds);
}

}  // namespace lf::sound
