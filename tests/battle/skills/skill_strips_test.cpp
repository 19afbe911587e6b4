#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/skills/skill_battle_fixture.h"
#include "battle/skills/unique_skills.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"

namespace lf {
namespace {

using testing::SkillBattleTest;

// The gallery's strips of every skill: six moments of each as it plays at three standing enemies, cut from
// the field and side by side, one file a skill and one page of them all. Written only when LF_GALLERY names
// a folder (./check gallery does).
class SkillStrips : public SkillBattleTest {
 protected:
  static constexpr int kFrames = 6;
  static constexpr int kScale = 4;
  // The part of the 1080 x 1920 screen the field fills, in pixels.
  static constexpr int kTop = 330, kHeight = 720;

  SkillStrips() {
    // The hero's feet sit low in the cut, with room above for what falls and hovers.
    camera->node().SetPosition({1.2f, -2.4f, -10});
    const std::pair<const char*, float> layers[] = {
        {"scenery/sky", 0}, {"scenery/hills-far", 410}, {"scenery/hills-near", 490}, {"scenery/ground", 676}};
    int order = -100;
    for (const auto& [picture, top] : layers) {
      Node& layer = camera->node().AddChild(picture);
      layer.SetLocalPosition({-540 * kSvg, (960 - top) * kSvg, 10});
      auto& sprite = layer.Add<render::SpriteRenderer>();
      sprite.SetPicture(picture);
      sprite.sortingOrder = order++;
    }
    mode->heroStandsStill = true;
  }

  static constexpr float kSvg = 21.0f / 1920.0f;

  render::Bitmap Capture() {
    render::Bitmap frame;
    render::Graphics::Get().RequestCapture([&frame](render::Bitmap pixels) { frame = std::move(pixels); });
    runner->Frame(1.0f / 60.0f, true);
    return frame;
  }

  // One moment, cut to the field and shrunk by kScale (each pixel the mean of its block).
  static void Paste(const render::Bitmap& frame, render::Bitmap& strip, int column, int row) {
    const int width = frame.size.x / kScale, height = kHeight / kScale;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint32_t sum[3] = {0, 0, 0};
        for (int dy = 0; dy < kScale; ++dy)
          for (int dx = 0; dx < kScale; ++dx) {
            const std::uint32_t p = frame.At(x * kScale + dx, kTop + y * kScale + dy);
            sum[0] += (p >> 16) & 0xFF;
            sum[1] += (p >> 8) & 0xFF;
            sum[2] += p & 0xFF;
          }
        const std::uint32_t n = kScale * kScale;
        const std::uint32_t mean = 0xFF000000u | ((sum[0] / n) << 16) | ((sum[1] / n) << 8) | (sum[2] / n);
        const int px = column * width + x, py = row * height + y;
        strip.pixels[static_cast<std::size_t>(py * strip.size.x + px)] = mean;
      }
  }
};

TEST_F(SkillStrips, EverySkillPlaysOutFrameByFrame) {
  const char* out = std::getenv("LF_GALLERY");
  if (!out) GTEST_SKIP() << "LF_GALLERY names the folder of the strips";
  const std::filesystem::path folder = std::filesystem::path(out) / "skills";
  std::filesystem::create_directories(folder);
  struct Entry {
    std::string name;
    bool unique;
    float seconds;
  };
  std::vector<Entry> entries;
  // The summoned entity takes its time to come and bombard whatever its play time says.
  constexpr float kOuterEntitySeconds = 9.0f;
  for (const SkillData& row : tables->skills.rows)
    entries.push_back({row.skillPrefab, false,
                       row.skillPrefab == "OuterEntity" ? kOuterEntitySeconds : row.timePlay + 0.6f});
  for (const char* name : {"LanternSlash1", "LanternSlash2", "IronQuake1", "IronQuake2", "MoonVolley1",
                           "MoonVolley2", "BoulderRoar1", "BoulderRoar2", "ShadowHex1", "ShadowHex2"})
    entries.push_back({name, true, 3.0f});
  const int width = 1080 / kScale, height = kHeight / kScale;
  render::Bitmap page{{width * kFrames, height * static_cast<int>(entries.size())}, {}};
  page.pixels.assign(static_cast<std::size_t>(page.size.x) * static_cast<std::size_t>(page.size.y),
                     0xFF000000u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    Standing(3, 2.0f);
    hero->Machine().SetState(nullptr);
    if (entry.unique) {
      const Template& prefab =
          runtime->templates().Get(std::string(UseSkillState::kTemplatePrefix) + entry.name);
      ObjectPool::Spawn<BaseSkillCharacter>(prefab)->Play(nullptr);
    } else {
      const auto id =
          static_cast<int32_t>(&*std::ranges::find(tables->skills.rows, entry.name, &SkillData::skillPrefab) -
                               tables->skills.rows.data());
      skills->OnNewSkillEquipped(id, 0);
      skills->Checker(0)->ResetCooldown();
      skills->CastSkill(0);
    }
    render::Bitmap strip{{width * kFrames, height}, {}};
    strip.pixels.assign(static_cast<std::size_t>(strip.size.x) * static_cast<std::size_t>(strip.size.y), 0);
    for (int f = 0; f < kFrames; ++f) {
      Play(entry.seconds / kFrames);
      const render::Bitmap frame = Capture();
      ASSERT_EQ(frame.size.x, 1080);
      Paste(frame, strip, f, 0);
      Paste(frame, page, f, static_cast<int>(i));
    }
    EXPECT_TRUE(strip.SaveOpaquePng(folder / (entry.name + ".png")));
    skills->ResetAllSkills();
    manager->ClearListEnemy();
    Play(2.5f);
  }
  EXPECT_TRUE(page.SaveOpaquePng(std::filesystem::path(out) / "skills.png"));
}

}  // namespace
}  // namespace lf
