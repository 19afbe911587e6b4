/*
 * Plays short generated tones through AudioPlayer and follows IsPlaying as a clip runs out, loops,
 * pauses or is stopped. The fixture owns the folder, the device and one shared 60 ms clip, and its
 * tests are skipped when the device has no sound. The last test stands outside the fixture because
 * it opens a device of its own that is expected to be silent. Playback runs in real time, so the
 * tests sleep or poll.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/tone_file.h"
#include "engine/log_capture.h"
#include "engine/temp_folder.h"

namespace lf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WriteTone;

// Polls every 2 ms and returns as soon as the condition holds. The condition is tested before the
// clock, so it is asked at least once even with a limit of zero.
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

  // The order of these members matters: the clip's initializer writes into the folder and loads
  // through the device, so both must be built first. Destruction runs the other way, and the clip
  // is let go before them.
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
  // Five times the clip's 60 ms, so a clip that did not loop would have ended by now.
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
  // One Stop has to end all the overlapping one-shots, not just the latest.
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
      // The message must contain the file's name, so that whoever reads the error knows which
      // sound failed.
      EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
    }
  }
}

TEST(AudioWithoutDevice, IsSilentAndSaysSoOnce) {
  const test::TempFolder folder;
  // Set up before the device, so that a line logged while the device opens is counted too.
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
