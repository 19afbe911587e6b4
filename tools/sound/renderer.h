#pragma once

#include "audio_buffer.h"
#include "recipe.h"

namespace lf::sound {

// Where a kind of sound sits: its loudness target in dB (the loudest 100 ms of an effect, the gated mean
// of music) and the longest it may last, in seconds.
struct KindLevel {
  double loudnessDb;
  double longestSeconds;
};

KindLevel LevelOf(Kind kind);

// Every sound's true peak stays at or below this, in dB of full scale.
constexpr double kCeilingDb = -1;

// Synthesises a recipe, mastered to its kind's level: an effect as a trimmed mono one-shot, music as a
// stereo loop whose last frame leads into its first. The same recipe always gives the same samples.
// Throws RecipeError when the sound breaks its kind's length limit.
AudioBuffer Render(const Recipe& recipe);

}  // namespace lf::sound
