#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace lf {

class AudioClip;
struct AudioContext;

// A sound file that cannot be used; the message names the file and what is wrong with it.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sound output and its master listener. Opens a device once, when the engine starts; when there is
// none the game plays on in silence and this says so in one log line, never once per sound. Clips and
// players made from it keep what they need alive, so they may outlive it. Main thread.
class AudioDevice {
 public:
  // `deviceName` picks an output by its system name; empty takes the system's default.
  explicit AudioDevice(std::string_view deviceName = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool HasSound() const;

  // Scales everything heard, 0 (silent) to 1 (as mixed).
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }

  // Loads a 16-bit PCM WAV file, mono or stereo. Throws AudioError naming the file, also in silence.
  std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file) const;

 private:
  friend class AudioPlayer;

  std::shared_ptr<AudioContext> context_;
  float masterVolume_ = 1.0f;
};

// A loaded sound, shared by every player that plays it.
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  float DurationSeconds() const { return durationSeconds_; }

 private:
  friend class AudioDevice;
  friend class AudioPlayer;

  AudioClip(std::shared_ptr<AudioContext> context, unsigned buffer, float durationSeconds);

  std::shared_ptr<AudioContext> context_;
  unsigned buffer_;
  float durationSeconds_;
};

}  // namespace lf
