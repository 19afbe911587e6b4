/*
 * Opens the sound output and loads WAV files into OpenAL buffers. The device, and each clip it
 * loads, share one `AudioContext`, which closes the output when its last owner goes. Without an
 * output, loading still checks files and measures their length, but creates no buffer.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio_context.h"
#include "engine/scene/log.h"

namespace lf {
namespace {

constexpr int kBytesPerSample = 2;

struct FreeWav {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

}  // namespace

AudioContext::~AudioContext() {
  if (context) {
    // OpenAL does not destroy a context that is current, so it is released first. The device
    // follows last, since it cannot close while it has contexts.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

AudioDevice::AudioDevice(std::string_view deviceName) : context_(std::make_shared<AudioContext>()) {
  const std::string name(deviceName);
  context_->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (context_->device) context_->context = alcCreateContext(context_->device, nullptr);
  if (!context_->context || alcMakeContextCurrent(context_->context) != ALC_TRUE) {
    log::Warn("No sound device{}{}: the game plays in silence.", name.empty() ? "" : " named ", name);
    if (context_->context) alcDestroyContext(context_->context);
    // Marks the output as silent and keeps the destructor from destroying the context a second
    // time. A device that did open stays open until then.
    context_->context = nullptr;
  }
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::HasSound() const { return context_->Audible(); }

void AudioDevice::SetMasterVolume(float volume) {
  // Remembered in silence too. Negative values become 0, as OpenAL refuses a negative gain.
  masterVolume_ = std::max(volume, 0.0f);
  if (HasSound()) alListenerf(AL_GAIN, masterVolume_);
}

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::filesystem::path& file) const {
  SDL_AudioSpec wavFormat{};
  Uint8* raw = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &wavFormat, &raw, &bytes)) {
    throw AudioError(file.string() + ": not a WAV file (" + SDL_GetError() + ")");
  }
  // Owns the samples from here on, so the throws below free them as well. OpenAL copies them into
  // its buffer.
  const std::unique_ptr<Uint8, FreeWav> samples(raw);
  if (wavFormat.format != AUDIO_S16LSB) throw AudioError(file.string() + ": format: not 16-bit PCM");
  if (wavFormat.channels != 1 && wavFormat.channels != 2)
    throw AudioError(file.string() + ": channels: not mono or stereo");
  // Bytes divided by bytes per second: 176400 bytes of stereo at 44100 Hz last 176400 / (2 * 2 *
  // 44100) = 1 s.
  const float seconds =
      static_cast<float>(bytes) / static_cast<float>(kBytesPerSample * wavFormat.channels * wavFormat.freq);

  ALuint buffer = 0;
  if (HasSound()) {
    // Clears an error left by an earlier call, which the check below would otherwise blame on this
    // file.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wavFormat.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.get(),
                 static_cast<ALsizei>(bytes), wavFormat.freq);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      throw AudioError(file.string() + ": the sound device refused its samples");
    }
  }
  // The constructor is private to `AudioClip` and its friends, which `std::make_shared` is not.
  return std::shared_ptr<const AudioClip>(new AudioClip(context_, buffer, seconds));
}

AudioClip::AudioClip(std::shared_ptr<AudioContext> context, unsigned buffer, float durationSeconds)
    : context_(std::move(context)), buffer_(buffer), durationSeconds_(durationSeconds) {}

AudioClip::~AudioClip() {
  // Runs before `context_` is released, so the context still exists. Clips loaded in silence have
  // buffer 0 and nothing to delete.
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

}  // namespace lf
