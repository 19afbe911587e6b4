/*
 * Fetches the runtime's sound device for its player and stops everything when disabled.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/runtime.h"

namespace lf {

SoundSource::SoundSource() : AudioPlayer(Runtime::Current().Service<AudioDevice>()) {}

void SoundSource::OnDisable() { Stop(); }

}  // namespace lf
