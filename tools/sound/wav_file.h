#pragma once

#include <filesystem>

#include "audio_buffer.h"

namespace lf::sound {

// Writes 16-bit PCM at 44.1 kHz with the buffer's channels interleaved. Throws std::runtime_error when the
// file cannot be written.
void WriteWav(const AudioBuffer& audio, const std::filesystem::path& path);

}  // namespace lf::sound
