/*
 * Renders a recipe into finished audio. A recipe with a song has its pattern notes laid on a beat
 * grid and mixed in stereo; the others mix their voices into one channel. Both paths then run the
 * effects chain, remove the offset and set the loudness for the recipe's kind, in that order.
 * Limiting and the length check come last, on the result. Random variation is seeded from the
 * recipe, so renders repeat.
 */
#include "renderer.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "effects.h"
#include "filters.h"
#include "mastering.h"
#include "note_renderer.h"
#include "recipe_parser.h"

namespace lf::sound {
namespace {

// Both scale with a pattern's humanize: at 0.5 the random draws are multiplied by 6 ms and 1.5 dB.
constexpr double kHumanizeDelaySeconds = 0.012;
constexpr double kHumanizeLevelDb = 3;
constexpr double kLongestMusicTailSeconds = 8;

// Mixes the voice or pattern index and the note number into the recipe's seed; unsigned arithmetic
// wraps on overflow. Seed 1, layer 0, note 2 gives 7921.
std::uint32_t NoteSeed(const Recipe& recipe, std::size_t layer, std::size_t note) {
  return recipe.seed * 7919u + static_cast<std::uint32_t>(layer) * 104729u + static_cast<std::uint32_t>(note);
}

void MixInto(std::vector<float>& target, const std::vector<float>& note, std::size_t start, double gain) {
  if (target.size() < start + note.size()) target.resize(start + note.size(), 0.0f);
  for (std::size_t i = 0; i < note.size(); ++i) target[start + i] += static_cast<float>(note[i] * gain);
}

// Tails add up because the effects run in series, each fed by the one before.
double EffectsTail(const Recipe& recipe) {
  double tail = 0;
  for (const Effect& effect : recipe.effects) tail += EffectTailSeconds(effect);
  return tail;
}

void ApplyEffects(const Recipe& recipe, AudioBuffer& audio, double tailSeconds) {
  // The silence goes on first so that the effects have frames to ring out into.
  for (auto& samples : audio.channels) samples.resize(samples.size() + SecondsToFrames(tailSeconds), 0.0f);
  for (const Effect& effect : recipe.effects) ApplyEffect(effect, audio);
}

AudioBuffer RenderEffect(const Recipe& recipe) {
  AudioBuffer audio;
  audio.channels.resize(1);
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
    const Voice& voice = recipe.voices[v];
    std::vector<NoteEvent> notes = voice.notes;
    // A voice without notes still plays one default note.
    if (notes.empty()) {
      notes.emplace_back();
      notes.back().length = GateSeconds(voice.tone, voice.hold);
    }
    for (std::size_t n = 0; n < notes.size(); ++n) {
      NoteEvent note = notes[n];
      // A voice's hold overrides the length of listed notes too.
      if (voice.hold) note.length = *voice.hold;
      MixInto(audio.channels[0], RenderNote(voice.tone, note, NoteSeed(recipe, v, n)),
              SecondsToFrames(voice.at + note.start), 1);
    }
  }
  auto& samples = audio.channels[0];
  samples.resize(std::max(samples.size(), SecondsToFrames(recipe.lengthSeconds)), 0.0f);
  ApplyEffects(recipe, audio, EffectsTail(recipe));
  RemoveOffset(audio);
  TrimSilence(audio);
  // Measured after trimming; a sound at -26 dB with a -16 dB target gets +10 dB.
  ApplyGainDb(audio, LevelOf(recipe.kind).loudnessDb - ShortTermLoudnessDb(audio));
  return audio;
}

double SectionBeats(const Song& song, const Section& section) {
  double beats = 0;
  for (const int p : section.patterns) {
    const Pattern& pattern = song.patterns[static_cast<std::size_t>(p)];
    beats = std::max(beats, pattern.steps * pattern.stepBeats);
  }
  return beats;
}

// Places every note of the song in time and renders it into a stereo mix whose first `loopFrames` are
// the loop; what rings on past them is returned with it.
AudioBuffer RenderSong(const Recipe& recipe, const Song& song, std::size_t& loopFrames) {
  AudioBuffer audio;
  audio.channels.resize(2);
  const double beatSeconds = 60 / song.tempo;
  // One stream serves the whole song and is drawn from twice per note even at humanize 0, so
  // changing that value leaves other notes' draws alone.
  Noise human(recipe.seed);
  double offsetBeats = 0;
  std::size_t noteCount = 0;
  for (const int s : song.order) {
    const Section& section = song.sections[static_cast<std::size_t>(s)];
    const double sectionBeats = SectionBeats(song, section);
    for (const int p : section.patterns) {
      const Pattern& pattern = song.patterns[static_cast<std::size_t>(p)];
      const Tone& tone = song.instruments[static_cast<std::size_t>(pattern.instrument)].tone;
      // Equal-power pan: -1 gives angle 0, all left; 0 gives pi/4, about 0.707 on each side.
      const double angle = (tone.pan + 1) * std::numbers::pi / 4;
      const double patternBeats = pattern.steps * pattern.stepBeats;
      // Shorter patterns repeat to fill the section: 4 beats in 6 start at 0 and 4, and the second
      // pass drops events from its beat 2 on. The 1e-9 keeps rounding from adding a pass.
      for (double repeat = 0; repeat < sectionBeats - 1e-9; repeat += patternBeats) {
        for (const NoteEvent& event : pattern.events) {
          const double startBeats = repeat + event.start * pattern.stepBeats;
          if (startBeats >= sectionBeats - 1e-9) continue;
          NoteEvent note = event;
          note.start = (offsetBeats + startBeats) * beatSeconds +
                       human.Unit() * pattern.humanize * kHumanizeDelaySeconds;
          note.length = event.length * pattern.stepBeats * beatSeconds;
          note.gainDb += human.Next() * pattern.humanize * kHumanizeLevelDb;
          // The count runs through the whole song, so repeats of a pattern get different seeds.
          const auto samples =
              RenderNote(tone, note, NoteSeed(recipe, static_cast<std::size_t>(p), noteCount++));
          const std::size_t start = SecondsToFrames(note.start);
          MixInto(audio.channels[0], samples, start, std::cos(angle));
          MixInto(audio.channels[1], samples, start, std::sin(angle));
        }
      }
    }
    offsetBeats += sectionBeats;
  }
  // Taken from the beats, not the mix: 16 beats at tempo 120 make 8 seconds, however long the
  // notes ring.
  loopFrames = SecondsToFrames(offsetBeats * beatSeconds);
  for (auto& samples : audio.channels) samples.resize(std::max(samples.size(), loopFrames), 0.0f);
  return audio;
}

AudioBuffer RenderMusic(const Recipe& recipe) {
  std::size_t loopFrames = 0;
  AudioBuffer audio = RenderSong(recipe, *recipe.song, loopFrames);
  ApplyEffects(recipe, audio, std::min(EffectsTail(recipe), kLongestMusicTailSeconds));
  // Folding comes before measuring, so the loudness is that of the loop as it will play.
  FoldTail(audio, loopFrames);
  RemoveOffset(audio);
  ApplyGainDb(audio, LevelOf(recipe.kind).loudnessDb - IntegratedLoudnessDb(audio));
  return audio;
}

}  // namespace

KindLevel LevelOf(Kind kind) {
  switch (kind) {
    case Kind::Ui:
      return {-20, 1.6};
    case Kind::Tick:
      return {-24, 0.16};
    case Kind::Hit:
      return {-18, 0.7};
    case Kind::Reward:
      return {-16, 3};
    case Kind::Skill:
      return {-16, 3};
    case Kind::Big:
      return {-13, 5};
    case Kind::Music:
      return {-25, 600};
  }
  return {-20, 1};
}

AudioBuffer Render(const Recipe& recipe) {
  AudioBuffer audio = recipe.song ? RenderMusic(recipe) : RenderEffect(recipe);
  // Limiting follows the gain, which may have lifted peaks past the ceiling.
  LimitTruePeak(audio, kCeilingDb);
  const double seconds = static_cast<double>(audio.Frames()) / kSampleRate;
  const double longest = LevelOf(recipe.kind).longestSeconds;
  if (seconds > longest) {
    throw RecipeError(
        recipe.file, recipe.kindLine, "kind",
        fmt::format("the sound lasts {:.3f} s, longer than the {:.2f} s its kind allows", seconds, longest));
  }
  return audio;
}

}  // namespace lf::sound
