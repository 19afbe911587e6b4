#pragma once

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace lf::sound {

// The gate of a note: its written length, or for a percussive tone with none given, its attack and decay.
double GateSeconds(const Tone& tone, std::optional<double> hold);

// How long a note of `gateSeconds` sounds, release included.
double SoundingSeconds(const Tone& tone, double gateSeconds);

// Renders one note of a tone, mono, from the note's start: oscillators through the envelope, drive and
// filters. Its pitches come from the note, or from the tone's own `freq` for a strike. Repeatable by seed.
std::vector<float> RenderNote(const Tone& tone, const NoteEvent& note, std::uint32_t seed);

}  // namespace lf::sound
