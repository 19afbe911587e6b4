/*
 * Plays one main clip on a source of its own and overlapping one-shots on a small pool of voices,
 * each with its own source. Volume, pitch, mute, pause and stop act on both, looping on the main
 * source alone. In silence the main source is 0, settings are still remembered, and no voice is
 * ever made.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/audio_context.h"
#include "engine/audio/audio_device.h"

namespace lf {
namespace {

// One-shots a single player may sound at once; a further one takes over the voice that started first.
constexpr std::size_t kMaxVoices = 8;

// Source 0 counts as stopped, so callers need no test for silence.
ALint State(ALuint source) {
  ALint state = AL_STOPPED;
  if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// Returns 0 when OpenAL has no source left to give. The first call clears an older error that
// would look like a failure here.
ALuint NewSource() {
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  return alGetError() == AL_NO_ERROR ? source : 0;
}

}  // namespace

AudioPlayer::AudioPlayer(const AudioDevice& device) : context_(device.context_) {
  if (context_->Audible()) source_ = NewSource();
}

AudioPlayer::~AudioPlayer() {
  // Sources go before the members release their clips, because OpenAL does not delete a buffer
  // that a source still holds.
  for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
  if (source_ != 0) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
  }
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (source_ != 0) {
    // OpenAL refuses to change the buffer of a playing or paused source. The old clip is let go
    // only after the source has dropped its buffer.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(clip->buffer_) : 0);
  }
  clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::max(volume, 0.0f);
  ApplyGain();
}

void AudioPlayer::SetPitch(float pitch) {
  // OpenAL needs a pitch above 0, hence the floor.
  pitch_ = std::max(pitch, 0.01f);
  if (source_ != 0) alSourcef(source_, AL_PITCH, pitch_);
  for (const Voice& voice : voices_) alSourcef(voice.source, AL_PITCH, pitch_);
}

void AudioPlayer::SetLoop(bool loop) {
  loop_ = loop;
  if (source_ != 0) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioPlayer::SetMute(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void AudioPlayer::ApplyGain() {
  const float gain = muted_ ? 0.0f : volume_;
  if (source_ != 0) alSourcef(source_, AL_GAIN, gain);
  // Each voice keeps its own scale: at volume 0.5, a one-shot scaled by 0.8 sounds at 0.4. Muting
  // sets the gain to 0 while the sounds run on.
  for (const Voice& voice : voices_) alSourcef(voice.source, AL_GAIN, gain * voice.volumeScale);
}

void AudioPlayer::Play() {
  if (source_ == 0 || !clip_) return;
  // Starts from the beginning even if the clip is playing or paused; `Resume` is what continues a
  // paused one.
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void AudioPlayer::Stop() {
  if (source_ != 0) alSourceStop(source_);
  // Voices drop their buffers and clips but keep their sources for reuse. The main source keeps
  // its clip, so `Play` can start it again.
  for (Voice& voice : voices_) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
  }
}

void AudioPlayer::Pause() {
  if (State(source_) == AL_PLAYING) alSourcePause(source_);
  for (const Voice& voice : voices_) {
    if (State(voice.source) == AL_PLAYING) alSourcePause(voice.source);
  }
}

void AudioPlayer::Resume() {
  if (State(source_) == AL_PAUSED) alSourcePlay(source_);
  for (const Voice& voice : voices_) {
    if (State(voice.source) == AL_PAUSED) alSourcePlay(voice.source);
  }
}

// Picks a finished voice, else adds one, else takes the voice with the lowest `started`. Returns
// null only if there is no voice at all. The pointer holds until `voices_` next grows.
AudioPlayer::Voice* AudioPlayer::FreeVoice() {
  for (Voice& voice : voices_) {
    const ALint state = State(voice.source);
    // A paused voice is still in use: handing it out would lose a sound that `Resume` should
    // continue.
    if (state != AL_PLAYING && state != AL_PAUSED) return &voice;
  }
  if (voices_.size() < kMaxVoices) {
    if (const ALuint source = NewSource(); source != 0) {
      // Later pitch changes reach existing voices through `SetPitch`, so a new one has to catch up
      // here. Its gain is set when it plays.
      alSourcef(source, AL_PITCH, pitch_);
      return &voices_.emplace_back(Voice{.source = source, .clip = nullptr});
    }
  }
  if (voices_.empty()) return nullptr;
  return &*std::min_element(voices_.begin(), voices_.end(),
                            [](const Voice& a, const Voice& b) { return a.started < b.started; });
}

void AudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (source_ == 0 || !clip) return;
  Voice* voice = FreeVoice();
  if (!voice) return;
  // The voice may have been taken over while sounding. It must stop and receive the new buffer
  // before the next assignment releases its old clip.
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(clip->buffer_));
  voice->clip = std::move(clip);
  voice->volumeScale = std::max(volumeScale, 0.0f);
  // A rising count rather than a time, so two one-shots started in the same frame still have an
  // order.
  voice->started = ++oneShots_;
  alSourcef(voice->source, AL_GAIN, (muted_ ? 0.0f : volume_) * voice->volumeScale);
  alSourcePlay(voice->source);
}

bool AudioPlayer::IsPlaying() const {
  return State(source_) == AL_PLAYING || std::any_of(voices_.begin(), voices_.end(), [](const Voice& voice) {
           return State(voice.source) == AL_PLAYING;
         });
}

}  // namespace lf
