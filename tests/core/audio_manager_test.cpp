/*
 * Checks how AudioManager picks, reuses, scales and mutes its players on each sound channel. The
 * fixture writes short tones and a clip table to a temporary folder and loads them, so expected
 * volumes and pitches come from that table. Tests then start sounds and inspect the players by
 * their index in the channel. The tones last two seconds, which keeps a started player busy while
 * the next call is made. The last test loads the game's own table instead and only looks up names.
 */
#include "core/audio_manager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "data/tables/reward_tables.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/temp_folder.h"
#include "engine/ui/pointer.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone long enough to still be playing while a test looks.
void WriteTone(const fs::path& file, float seconds) {
  constexpr int kRate = 22050;
  // Two seconds give 44100 samples.
  const auto samples = static_cast<std::uint32_t>(kRate * seconds);
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes as they lie in memory, which fits the little-endian WAV fields on a
  // little-endian machine.
  const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the samples,
  // 88236 for two seconds.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  // Format 1 is uncompressed PCM; the next field is the single channel.
  u16(1);
  u16(1);
  u32(kRate);
  // Bytes per second, at two bytes a sample; the block size of 2 and the 16 bits below must agree
  // with it.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  // A step of 0.1 radians gives about 351 Hz. Negative samples go through the signed type first,
  // as converting a negative double straight to unsigned is undefined.
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(i * 0.1) * 4000)));
}

class AudioManagerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so audio is never used while still null.
    if (!runtime->Service<AudioDevice>().HasSound()) GTEST_SKIP() << "no sound driver";
    // An output stream does not create missing folders, so these come before the tones.
    fs::create_directories(folder.Path() / "SFX");
    fs::create_directories(folder.Path() / "BGM");
    WriteTone(folder.Path() / "SFX/hit.wav", 2.0f);
    WriteTone(folder.Path() / "SFX/quiet.wav", 2.0f);
    WriteTone(folder.Path() / "SFX/sfx_touch.wav", 2.0f);
    WriteTone(folder.Path() / "BGM/theme.wav", 2.0f);
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before LoadTable reads it. SFX/hit is listed twice on purpose, with different values.
    std::ofstream(folder.Path() / "clips.json") << R"({"clips": [
      {"name": "SFX/hit", "type": "SFX", "volume": 0.5, "pitch": 1.5},
      {"name": "SFX/hit", "type": "SFX", "volume": 0.9, "pitch": 0.5},
      {"name": "SFX/quiet", "type": "SFX", "volume": 1.0, "pitch": 1.0},
      {"name": "SFX/sfx_touch", "type": "SFX", "volume": 0.6, "pitch": 1.0},
      {"name": "BGM/theme", "type": "BGM", "volume": 0.8, "pitch": 1.0}]})";
    audio = &scene->AddRoot("audio").Add<AudioManager>();
    audio->LoadTable(folder.Path() / "clips.json", folder.Path());
  }
  test::TempFolder folder;
  // Owned by its scene node, not by the fixture.
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheFirstOfARepeatedNameWins) {
  audio->Play(SoundType::SFX, "SFX/hit");
  ASSERT_EQ(audio->PlayerCount(SoundType::SFX), 1u);
  EXPECT_FLOAT_EQ(audio->Player(SoundType::SFX, 0).Volume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->Player(SoundType::SFX, 0).Pitch(), 1.5f);
}

TEST_F(AudioManagerTest, ChannelsGrowWhenEveryPlayerIsBusy) {
  for (int i = 0; i < 3; ++i) audio->Play(SoundType::SFX, "SFX/hit");
  EXPECT_EQ(audio->PlayerCount(SoundType::SFX), 3u);
  // Stopping frees the players but keeps them in the list, so the count stays at 3.
  audio->Stop(SoundType::SFX);
  audio->Play(SoundType::SFX, "SFX/hit");
  EXPECT_EQ(audio->PlayerCount(SoundType::SFX), 3u) << "a free player is reused";
  EXPECT_TRUE(audio->Player(SoundType::SFX, 0).IsPlaying()) << "the first free one in list order";
}

TEST_F(AudioManagerTest, ScaledPlaysDropWhileASheetCoversTheBattle) {
  audio->volumeScale = AudioManager::kCoveredVolumeScale;
  // The last argument asks for scaling. The clip's own volume is 1.0, so the expected 0.2 is the
  // scale itself, while the unscaled play stays at 1.0.
  audio->Play(SoundType::SFX, "SFX/quiet", true);
  audio->Play(SoundType::SFX, "SFX/quiet", false);
  EXPECT_FLOAT_EQ(audio->Player(SoundType::SFX, 0).Volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio->Player(SoundType::SFX, 1).Volume(), 1.0f);
}

TEST_F(AudioManagerTest, ASwitchedOffChannelStartsNewPlayersMuted) {
  // Switched off before any player exists, so the mute has to reach one created later.
  audio->OnSound(SoundType::SFX, false);
  audio->Play(SoundType::SFX, "SFX/hit");
  EXPECT_TRUE(audio->Player(SoundType::SFX, 0).Muted());
  audio->OnSound(SoundType::SFX, true);
  EXPECT_FALSE(audio->Player(SoundType::SFX, 0).Muted());
}

TEST_F(AudioManagerTest, MusicOnlyReplacesTheMusicAndIgnoresUnknownNames) {
  audio->PlayOnly(SoundType::BGM, "BGM/theme");
  ASSERT_EQ(audio->PlayerCount(SoundType::BGM), 1u);
  const AudioPlayer& music = audio->Player(SoundType::BGM, 0);
  EXPECT_TRUE(music.Loop());
  EXPECT_TRUE(music.IsPlaying());
  // The name has to be looked up before the current music is stopped, or a bad name would leave
  // silence.
  audio->PlayOnly(SoundType::BGM, "BGM/nothing");
  EXPECT_TRUE(music.IsPlaying()) << "an unknown name leaves the music playing";
  EXPECT_THAT(lines, ::testing::Contains("Audio 'BGM/nothing' không tồn tại trong AudioDataSO!"));
  audio->Play(SoundType::SFX, "SFX/nothing");
  EXPECT_EQ(audio->PlayerCount(SoundType::SFX), 0u);
  audio->StopByName(SoundType::BGM, "BGM/theme");
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, EveryTapAnywherePlaysTheTouchSound) {
  Frames(1);
  ui::EventSystem::Get().PointerDown(0, {10, 10});  // on nothing at all
  ui::EventSystem::Get().PointerUp(0, {10, 10});
  ASSERT_EQ(audio->PlayerCount(SoundType::SFX), 1u);
  EXPECT_TRUE(audio->Player(SoundType::SFX, 0).IsPlaying());
  // In the fixture's table only the touch sound has volume 0.6, which identifies the clip that was
  // played.
  EXPECT_FLOAT_EQ(audio->Player(SoundType::SFX, 0).Volume(), 0.6f);
}

using AudioClipTableTest = testing::EngineTest;

// Uses the plain engine fixture, so it also runs without a sound driver: names are looked up and
// nothing is played.
TEST_F(AudioClipTableTest, TheGamesTableNamesTheClipsThatTheCodePlays) {
  auto& audio = scene->AddRoot("audio").Add<AudioManager>();
  audio.LoadTable(AudioManager::DefaultTable(), AudioManager::DefaultClipFolder());
  for (const char* name : {"BGM/MainMusic", "BGM/BossNho", "BGM/BossTo", "SFX/sfx_touch"})
    EXPECT_TRUE(audio.HasClip(name)) << name;
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace lf
