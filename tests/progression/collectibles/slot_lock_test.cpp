/*
 * Builds the lock of each skill and companion slot in eight languages and compares the text on the
 * lock with the message of a tap. Wording differs between languages, so the comparison rests on
 * the numbers found in the two texts. The language is set before a lock is built, and frames run
 * before its label is read.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/slot_parts.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

constexpr int32_t kCompanionSlots = 5;
constexpr const char* kLanguages[] = {"ENG", "THAI", "INDO", "POR", "SPN", "KOR", "CHINA", "JAP"};

// The numbers of a text in order: "Opens at stage 10-10" gives 10, 10.
std::vector<std::string> Numbers(const std::string& text) {
  // Digits are kept as strings, so leading zeros count and a thousands separator splits a number:
  // 1,000 gives 1 and 000.
  std::vector<std::string> numbers;
  // The iterator refers to this regex while it walks the text, so it has to be a named object that
  // outlives the loop.
  const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    numbers.push_back(it->str());
  return numbers;
}

class SlotLockTest : public testing::EngineTest {
 protected:
  SlotLockTest() { ui::Localization::Get().LoadTables(ui::Localization::DefaultFolder()); }
  // The localization is one shared object, so a language left set here would carry over into later
  // tests.
  ~SlotLockTest() override { ui::Localization::Get().SetLanguage(ui::Localization::kFallbackLanguage); }

  // What a slot's lock reads, and what its tap tells.
  struct Said {
    std::string lock, message;
  };
  // Each call adds another root to the scene and leaves the earlier ones there. The label is
  // looked up below the new lock, so it can't be mistaken for an older one.
  Said Lock(const UnlockData& requirement) {
    Node& slot = scene->AddRoot("slot");
    UnlockFeatureButton& lock = slot_parts::AddLock(slot, requirement);
    Frames();
    const ui::Label* text = lock.node().Find("txtLock")->Get<ui::Label>();
    return {std::string(text->text()), lock.GetTextUnlockRequirement()};
  }
};

TEST_F(SlotLockTest, TheLockAndItsMessageNameTheSameQuestOrStageInEveryLanguage) {
  std::vector<UnlockData> requirements;
  for (int32_t slot = 0; slot < SkillDataManager::SLOT_COUNT; ++slot)
    requirements.push_back(SkillDataManager::GetSlotRequirement(slot));
  for (int32_t slot = 0; slot < kCompanionSlots; ++slot)
    requirements.push_back(CompanionsDataManager::GetSlotRequirement(slot));
  for (const char* language : kLanguages) {
    ui::Localization::Get().SetLanguage(language);
    for (const UnlockData& requirement : requirements) {
      const Said said = Lock(requirement);
      // Without this check two texts that had lost their numbers would compare as equal.
      EXPECT_FALSE(Numbers(said.lock).empty()) << language << ": " << said.lock;
      EXPECT_EQ(Numbers(said.lock), Numbers(said.message))
          << language << ": " << said.lock << " / " << said.message;
    }
  }
  ui::Localization::Get().SetLanguage("ENG");
  // The last skill slot, once more in English, pins the exact wording, which the number comparison
  // leaves open.
  const Said last = Lock(SkillDataManager::GetSlotRequirement(SkillDataManager::SLOT_COUNT - 1));
  EXPECT_EQ(last.lock, "10-10");
  EXPECT_EQ(last.message, "Opens at stage 10-10");
}

}  // namespace
}  // namespace lf
