/*
 * Turns one note of a tone into mono samples. RenderNote first settles the per-note values (pitch
 * ramps, a detuned oscillator for each pitch and unison voice, gains), then loops over the
 * samples: sum the oscillators, apply envelope and drive, filter, scale. Oscillator and filter
 * state carries over between samples, so they must be made in order from the first.
 * SoundingSeconds adds the release to the gate and so sets the buffer length.
 */
#include "note_renderer.h"

#include <cmath>
#include <numbers>

#include "audio_buffer.h"
#include "filters.h"

namespace lf::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDecayDecades = 2;    // the decay time falls 40 dB
constexpr double kReleaseDecades = 3;  // the release falls 60 dB
constexpr double kVibratoFadeInSeconds = 0.3;
constexpr double kTriangleLeak = 2 * std::numbers::pi * 4 / kSampleRate;  // a 4 Hz high-pass
constexpr double kUntimedGateSeconds = 0.2;  // a sustained tone written without a hold

// Band-limited step correction, so that saw and square edges do not alias into a hiss.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// Frequency modulation spreads sidebands about (index + 1) times the modulator's pitch each side of the
// carrier; past the highest frequency the file holds they would fold back as a metallic hiss, so bright
// notes get a smaller index.
double AliasFreeIndex(double index, double carrierHz, double ratio) {
  constexpr double kHighestHz = 0.45 * kSampleRate;
  // With 9000 Hz of room above a 1000 Hz carrier and a ratio of 2, the cap is 9000 / 2000 - 1 =
  // 3.5, so an index of 2 passes unchanged.
  return std::clamp((kHighestHz - carrierHz) / (carrierHz * ratio) - 1, 0.0, index);
}

double Wrap(double phase) { return phase - std::floor(phase); }

// One running oscillator at a phase in cycles.
class Oscillator {
 public:
  Oscillator(Wave wave, double width, double startPhase, std::uint32_t seed)
      : wave_(wave), width_(width), phase_(startPhase), noise_(seed) {}

  double Next(double hz, double phaseOffset) {
    const double step = std::min(hz / kSampleRate, 0.5);
    const double phase = Wrap(phase_ + phaseOffset);
    // The offset shifts only the phase read out now; the stored phase advances by the plain step,
    // so modulation does not build up into a pitch drift.
    phase_ = Wrap(phase_ + step);
    switch (wave_) {
      case Wave::Sine:
        return std::sin(kTwoPi * phase);
      case Wave::Triangle: {
        // The integral of a band-limited square, leaking slowly so that it stays centred.
        const double square =
            (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(Wrap(phase + 0.5), step);
        // Half a cycle lasts 0.5 / step samples, so a slope of 4 * step climbs by 2, from -1 to 1.
        // That is why the state starts at -1.
        triangle_ = triangle_ * (1 - kTriangleLeak) + 4 * step * square;
        return triangle_;
      }
      case Wave::Saw:
        return 2 * phase - 1 - PolyBlep(phase, step);
      case Wave::Square:
        // The second correction belongs to the falling edge: its shifted phase is 0 where `phase`
        // equals the width.
        return (phase < width_ ? 1.0 : -1.0) + PolyBlep(phase, step) -
               PolyBlep(Wrap(phase + 1 - width_), step);
      case Wave::Noise:
        return noise_.Next();
    }
    return 0;
  }

 private:
  Wave wave_;
  double width_;
  double phase_;
  double triangle_ = -1;
  Noise noise_;
};

// Exponential glide for pitches and cut-offs; `progress` runs 0..1.
double Glide(const Ramp& ramp, double progress) {
  // A ramp of 200>800 is at 400 halfway. `from` is a divisor, so it must not be 0.
  return ramp.from * std::pow(ramp.to / ramp.from, std::clamp(progress, 0.0, 1.0));
}

double Envelope(const Tone& tone, double gate, double t) {
  const auto held = [&](double at) {
    if (at < tone.attack) return at / tone.attack;
    return tone.sustain +
           (1 - tone.sustain) * std::pow(10.0, -kDecayDecades * (at - tone.attack) / tone.decay);
  };
  if (t < gate) return held(t);
  // The release starts from the level reached at the gate, so a note let go halfway through its
  // attack fades from 0.5 without a jump.
  return held(gate) * std::pow(10.0, -kReleaseDecades * (t - gate) / tone.release);
}

double Drive(double sample, double drive) {
  if (drive <= 0) return sample;
  const double k = 1 + drive;
  return std::tanh(k * sample) / std::tanh(k);
}

}  // namespace

