/*
 * Checks the sound tool from recipe text to finished samples. ParseRecipe turns a text into a
 * Recipe or throws a RecipeError that names the place, and Render turns the Recipe into an
 * AudioBuffer or refuses it with the same kind of error. The tests measure the buffer itself: its
 * peak, its length, the join of a loop and whether it repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mastering.h"
#include "recipe_parser.h"
#include "renderer.h"

namespace lf::sound {
namespace {

struct BrokenRecipe {
  const char* text;
  int line;
  const char* field;
};

TEST(RecipeParser, ErrorNamesFileLineAndField) {
  const BrokenRecipe cases[] = {
      {"sound kind=hit\nvoice wave=sine freq=abc\n", 2, "freq"},
      {"sound kind=hit\nvoice wave=organ\n", 2, "wave"},
      {"sound kind=hit\nvoice decay=0.1\n  cutof=300\n", 3, "cutof"},
      {"sound kind=loud\nvoice\n", 1, "kind"},
      {"sound kind=hit\nvoice sine\n", 2, "sine"},
      {"sound kind=hit\nvoice\necho time=0.2 notes=C4\n", 3, "notes"},
      {"sound kind=ui\n\n# a comment\nvoice\n  q=50 notes=F#4 # a sharp, then a comment\n", 5, "q"},
      {"sound kind=ui\nvoice notes=C4 H4\n", 2, "notes"},
      {"sound kind=ui\nvoice notes=- C4\n", 2, "notes"},
      {"sound kind=ui\nvoice notes=C4 . - C4\n", 2, "notes"},
      {"music tempo=90\ninstrument keys wave=triangle\npattern a inst=piano notes=C4\n", 3, "inst"},
      {"music tempo=90\ninstrument keys\npattern a inst=keys notes=[Cmaj13]\n", 3, "notes"},
      {"music tempo=90\ninstrument keys\npattern a inst=keys notes=C4\nsection A a b\n", 4, "pattern"},
      {"music tempo=90\ninstrument keys\npattern a inst=keys notes=C4\nsection A a\nsong A B\n", 5,
       "section"},
      {"music tempo=90\nvoice\n", 2, "voice"},
      {"voice\nsound kind=ui\n", 1, "voice"},
  };
  for (const BrokenRecipe& broken : cases) {
    SCOPED_TRACE(broken.text);
    try {
      ParseRecipe(broken.text, "sfx/broken.txt");
      ADD_FAILURE() << "parsed without an error";
    } catch (const RecipeError& error) {
      EXPECT_EQ(error.File(), "sfx/broken.txt");
      EXPECT_EQ(error.Line(), broken.line);
      EXPECT_EQ(error.Field(), broken.field);
      EXPECT_TRUE(
          std::string(error.what()).starts_with("sfx/broken.txt:" + std::to_string(broken.line) + ": "))
          << error.what();
    }
  }
}

TEST(Renderer, TickThatRingsTooLongIsRefused) {
  const Recipe recipe = ParseRecipe("# rings on\nsound kind=tick\nvoice decay=0.5\n", "tick.txt");
  try {
    Render(recipe);
    ADD_FAILURE() << "rendered a tick that lasts half a second";
  } catch (const RecipeError& error) {
    // The error points at the line that declares the kind, which is the second after the comment,
    // and not at the voice whose decay is too long.
    EXPECT_EQ(error.Line(), 2);
    EXPECT_EQ(error.Field(), "kind");
  }
}

// The peak over all channels regardless of sign; silence or an empty buffer gives 0.
double LargestSample(const AudioBuffer& audio) {
  double largest = 0;
  for (const auto& samples : audio.channels) {
    for (const float sample : samples) largest = std::max(largest, static_cast<double>(std::abs(sample)));
  }
  return largest;
}

TEST(Renderer, LoudestEffectStaysUnderTheCeiling) {
  // Stacked, driven saws and a sharp noise burst: far louder than the target before mastering.
  const Recipe recipe = ParseRecipe(
      "sound kind=big\n"
      "voice wave=saw freq=55 unison=4 detune=20 drive=8 hold=0.4 sustain=1 db=12\n"
      "voice wave=square freq=3000>9000 attack=0.0005 decay=0.3 db=12\n"
      "voice wave=noise attack=0.0005 decay=0.05 db=12\n"
      "reverb size=0.6 mix=0.3\n",
      "boom.txt");
  const AudioBuffer audio = Render(recipe);
  // The true peak also counts what the wave reaches between samples, so it can be higher than the
  // largest sample. The small margin absorbs rounding.
  EXPECT_LE(TruePeakDb(audio), kCeilingDb + 1e-6);
  EXPECT_LT(LargestSample(audio), 1.0);
}

// The largest step between neighbouring frames inside the loop, and the one across its seam.
struct Steps {
  double inside = 0;
  double seam = 0;
};

// Both results are the largest over all channels, so one bad channel is enough to show. Each
// channel must hold at least one sample, because front and back are read without a check.
Steps MeasureSteps(const AudioBuffer& audio) {
  Steps steps;
  for (const auto& samples : audio.channels) {
    for (std::size_t i = 1; i < samples.size(); ++i) {
      steps.inside = std::max(steps.inside, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    }
    steps.seam = std::max(steps.seam, static_cast<double>(std::abs(samples.front() - samples.back())));
  }
  return steps;
}

TEST(Renderer, MusicLoopEndJoinsItsStart) {
  // A held chord, a low drone and an echo all ring on past the last beat, into the next time round.
  const Recipe recipe = ParseRecipe(
      "music tempo=120\n"
      "instrument pad wave=saw unison=3 detune=12 attack=0.3 sustain=0.8 release=1.5 filter=lp cutoff=1800\n"
      "instrument drone wave=sine attack=0.01 sustain=1 release=0.8 pan=-0.5\n"
      "pattern chords inst=pad step=2 notes=[Am] [F]\n"
      "pattern low inst=drone step=4 oct=2 notes=A2\n"
      "section A chords low\n"
      "song A\n"
      "echo time=0.375 feedback=0.5 mix=0.4\n"
      "reverb size=0.7 mix=0.3\n",
      "loop.txt");
  const AudioBuffer audio = Render(recipe);
  ASSERT_TRUE(audio.loops);
  // At tempo 120 a beat lasts half a second. Two chords of two beats, or one drone note of four,
  // make four beats and so 2.0 seconds. The releases, the echo and the reverb must not lengthen
  // the buffer, or the loop would fall out of time.
  EXPECT_EQ(audio.Frames(), SecondsToFrames(2.0));
  const Steps steps = MeasureSteps(audio);
  EXPECT_GT(steps.inside, 0.0);
  // A seam larger than any step within the music would be heard as a click each time the loop
  // comes round.
  EXPECT_LE(steps.seam, steps.inside);
  // The drone ends on a peak of its sine; the seam step stays as small as one frame's travel of it.
  EXPECT_LT(steps.seam, 0.02);
}

TEST(Renderer, SameRecipeRendersIdentically) {
  const char* text =
      "music tempo=100 seed=9\n"
      "instrument hat wave=noise decay=0.04 filter=hp cutoff=7000\n"
      "instrument lead wave=square width=0.3 vibrato=20 decay=0.3\n"
      "pattern beat inst=hat step=1/4 human=0.5 notes=x x? x x!\n"
      "pattern tune inst=lead human=0.3 notes=E5 G5 - .\n"
      "section A beat tune\n"
      "song A A\n"
      "reverb size=0.4 mix=0.2\n";
  // The text is parsed afresh for each render, so neither step may carry chance or state over from
  // the first. The samples are then compared exactly, without a tolerance.
  const AudioBuffer first = Render(ParseRecipe(text, "a.txt"));
  const AudioBuffer second = Render(ParseRecipe(text, "a.txt"));
  EXPECT_EQ(first.channels, second.channels);
}

}  // namespace
}  // namespace lf::sound
