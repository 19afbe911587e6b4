/*
 * Tests the main interface at two scales: single feature buttons with their badges, and the whole
 * menu as built by UiMainMenu. Unlocking shows a button and lets it hear game events; in the menu,
 * the unlock events make tabs and buttons compare their requirements with the progress reached.
 * Balances, progress and the time since the last reward come from callbacks, so a test changes a
 * value and then sends the event that makes the interface read it. Animated parts are checked by
 * running frames by hand.
 */
#include <gtest/gtest.h>

#include "core/shell/button_base_screen_main.h"
#include "core/shell/notification.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "core/ui_game_event.h"
#include "core/unlock_event.h"
#include "data/tables/quest_kinds.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A feature button of a kind, hidden in its body until unlocked, with a badge and a popup that counts.
class FeatureButtons : public testing::EngineTest {
 protected:
  ButtonBaseScreenMain& Make(PopupType type) {
    Node& total = scene->AddRoot(std::string(ToString(type)));
    // The parent is switched off before the button is added, so the button does not come alive
    // with its fields unset. It stays off until Unlock().
    total.SetActive(false);
    total.Add<ui::RectTransform>();
    Node& node = total.AddChild("button");
    node.Add<ui::RectTransform>();
    node.Add<ui::Image>();
    node.Add<ui::Button>();
    auto& button = node.Add<ButtonBaseScreenMain>();
    button.popupType = type;
    button.total = total;
    button.noti = node.AddChild("noti");
    button.openPopup = [this] { ++opened; };
    button.isNoti = [this] { return waiting; };
    Frames();
    return button;
  }
  // Game time in quarter seconds, as frames would bring it.
  void Advance(float seconds) {
    // A quarter is exact in binary, so the sum does not drift: Advance(1.25f) runs exactly five
    // frames.
    for (float t = 0; t < seconds; t += 0.25f) runner->Frame(0.25f, false);
  }
  int opened = 0;
  bool waiting = true;
};

TEST_F(FeatureButtons, HiddenAndDeafUntilUnlockedThenOpenTheirPopup) {
  ButtonBaseScreenMain& spin = Make(PopupType::PopupLuckySpin);
  // The badge is lit by hand so that a locked button reacting to the event would be caught: after
  // the unlock, the same event puts it out.
  spin.noti->SetActive(true);
  UiGameEvent::Trigger(UiGameEventType::SpinFree);
  EXPECT_TRUE(spin.IsNoti()) << "a notice before the unlock changes nothing";
  EXPECT_FALSE(spin.total->activeSelf());

  spin.Unlock();
  EXPECT_TRUE(spin.total->activeSelf());
  spin.InvokeOnClick();
  EXPECT_EQ(opened, 1);
  UiGameEvent::Trigger(UiGameEventType::SpinFree);
  EXPECT_FALSE(spin.IsNoti());
}

TEST_F(FeatureButtons, TheWelcomeBackBadgeReturnsTenMinutesAfterItWasSeen) {
  ButtonBaseScreenMain& back = Make(PopupType::PopupWelcomeBack);
  back.Unlock();
  UiGameEvent::Trigger(UiGameEventType::NotiWelcomeBack);
  EXPECT_FALSE(back.IsNoti());
  Advance(ButtonBaseScreenMain::kWelcomeBackBadgeSeconds - 1);
  EXPECT_FALSE(back.IsNoti());
  // Seen again meanwhile: the clock starts over.
  UiGameEvent::Trigger(UiGameEventType::NotiWelcomeBack);
  // This makes one second more than the full wait since the first event, so the badge would be
  // back by now if the second event had not restarted the clock.
  Advance(2);
  EXPECT_FALSE(back.IsNoti());
  Advance(ButtonBaseScreenMain::kWelcomeBackBadgeSeconds);
  EXPECT_TRUE(back.IsNoti());
}

