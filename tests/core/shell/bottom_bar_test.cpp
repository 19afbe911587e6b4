/*
 * Tests the rules of the bottom bar's tabs: one open at a time, reminders that wait for the battle
 * tab, and the hero tab's badge. Events only announce that something changed; the tabs then read
 * the state through callbacks that the fixture answers from progress and waiting, and reminders
 * are recorded in shown. Two plain functions, for reminder keys and for the shop's reset, are
 * checked with tables.
 */
#include <gtest/gtest.h>

#include "core/notification_event.h"
#include "core/quest_event.h"
#include "core/sheet_controller.h"
#include "core/shell/sheet_button_tabs.h"
#include "data/tables/quest_kinds.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class HeroSheet : public Sheet {};

// The hero and battle tabs over a sheet container, with the campaign's gauges in the test's hands.
class BottomBar : public testing::EngineTest {
 protected:
  BottomBar() {
    const Template& heroSheet = runtime->templates().Register("UI/Sheets/HeroSheet", [](Node& root) {
      root.Add<ui::RectTransform>().Stretch();
      root.Add<HeroSheet>();
    });
    Node& canvas = scene->AddRoot("Canvas");
    // The canvas stays inactive while the tabs are wired, so that they come alive only once their
    // callbacks and the controller's buttons are set.
    canvas.SetActive(false);
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    controller = &canvas.AddChild("SheetController").Add<SheetController>();
    controller->_sheetContainer = canvas.AddChild("sheets");
    hero = &Tab<SheetButtonHero>(canvas, "hero", &heroSheet);
    battle = &Tab<SheetButtonBattle>(canvas, "battle", nullptr);
    battle->readProgress = [this] { return progress; };
    battle->showReminder = [this](const std::string& key) { shown.push_back(key); };
    for (int source = 0; source < 4; ++source)
      hero->sources[source] = [this, source] { return waiting[source]; };
    controller->_heroSheetButton = *hero;
    controller->attackButton = *battle;
    canvas.SetActive(true);
    Frames(1);
  }
  template <class T>
  T& Tab(Node& canvas, std::string name, const Template* sheet) {
    Node& node = canvas.AddChild(std::move(name));
    auto& tab = node.Add<T>();
    tab.sheet = sheet;
    tab.rectTransform = node.Add<ui::RectTransform>();
    tab.noti = node.AddChild("noti");
    tab.noti->SetActive(false);
    return tab;
  }
  // The level is stored before the event goes out, because the battle tab reads progress when it
  // hears the event.
  void ClearLevel(int32_t level) {
    progress.levelBossHp = level;
    QuestEvent::Trigger(MainQuestType::ClearLevel);
  }

  SheetController* controller;
  SheetButtonHero* hero;
  SheetButtonBattle* battle;
  // Quest 30 lies between 25 and 36, the quests from which the two reminder keys of the table
  // below are given.
  UnlockProgress progress{.doingQuestIndex = 30};
  std::array<bool, 4> waiting{};
  std::vector<std::string> shown;
};

TEST_F(BottomBar, OneTabOpenAtATime) {
  hero->OnClick();
  EXPECT_TRUE(hero->isOpen());
  EXPECT_EQ(hero->rectTransform->sizeDelta, SheetButton::kOpenSize);
  battle->OnClick();
  EXPECT_TRUE(battle->isOpen());
  EXPECT_FALSE(hero->isOpen());
  EXPECT_EQ(hero->rectTransform->sizeDelta, SheetButton::kClosedSize);
  EXPECT_EQ(controller->GetSheetOpen(), nullptr);
}

// Levels 20 and 30 each queue a reminder and 21 none, so two are waiting when the battle tab
// opens. Level 60 then comes with the tab already open and makes the third shown.
TEST_F(BottomBar, RemindersWaitForTheBattleTabAndShowOneAtATime) {
  hero->OnClick();
  ClearLevel(20);
  ClearLevel(21);  // releases nothing
  ClearLevel(30);
  Frames(5);
  EXPECT_TRUE(shown.empty()) << "another tab is open";
  EXPECT_EQ(battle->queuedReminders(), 2u);

  battle->OnClick();
  Frames(3);
  EXPECT_EQ(shown, (std::vector<std::string>{"tut_25.0", "tut_25.0"}));
  // The battle tab again, and a reminder while it is open: each shows once.
  battle->OnClick();
  ClearLevel(60);
  Frames(3);
  EXPECT_EQ(shown.size(), 3u);
}

TEST(FeatureReminders, FollowTheLevelAndTheQuestReached) {
  struct Case {
    int32_t level, quest;
    std::optional<std::string> key;
  };
  // Level and quest must both fit: level 60 gives nothing at quest 24 and its key from 25 on,
  // level 15 changes likewise between 35 and 36, and level 11 has no key even at quest 99.
  for (const Case& c : {Case{60, 24, std::nullopt}, Case{60, 25, "tut_25.0"}, Case{100, 25, "tut_25.0"},
                        Case{15, 35, std::nullopt}, Case{15, 36, "tut_36.0"}, Case{90, 40, "tut_36.0"},
                        Case{11, 99, std::nullopt}})
    EXPECT_EQ(FeatureReminderKey(c.level, c.quest), c.key) << c.level << " at quest " << c.quest;
}

TEST_F(BottomBar, TheHeroBadgeStaysWhileAnySourceIsListed) {
  NotificationEvent::TriggerSummonGear();
  EXPECT_FALSE(hero->noti->activeSelf()) << "nothing waits for the gear yet";
  waiting[SheetButtonHero::kGear] = true;
  NotificationEvent::TriggerSummonGear();
  waiting[SheetButtonHero::kSkills] = true;
  NotificationEvent::TriggerSummonSkill();
  // A repeated event must not list the skills twice, or one removal would leave the badge on.
  NotificationEvent::TriggerSummonSkill();
  EXPECT_EQ(hero->listNotifications(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(hero->noti->activeSelf());

  // The flag passed in decides: the gear leaves the list although waiting still says true for it.
  hero->CheckNotifications(SheetButtonHero::kGear, false);
  EXPECT_TRUE(hero->noti->activeSelf()) << "the skills are still listed";
  hero->CheckNotifications(SheetButtonHero::kSkills, false);
  EXPECT_FALSE(hero->noti->activeSelf());
}

TEST(ShopBadge, AResetIsDueWithAtMostOneWholeSecondLeft) {
  struct Case {
    double secondsLeft;
    bool due;
  };
  // Fractions are dropped, so 1.9 counts as 1 and is due while 2.0 is not. A reset 30 seconds past
  // is due as well, but -3e9, below the range of a 32-bit integer, is expected not to be.
  for (const Case& c : {Case{1.0, true}, Case{1.9, true}, Case{2.0, false}, Case{0, true}, Case{-30, true},
                        Case{-3e9, false}})
    EXPECT_EQ(IsResetDue(c.secondsLeft), c.due) << c.secondsLeft;
}

}  // namespace
}  // namespace lf
