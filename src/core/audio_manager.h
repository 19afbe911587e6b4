#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds_from_data.h"
#include "core/mono_singleton.h"

namespace lf {

class AudioClip;
class AudioPlayer;

// Plays named clips of the clip table ("BGM/MainMusic", "SFX/sfx_touch": each a sound synthesised at build
// time) on the music (BGM) and effects (SFX) channels. Each channel is a set of players
// that grows when all are busy and never shrinks; a channel switched off mutes its players. Plays that opt
// in are scaled by `volumeScale`, which drops to kCoveredVolumeScale while a sheet covers the battle.
// Every tap anywhere plays kTouchSound. Clips load on first play. Loaded at start-up and kept across scene
// changes; main thread.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static constexpr float kCoveredVolumeScale = 0.2f;
  static constexpr std::string_view kTouchSound = "SFX/sfx_touch";

  AudioManager();
  ~AudioManager() override;

  float volumeScale = 1.0f;

  // The clip table's default place.
  static std::filesystem::path DefaultTable();
  // Where the clips are synthesised at build time.
  static std::filesystem::path DefaultClipFolder();

  // Reads the clip table, applies the player's two sound settings, and starts the main music once.
  void LoadData(bool musicOn = true, bool effectsOn = true);
  void OnBegin() override;
  // Reads a clip table; when a name is listed twice, the first entry wins.
  void LoadTable(const std::filesystem::path& table, const std::filesystem::path& clipFolder);

  // Plays the clip once on a free player of the channel, scaled by volumeScale when asked. An unknown
  // name does nothing.
  void Play(SoundType channel, std::string_view name, bool scaleByVolume = false);
  // Stops the channel and starts the clip as a free player's main clip (music players loop). An unknown
  // name is warned about and changes nothing.
  void PlayOnly(SoundType channel, std::string_view name);
  void Stop(SoundType channel);
  // Stops the players whose main clip is the named one.
  void StopByName(SoundType channel, std::string_view name);
  // Switches the channel on or off and keeps the setting.
  void OnSound(SoundType channel, bool on);
  // Mutes or unmutes the channel without changing the setting (the sleep mode's mute).
  void SetMute(SoundType channel, bool muted);

  bool IsSoundOn(SoundType channel) const { return soundOn_[Index(channel)]; }
  bool HasClip(std::string_view name) const { return clips_.contains(name); }
  std::size_t PlayerCount(SoundType channel) const { return players_[Index(channel)].size(); }
  const AudioPlayer& Player(SoundType channel, std::size_t index) const {
    return *players_[Index(channel)][index];
  }

 private:
  struct Entry {
    float volume = 1.0f;
    float pitch = 1.0f;
    std::filesystem::path file;
    std::shared_ptr<const AudioClip> clip;
    bool failed = false;
  };
  static std::size_t Index(SoundType channel) { return static_cast<std::size_t>(channel); }
  // The loaded clip of a known name; nullptr when unknown or unloadable (logged once).
  Entry* Ready(std::string_view name);
  AudioPlayer& GetSource(SoundType channel);

  std::map<std::string, Entry, std::less<>> clips_;
  static constexpr std::size_t kChannels = 2;
  std::array<std::vector<std::unique_ptr<AudioPlayer>>, kChannels> players_;
  std::array<bool, kChannels> soundOn_{true, true};
};

}  // namespace lf
