#pragma once

#include <memory>
#include <vector>

namespace lf {

class AudioClip;
class AudioDevice;
struct AudioContext;

// One voice of the game's sound: a main clip that can loop, pause and resume, plus one-shots that play
// over it and end by themselves. Volume, pitch and mute apply to both. Without a sound device every call
// is accepted and nothing is heard. Main thread.
class AudioPlayer {
 public:
  explicit AudioPlayer(const AudioDevice& device);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // 0 (silent) to 1 (as recorded).
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed and pitch together; 1 is as recorded.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  // Whether the main clip starts over at its end. One-shots never loop.
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  void SetMute(bool muted);
  bool Muted() const { return muted_; }

  // Starts the main clip from its beginning.
  void Play();
  // Ends the main clip and every one-shot.
  void Stop();
  // Holds the main clip and the one-shots where they are, until Resume.
  void Pause();
  void Resume();
  // Plays `clip` once over whatever is playing, at the player's volume times `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // True while the main clip or any one-shot is heard (not while paused).
  bool IsPlaying() const;

 private:
  // A one-shot in flight, keeping its clip loaded until it ends.
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    unsigned long started = 0;  // which one-shot of this player it is, to find the oldest
  };

  void ApplyGain();
  Voice* FreeVoice();

  std::shared_ptr<AudioContext> context_;
  unsigned source_ = 0;
  std::vector<Voice> voices_;
  unsigned long oneShots_ = 0;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace lf