TEST_F(FeatureButtons, TheWelcomeBackRewardOpensAfterFiveMinutesAndBadgesAfterTen) {
  // The limit is inclusive: 299 seconds are too few, 300 are enough.
  EXPECT_FALSE(ShouldQueueWelcomeBack(4 * 60 + 59));
  EXPECT_TRUE(ShouldQueueWelcomeBack(5 * 60));

  ButtonBaseScreenMain& back = Make(PopupType::PopupWelcomeBack);
  int queued = 0;
  // At 599 seconds the reward is already due and is queued by the unlock itself, while the badge
  // still lacks one second; the 1.25 seconds run below carry it past 600.
  back.secondsSinceWelcomeBack = [] { return int64_t{599}; };
  back.queueWelcomeBack = [&queued] { ++queued; };
  back.Unlock();
  EXPECT_EQ(queued, 1);
  EXPECT_FALSE(back.IsNoti()) << "599 seconds: the badge is a second away";
  Advance(1.25f);
  EXPECT_TRUE(back.IsNoti());
}

// The main interface built whole, as the battle scene builds it.
class MainMenu : public testing::EngineTest {
 protected:
  MainMenu() {
    Node& root = scene->AddRoot("UiMainMenu");
    // Kept inactive until progress can be read and the whole tree is built, as the menu's parts
    // read progress to decide what is locked.
    root.SetActive(false);
    menu = &root.Add<UiMainMenu>();
    menu->readProgress = [this] { return progress; };
    menu->Build(root);
    root.SetActive(true);
    Frames();
  }
  ButtonBaseScreenMain& Feature(PopupType type) const {
    for (const auto& button : menu->featureButtons)
      if (button->popupType == type) return *button;
    // Throws rather than returning a null, so a test asking for a missing button stops with a
    // clear message.
    throw std::logic_error("no such feature button");
  }
  UiMainMenu* menu;
  UnlockProgress progress;
};

TEST_F(MainMenu, FlyingRewardsLandOnTheirCounterOrTab) {
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::Coin), menu->posSpamGold.get());
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::Gem), menu->posSpamGem.get());
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::PiecesPellune), &menu->tabHero->node());
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::GoldRushKey), &menu->tabExplore->node());
  // Items without a counter or tab of their own fall back to the menu's node. The lookup by reward
  // type returns a pointer instead, and for Emerald it is null, so its callers must check.
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::HeroPiece), &menu->node());
  EXPECT_EQ(&menu->GetPosSpamFly(ItemType::KeyDungeonRandom), &menu->node());
  EXPECT_EQ(menu->GetPosSpamFly(RewardType::Emerald), nullptr);
  EXPECT_EQ(menu->GetPosSpamFly(RewardType::Drill), &menu->tabExplore->node());
  EXPECT_EQ(menu->GetPosSpamFly(RewardType::Pellune), &menu->tabHero->node());
  EXPECT_EQ(&menu->GetPosSpamFly(SummonType::Companions), &menu->tabPet->node());
  EXPECT_EQ(&menu->GetPosSpamFly(SummonType::Skills), &menu->tabHero->node());
}

TEST_F(MainMenu, TheWalletCountersFollowTheBalances) {
  LargeNumber coins(1500);
  menu->readBalance = [&coins](ItemType item) { return item == ItemType::Coin ? coins : LargeNumber(7); };
  // The menu was built before readBalance was replaced, so the first reading is asked for by hand.
  // The later change to 20 reaches the counter through the event alone.
  menu->RefreshWallet();
  EXPECT_EQ(menu->txtCoin->text(), "1.5A");
  EXPECT_EQ(menu->txtGem->text(), "7");
  coins = LargeNumber(20);
  InGameEvent::TriggerChangeItemType(ItemType::Coin);
  EXPECT_EQ(menu->txtCoin->text(), "20");
}

