#pragma once

#include "audio_buffer.h"
#include "recipe.h"

namespace lf::sound {

// Applies one mix stage (echo or reverb) to every channel of `audio`, in place. Stereo reverb and echo
// differ slightly between the channels, which widens them.
void ApplyEffect(const Effect& effect, AudioBuffer& audio);

// How long an effect keeps sounding after its input stops, in seconds.
double EffectTailSeconds(const Effect& effect);

}  // namespace lf::sound
