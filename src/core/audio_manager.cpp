/*
 * Turns the clip table into named entries and plays them on pools of players, one pool per
 * channel. Play, PlayOnly and StopByName go through Ready, which loads a clip's file on first
 * need; the two that start a sound then take an idle or new player from GetSource. A name can play
 * only after LoadTable has read it. New players copy their mute from soundOn_, while existing ones
 * are muted directly.
 */
#include "core/audio_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/tables/reward_tables.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/log.h"
#include "engine/ui/pointer.h"

namespace lf {
namespace {

constexpr std::string_view kMainMusic = "BGM/MainMusic";

AudioDevice& Device() { return Runtime::Current().Service<AudioDevice>(); }

void Warn(std::string_view name) { log::Warn("Audio '{}' không tồn tại trong AudioDataSO!", name); }

}  // namespace

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

std::filesystem::path AudioManager::DefaultTable() {
  return std::filesystem::path(LF_ASSET_DIR) / "tables" / "sounds.json";
}

std::filesystem::path AudioManager::DefaultClipFolder() {
  return std::filesystem::path(LF_GENERATED_DIR) / "sound";
}

void AudioManager::LoadData(bool musicOn, bool effectsOn) {
  LoadTable(DefaultTable(), DefaultClipFolder());
  OnSound(SoundType::BGM, musicOn);
  OnSound(SoundType::SFX, effectsOn);
  // Comes after the settings, so the player that GetSource creates is already muted when music is
  // off. The clip is started either way.
  Play(SoundType::BGM, kMainMusic);
}

void AudioManager::OnBegin() {
  ui::EventSystem::Get().onAnyPress.Connect(this, [this](glm::vec2) { Play(SoundType::SFX, kTouchSound); });
}

void AudioManager::LoadTable(const std::filesystem::path& table, const std::filesystem::path& clipFolder) {
  std::ifstream file(table);
  if (!file) {
    log::Error("Audio: cannot open the clip table {}", table.string());
    return;
  }
  // The last argument turns exceptions off: malformed text gives a discarded value, which is
  // tested below.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.contains("clips")) {
    log::Error("Audio: {} is not a clip table", table.string());
    return;
  }
  for (const auto& row : json["clips"]) {
    std::string name = row.value("name", "");
    // Loading a second table only adds new names, so entries whose clips are already loaded stay
    // as they are.
    if (name.empty() || clips_.contains(name)) continue;
    // The path must be built before the name is moved into the map. "BGM/MainMusic" becomes
    // BGM/MainMusic.wav under the clip folder.
    std::filesystem::path wav = clipFolder / (name + ".wav");
    Entry entry;
    entry.volume = row.value("volume", 1.0f);
    entry.pitch = row.value("pitch", 1.0f);
    entry.file = std::move(wav);
    clips_.emplace(std::move(name), std::move(entry));
  }
}

AudioManager::Entry* AudioManager::Ready(std::string_view name) {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  Entry& entry = it->second;
  // The failed flag limits a bad file to one load attempt and one log line, however often the clip
  // is asked for.
  if (!entry.clip && !entry.failed) {
    try {
      entry.clip = Device().LoadClip(entry.file);
    } catch (const AudioError& error) {
      entry.failed = true;
      log::Error("Audio: {}", error.what());
    }
  }
  return entry.clip ? &entry : nullptr;
}

AudioPlayer& AudioManager::GetSource(SoundType channel) {
  auto& players = players_[Index(channel)];
  for (const auto& player : players)
    if (!player->IsPlaying()) return *player;
  // The vector holds pointers, so references to earlier players stay valid when it grows.
  auto& added = *players.emplace_back(std::make_unique<AudioPlayer>(Device()));
  added.SetLoop(channel == SoundType::BGM);
  added.SetMute(!soundOn_[Index(channel)]);
  return added;
}

void AudioManager::Play(SoundType channel, std::string_view name, bool scaleByVolume) {
  const Entry* entry = Ready(name);
  if (!entry) return;
  AudioPlayer& player = GetSource(channel);
  // With an entry volume of 0.5 and volumeScale at 0.2, a scaled play is set to 0.1 and an
  // unscaled one to 0.5.
  player.SetVolume(entry->volume * (scaleByVolume ? volumeScale : 1.0f));
  player.SetPitch(entry->pitch);
  player.PlayOneShot(entry->clip);
}

void AudioManager::PlayOnly(SoundType channel, std::string_view name) {
  if (!HasClip(name)) return Warn(name);
  const Entry* entry = Ready(name);
  if (!entry) return;
  // Stops only once the clip is known to be loaded, so a failed load leaves the channel playing.
  Stop(channel);
  AudioPlayer& player = GetSource(channel);
  player.SetClip(entry->clip);
  player.SetVolume(entry->volume);
  player.Play();
}

void AudioManager::Stop(SoundType channel) {
  for (const auto& player : players_[Index(channel)]) player->Stop();
}

void AudioManager::StopByName(SoundType channel, std::string_view name) {
  if (!HasClip(name)) return Warn(name);
  const Entry* entry = Ready(name);
  if (!entry) return;
  // Ready keeps one clip object per name, so comparing pointers is enough to recognise it.
  for (const auto& player : players_[Index(channel)])
    if (player->IsPlaying() && player->Clip() == entry->clip) player->Stop();
}

void AudioManager::OnSound(SoundType channel, bool on) {
  SetMute(channel, !on);
  soundOn_[Index(channel)] = on;
}

void AudioManager::SetMute(SoundType channel, bool muted) {
  for (const auto& player : players_[Index(channel)]) player->SetMute(muted);
}

}  // namespace lf
