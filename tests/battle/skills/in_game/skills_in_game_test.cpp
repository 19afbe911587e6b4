#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "battle/relics/relic_skill_manager.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// The real game on a save whose six slots hold one skill of each pattern and more, with automatic casting
// on and the campaign far enough for every slot to be open, and with an attack relic equipped.
TEST(SkillsInTheGame, TheBarCastsEverySlotByItselfAndTheEquippedRelicActs) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.seed = 3;
  options.start = StartGame;
  options.load = {{"levelBossHp", "120"},
                  {"doingQuestIndex", "40"},
                  {"isSkillAuto", "True"},
                  {"statsMissionRelic23", "Selected"}};
  const int skills[] = {0, 10, 13, 1, 5, 20};
  for (int slot = 0; slot < 6; ++slot) {
    const std::string id = std::to_string(skills[slot]);
    options.load["skillFragment_" + id] = "1";
    options.load["skillEquippedSlot_" + id] = std::to_string(slot);
    options.load["skillSlotState_" + std::to_string(slot)] = "1";
  }
  Driver driver(std::move(options));
  PlayPastTheSplash(driver, 4);
  for (int page = 0; page < 3 && !driver.Look().popups.empty(); ++page) {
    driver.Tap("btnClose");
    driver.Run(1);
  }
  driver.Run(45);

  SkillManager* bar = SkillManager::Find();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Checkers().size(), 6u);
  for (const auto& [slot, checker] : bar->Checkers()) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(checker->SkillId(), skills[slot]);
    EXPECT_GE(checker->CastCount(), 1);
    EXPECT_TRUE(checker->CastButton() && checker->CastButton()->IsUnlocked());
  }
  const RelicSkillManager* relics = RelicSkillManager::Find();
  ASSERT_NE(relics, nullptr);
  EXPECT_NE(relics->GetBaseRelicSkill(23), nullptr);
  EXPECT_FLOAT_EQ(HeroData::Instance()->GetPercentOwnedAtkOfOwnedType(OwnedType::RelicSkill).ToFloat(),
                  relics->GetStatsRelicSkill(23));
  EXPECT_EQ(driver.Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