double GateSeconds(const Tone& tone, std::optional<double> hold) {
  if (hold) return *hold;
  return tone.sustain == 0 ? tone.attack + tone.decay : kUntimedGateSeconds;
}

double SoundingSeconds(const Tone& tone, double gateSeconds) { return gateSeconds + tone.release; }

std::vector<float> RenderNote(const Tone& tone, const NoteEvent& note, std::uint32_t seed) {
  const double gate = note.length;
  const std::size_t frames = SecondsToFrames(SoundingSeconds(tone, gate));
  // The 1 ms floor keeps `progress` from dividing by zero when the gate is 0.
  const double rampSeconds = tone.rampSeconds > 0 ? tone.rampSeconds : std::max(gate, 1e-3);
  const double bend = std::pow(2.0, tone.bendSemitones / 12);

  std::vector<Ramp> pitches;
  if (note.pitches.empty()) pitches.push_back(tone.freq);
  for (const double hz : note.pitches) pitches.push_back({hz, hz * bend});

  Noise phases(seed ^ 0xA511E9B3u);
  std::vector<Oscillator> oscillators;
  std::vector<double> detune;  // frequency factor of each oscillator
  for (std::size_t p = 0; p < pitches.size(); ++p) {
    for (int u = 0; u < tone.unison; ++u) {
      // Spreads the voices evenly over -1..1: three voices get -1, 0 and 1. A single voice is
      // handled apart because the divisor would be 0.
      const double spread = tone.unison == 1 ? 0 : 2.0 * u / (tone.unison - 1) - 1;
      detune.push_back(std::pow(2.0, spread * tone.detuneCents / 1200));
      const double startPhase = tone.unison == 1 ? 0 : phases.Unit();
      oscillators.emplace_back(tone.wave, tone.width, startPhase,
                               seed + static_cast<std::uint32_t>(p * 31 + u));
    }
  }
  const double voiceGain = 1 / std::sqrt(static_cast<double>(oscillators.size()));
  const double level = std::pow(10.0, (tone.gainDb + note.gainDb) / 20);

  StateVariableFilter filter;
  OnePole lowCut(tone.lowCutHz), highCut(tone.highCutHz);
  double modulatorPhase = 0;
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = t / rampSeconds;
    const double vibratoDepth = tone.vibratoCents * std::min(1.0, t / kVibratoFadeInSeconds);
    const double vibrato = std::pow(2.0, vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t) / 1200);
    // The index moves in a straight line, not through Glide, because it may start at 0.
    const double fmIndex =
        tone.fmIndex.from + (tone.fmIndex.to - tone.fmIndex.from) * std::min(progress, 1.0);

    double sample = 0;
    for (std::size_t o = 0; o < oscillators.size(); ++o) {
      const double hz = Glide(pitches[o / tone.unison], progress) * vibrato * detune[o];
      double offset = 0;
      // All oscillators share one modulator, so only the first advances it; otherwise it would run
      // faster with each added voice.
      if (tone.fmRatio > 0 && o == 0) modulatorPhase = Wrap(modulatorPhase + hz * tone.fmRatio / kSampleRate);
      if (tone.fmRatio > 0)
        offset = AliasFreeIndex(fmIndex, hz, tone.fmRatio) * std::sin(kTwoPi * modulatorPhase) / kTwoPi;
      sample += oscillators[o].Next(hz, offset);
    }
    // Drive follows the envelope, so a note saturates less as it fades. `level` comes last and
    // changes loudness without changing the saturation.
    sample = Drive(sample * voiceGain * Envelope(tone, gate, t), tone.drive);

    if (tone.filter != FilterKind::None) {
      // A fixed cutoff is set once, on the first sample; only a gliding one is worked out again
      // for each sample.
      if (i == 0 || tone.cutoff.Glides()) filter.Set(Glide(tone.cutoff, progress), tone.resonance);
      const auto outputs = filter.Process(sample);
      sample = tone.filter == FilterKind::LowPass    ? outputs.low
               : tone.filter == FilterKind::HighPass ? outputs.high
                                                     : outputs.band;
    }
    if (tone.lowCutHz > 0) sample = lowCut.HighPass(sample);
    if (tone.highCutHz > 0) sample = highCut.LowPass(sample);
    out[i] = static_cast<float>(sample * level);
  }
  return out;
}

}  // namespace lf::sound
