#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/log_capture.h"
#include "engine/temp_folder.h"

namespace lf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 22050;

// Writes a mono PCM WAV of a tone, `bitsPerSample` 16 unless a test wants a format the game refuses.
fs::path WriteTone(const fs::path& file, std::chrono::milliseconds length, int bitsPerSample = 16) {
  const int samples = static_cast<int>(kRate * length.count() / 1000);
  const int bytesPerSample = bitsPerSample / 8;
  const auto u32 = [](std::ofstream& out, std::uint32_t v) {
    out.write(reinterpret_cast<const char*>(&v), 4);
  };
  const auto u16 = [](std::ofstream& out, std::uint16_t v) {
    out.write(reinterpret_cast<const char*>(&v), 2);
  };
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  u32(out, 36 + samples * bytesPerSample);
  out << "WAVEfmt ";
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, kRate);
  u32(out, kRate * bytesPerSample);
  u16(out, bytesPerSample);
  u16(out, bitsPerSample);
  out << "data";
  u32(out, samples * bytesPerSample);
  for (int i = 0; i < samples; ++i) {
    const double wave = std::sin(i * 2 * M_PI * 440 / kRate);
    if (bitsPerSample == 16) {
      u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000)));
    } else {
      out.put(static_cast<char>(static_cast<std::uint8_t>(128 + wave * 60)));
    }
  }
  return file;
}

template <typename Condition>
bool Within(std::chrono::milliseconds limit, Condition condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!device_.HasSound()) GTEST_SKIP() << "no sound driver (tests run with ALSOFT_DRIVERS=null)";
  }

  test::TempFolder folder_;
  AudioDevice device_;
  const std::shared_ptr<const AudioClip> blip_ =
      device_.LoadClip(WriteTone(folder_.Path() / "blip.wav", 60ms));
};

TEST_F(AudioPlayerTest, PlaysAClipToItsEnd) {
  EXPECT_NEAR(blip_->DurationSeconds(), 0.06f, 0.001f);
  AudioPlayer player(device_);
  player.SetClip(blip_);
  player.SetVolume(0.5f);
  player.SetPitch(1.2f);
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(Within(2s, [&] { return !player.IsPlaying(); }));
}

TEST_F(AudioPlayerTest, LoopsPausesAndStops) {
  AudioPlayer player(device_);
  player.SetClip(blip_);
  player.SetLoop(true);
  player.Play();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(player.IsPlaying()) << "a looping clip goes on past its length";
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  player.Resume();
  EXPECT_TRUE(player.IsPlaying());
  player.SetMute(true);
  EXPECT_TRUE(player.IsPlaying()) << "muting keeps the clip running";
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndEndByThemselves) {
  AudioPlayer player(device_);
  player.SetLoop(true);
  for (int i = 0; i < 3; ++i) player.PlayOneShot(blip_, 0.2f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Clip(), nullptr) << "a one-shot leaves the main clip alone";
  EXPECT_TRUE(Within(2s, [&] { return !player.IsPlaying(); })) << "one-shots never loop";

  for (int i = 0; i < 20; ++i) player.PlayOneShot(blip_);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, RefusesFilesItCannotPlay) {
  std::ofstream(folder_.Path() / "text.wav") << "not a sound";
  for (const fs::path& file : {folder_.Path() / "missing.wav", folder_.Path() / "text.wav",
                               WriteTone(folder_.Path() / "eight-bit.wav", 10ms, 8)}) {
    try {
      device_.LoadClip(file);
      ADD_FAILURE() << file << " loaded";
    } catch (const AudioError& error) {
      EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
    }
  }
}

TEST(AudioWithoutDevice, IsSilentAndSaysSoOnce) {
  const test::TempFolder folder;
  const test::LogCapture log;
  AudioDevice device("lanternfall test: no such device");
  EXPECT_FALSE(device.HasSound());
  const auto clip = device.LoadClip(WriteTone(folder.Path() / "blip.wav", 100ms));
  EXPECT_NEAR(clip->DurationSeconds(), 0.1f, 0.001f);
  device.SetMasterVolume(0.5f);
  AudioPlayer player(device);
  player.SetClip(clip);
  player.SetLoop(true);
  player.Play();
  player.PlayOneShot(clip);
  player.Pause();
  player.Resume();
  EXPECT_FALSE(player.IsPlaying());
  player.Stop();
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace lf
