#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lf::sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// How loud a sound is meant to be. Each kind has its own loudness target, so that a tap is softer than a
// hit and a hit softer than a big skill, and music sits below the effects.
enum class Kind { Ui, Tick, Hit, Reward, Skill, Big, Music };

// A value that glides exponentially from `from` to `to` (Hz for pitches and cut-offs); written `A>B`.
struct Ramp {
  double from = 0;
  double to = 0;
  [[nodiscard]] bool Glides() const { return from != to; }
};

// One note in time: its start and length in seconds, its pitches in Hz (empty for a hit at the tone's own
// pitch) and its level in dB.
struct NoteEvent {
  double start = 0;
  double length = 0;
  std::vector<double> pitches;
  double gainDb = 0;
};

// How one sound is made: oscillator, pitch, envelope, filters and colour. Times are seconds, pitches Hz,
// levels dB. Effect voices and music instruments both carry one.
struct Tone {
  Wave wave = Wave::Sine;
  Ramp freq{440, 440};
  double bendSemitones = 0;  // glide of a played note away from its pitch
  double rampSeconds = 0;    // how long `freq`, `bend`, `cutoff` and `fm` glide; 0 is the whole gate
  double width = 0.5;        // duty cycle of the square
  double attack = 0.002;
  double decay = 0.2;  // time to fall 40 dB towards the sustain level
  double sustain = 0;  // 0..1
  double release = 0.03;
  double detuneCents = 0;
  int unison = 1;
  double vibratoCents = 0;
  double vibratoHz = 5;
  double fmRatio = 0;
  Ramp fmIndex{0, 0};
  FilterKind filter = FilterKind::None;
  Ramp cutoff{2000, 2000};
  double resonance = 0.7;  // the filter's Q
  double lowCutHz = 0;     // one-pole high-pass; 0 is off
  double highCutHz = 0;    // one-pole low-pass; 0 is off
  double drive = 0;        // tanh saturation; 0 is clean
  double gainDb = 0;
  double pan = 0;  // -1 left .. 1 right, music only
};

// A layer of an effect: a tone played once at `at` for `hold` seconds, or a short run of notes.
struct Voice {
  Tone tone;
  double at = 0;
  std::optional<double> hold;  // gate length; by default the attack and decay of a percussive tone
  std::vector<NoteEvent> notes;
};

enum class EffectType { Echo, Reverb };

// A stage applied to the whole mix, in the order written.
struct Effect {
  EffectType type = EffectType::Echo;
  double timeSeconds = 0.25;  // echo spacing
  double feedback = 0.35;
  double mix = 0.25;  // 0 dry .. 1 wet
  double size = 0.5;  // reverb room, 0..1
  double damp = 0.4;  // reverb and echo darkening, 0..1
};

struct Instrument {
  std::string name;
  Tone tone;
};

// A row of steps played by one instrument; its events are in steps from the pattern's start.
struct Pattern {
  std::string name;
  int instrument = 0;
  double stepBeats = 0.5;
  int steps = 0;
  std::vector<NoteEvent> events;  // start and length in steps
  double humanize = 0;            // 0..1: random timing and level spread
};

// Patterns that play together; the section lasts as long as its longest pattern, shorter ones repeat.
struct Section {
  std::string name;
  std::vector<int> patterns;
};

struct Song {
  double tempo = 90;  // beats per minute
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<Section> sections;
  std::vector<int> order;
};

// A parsed sound recipe: either an effect (voices, mono) or a looping piece of music (a song, stereo),
// followed by mix effects.
struct Recipe {
  std::string file;
  Kind kind = Kind::Ui;
  int kindLine = 1;  // where the kind was given, for errors found while rendering
  std::uint32_t seed = 1;
  double lengthSeconds = 0;  // 0: as long as the voices last
  std::vector<Voice> voices;
  std::optional<Song> song;
  std::vector<Effect> effects;
};

}  // namespace lf::sound