TEST_F(MainMenu, StartsOnTheBattleTabAndOpensFeaturesAsTheGaugesRise) {
  EXPECT_TRUE(menu->tabBattle->isOpen());
  EXPECT_EQ(menu->tabBattle->rectTransform->sizeDelta, SheetButton::kOpenSize);
  EXPECT_TRUE(menu->tabHero->IsLock()) << "a new player has not reached quest 12";
  EXPECT_TRUE(menu->tabPet->IsLock());
  EXPECT_TRUE(Feature(PopupType::PopupCollection).total->activeSelf());
  EXPECT_FALSE(Feature(PopupType::PopupBlessing).total->activeSelf());
  EXPECT_FALSE(Feature(PopupType::PopupDailyMonth).total->activeSelf());

  // Quest 12 opens the hero and shop tabs but not the pets. Level 4 is enough for the monthly
  // button, which still waits for an event of its own kind, and too low for the daily quests at 7.
  progress = {.doingQuestIndex = 12, .levelBossHp = 4};
  UnlockEvent::Trigger(UnlockType::Quest);
  EXPECT_FALSE(menu->tabHero->IsLock());
  EXPECT_FALSE(menu->tabShop->IsLock());
  EXPECT_TRUE(menu->tabPet->IsLock());
  EXPECT_TRUE(Feature(PopupType::PopupBlessing).total->activeSelf());
  EXPECT_FALSE(Feature(PopupType::PopupDailyMonth).total->activeSelf()) << "waits for a level notice";
  UnlockEvent::Trigger(UnlockType::Level);
  EXPECT_TRUE(Feature(PopupType::PopupDailyMonth).total->activeSelf());
  EXPECT_FALSE(Feature(PopupType::PopupDailyQuest).total->activeSelf()) << "opens at level 7";
}

TEST_F(MainMenu, TheWaveTrackFillsToItsMarkBeforeLightingIt) {
  const auto mark = [this](int wave) { return menu->waveMarks[wave]->pictureName(); };
  const auto fill = [this] { return menu->waveTrackFill->fill.amount; };
  menu->SetWave(2);
  EXPECT_EQ(mark(1), "ui/wave-done");
  EXPECT_EQ(mark(3), "ui/wave-ahead");
  EXPECT_NE(mark(2), "ui/wave-now") << "lit once the fill arrives";
  // Thirty frames of 0.02 give the fill 0.6 seconds to arrive; only then is the mark lit.
  for (int frame = 0; frame < 30; ++frame) runner->Frame(0.02f, false);
  EXPECT_FLOAT_EQ(fill(), 0.5f);
  EXPECT_EQ(mark(2), "ui/wave-now");

  // A wave beyond the marks changes nothing.
  menu->SetWave(9);
  EXPECT_EQ(mark(2), "ui/wave-now");
  // A new level starts the track over: the fill runs back, every mark but the first ahead.
  menu->SetWave(0);
  // The marks fall back at once, before any frame has run; only the fill and the lighting of the
  // first mark take time.
  EXPECT_EQ(mark(1), "ui/wave-ahead");
  EXPECT_EQ(mark(2), "ui/wave-ahead");
  for (int frame = 0; frame < 30; ++frame) runner->Frame(0.02f, false);
  EXPECT_FLOAT_EQ(fill(), 0.0f);
  EXPECT_EQ(mark(0), "ui/wave-now");
}

TEST_F(MainMenu, TheToastTellsItsLevelShowsTwoSecondsAndShrinksAway) {
  Notification& toast = *menu->notification;
  // The text names the level before the one passed in: 5 reads as 4.
  toast.Lock(5);
  EXPECT_EQ(toast.txtDes->text(), "Unlock after level 4");
  EXPECT_TRUE(toast.notiObject->activeSelf());
  Frames(60);
  toast.SetText("Not yet");  // while shown: the words change, the clock does not
  EXPECT_EQ(toast.txtDes->text(), "Not yet");
  Frames(60 + 3);
  EXPECT_TRUE(toast.notiObject->activeSelf()) << "shrinking";
  // By now 123 frames have passed, just over two seconds. Had SetText() restarted the clock, the
  // toast would still be waiting here instead of gone.
  Frames(static_cast<int>(toast.timerAnimation * 60) + 2);
  EXPECT_FALSE(toast.notiObject->activeSelf());
  // The shrinking must leave the scale at one again, or the next toast would appear at no size.
  EXPECT_EQ(toast.notiObject->localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace lf
