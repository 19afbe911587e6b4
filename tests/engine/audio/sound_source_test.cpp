/*
 * Checks a SoundSource on a scene node: it stays silent until Play is called, even with a looping
 * clip set, and falls silent when its node is made inactive.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/tone_file.h"
#include "engine/scene/node.h"
#include "engine/temp_folder.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using SoundSourceTest = testing::EngineTest;

TEST_F(SoundSourceTest, PlaysOnlyWhenAskedAndStopsWithItsNode) {
  const test::TempFolder folder;
  Node& music = scene->AddRoot("poolBGM");
  auto& source = music.Add<SoundSource>();
  if (!runtime->Service<AudioDevice>().HasSound()) GTEST_SKIP() << "no sound driver";
  source.SetClip(
      runtime->Service<AudioDevice>().LoadClip(test::WriteTone(folder.Path() / "theme.wav", 50ms)));
  // Looping keeps the 50 ms clip from running out, so the silence at the end can only come from
  // the node.
  source.SetLoop(true);
  Frames(2);
  EXPECT_FALSE(source.IsPlaying()) << "nothing starts by itself";
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  music.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace lf
