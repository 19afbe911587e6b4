/*
 * Checks the static Trigger methods of the gameplay, interface and notification events by
 * recording what reaches a listener. A Trigger method fills the payload of a shared record and
 * then dispatches it, and one call may raise one record, two or none. Payload slots are not
 * cleared between triggers, so their values can outlive the event that set them. The tests
 * therefore look at the recorded copies, at the shared record, or at both.
 */
#include <gmock/gmock.h>

#include "core/event_register.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "core/ui_game_event.h"
#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "data/tables/quest_kinds.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Hears gameplay and interface events and keeps each record as it arrived.
struct Recorder : QBEventListener<InGameEvent>,
                  QBEventListener<UiGameEvent>,
                  QBEventListener<NotificationEvent> {
  // One object listens to three event types, and each registration names its type so that the
  // right listener base is chosen.
  Recorder() {
    EventRegister::QBEventStartListening<InGameEvent>(this);
    EventRegister::QBEventStartListening<UiGameEvent>(this);
    EventRegister::QBEventStartListening<NotificationEvent>(this);
  }
  // Events arrive by value, so a stored entry does not change when a later trigger writes to the
  // shared record.
  void OnQBEvent(InGameEvent e) override { inGame.push_back(e); }
  void OnQBEvent(UiGameEvent e) override { ui.push_back(e); }
  void OnQBEvent(NotificationEvent e) override { notices.push_back(e); }
  std::vector<InGameEvent> inGame;
  std::vector<UiGameEvent> ui;
  std::vector<NotificationEvent> notices;
};

// Reduces the records to their kinds, which lets a test compare order and number in one go and
// ignore the payload.
std::vector<InGameEventType> Kinds(const std::vector<InGameEvent>& records) {
  std::vector<InGameEventType> kinds;
  for (const auto& r : records) kinds.push_back(r.EventType);
  return kinds;
}

using EventRecordsTest = testing::EngineTest;

// Adding or moving a kind so that any of these numbers shifts fails here. UnlockHero at 34 and a
// count of 35 fit numbering from 0 without gaps.
TEST_F(EventRecordsTest, KindsKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(InGameEventType::FirstPurchase), 28);
  EXPECT_EQ(static_cast<int>(InGameEventType::OnBuyAutoBlessing), 30);
  EXPECT_EQ(static_cast<int>(InGameEventType::UnlockHero), 34);
  EXPECT_EQ(static_cast<int>(UiGameEventType::HideNavQuestStats), 22);
  EXPECT_EQ(static_cast<int>(NotificationType::FreePackage), 14);
  EXPECT_EQ(Count<InGameEventType>(), 35u);
}

TEST_F(EventRecordsTest, OwnedStatsUpdateAlwaysRaisesTwoDispatches) {
  Recorder recorder;
  const auto attack = AttributeType::ATTACK;
  // The flag is passed both ways because it must not alter what is raised: two calls give the same
  // pair of kinds twice, in the same order.
  InGameEvent::TriggerUpdateOwnerStats(attack, false);
  InGameEvent::TriggerUpdateOwnerStats(attack, true);
  EXPECT_THAT(
      Kinds(recorder.inGame),
      ::testing::ElementsAre(InGameEventType::UpdateOwnerEffect, InGameEventType::UpdateTotalStatsEnd,
                             InGameEventType::UpdateOwnerEffect, InGameEventType::UpdateTotalStatsEnd));
}

TEST_F(EventRecordsTest, TheItemTypeSlotKeepsItsLastValue) {
  Recorder recorder;
  const auto coin = ItemType::Coin;
  InGameEvent::TriggerChangeItemType(coin);
  InGameEvent::TriggerFirstPurchase();
  ASSERT_EQ(recorder.inGame.size(), 2u);
  EXPECT_EQ(recorder.inGame[1].EventType, InGameEventType::FirstPurchase);
  // The purchase event carries no item of its own and still shows Coin from the trigger before it.
  // A listener has to look at EventType before it reads this slot.
  EXPECT_EQ(recorder.inGame[1].ItemType, coin);
}

TEST_F(EventRecordsTest, EndStateFollowsTheBattleState) {
  Recorder recorder;
  auto& battle = scene->AddRoot("battle").Add<GameManager>();
  Frames(1);
  // TriggerEndState takes no argument and reads the state of the battle in the scene. Win and Lose
  // raise one record apiece and Play raises none, so three calls leave two.
  battle.gameState = GameState::Win;
  InGameEvent::TriggerEndState();
  battle.gameState = GameState::Lose;
  InGameEvent::TriggerEndState();
  battle.gameState = GameState::Play;
  InGameEvent::TriggerEndState();
  EXPECT_THAT(Kinds(recorder.inGame),
              ::testing::ElementsAre(InGameEventType::WinState, InGameEventType::LoseState));
}

TEST_F(EventRecordsTest, InterfaceAndBadgePayloadsAreSetBeforeTheDispatch) {
  Recorder recorder;
  UiGameEvent::TriggerTutMainType(TutMainType::TutRelic);
  // The payload is read back from the shared record, while the recorder below confirms the kind
  // that was sent.
  EXPECT_EQ(UiGameEvent::shared().tutMainType, TutMainType::TutRelic);
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Skill, 7);
  EXPECT_EQ(UiGameEvent::shared().idItemCollection, 7);
  NotificationEvent::TriggerNotiSheet(NotificationType::RelicInfo, true);
  EXPECT_TRUE(NotificationEvent::shared().notiButtonSheet);
  ASSERT_EQ(recorder.ui.size(), 2u);
  EXPECT_EQ(recorder.ui[0].EventType, UiGameEventType::TutQuestClickButtonMain);
  EXPECT_EQ(recorder.ui[1].EventType, UiGameEventType::UpdateItemCollection);
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_EQ(recorder.notices[0].EventType, NotificationType::RelicInfo);
}

TEST_F(EventRecordsTest, NavigationNoticesLogOneLineEachWithTheAttributesName) {
  Recorder recorder;
  UiGameEvent::TriggerQuestNavigateStats(AttributeType::CRITICAL_DAMAGE);
  UiGameEvent::TriggerHideNavQuestTutStats(AttributeType::HEALTH);
  // The match is exact, so an extra log line would fail as well. The attribute is printed by its
  // enumerator name.
  EXPECT_THAT(lines, ::testing::ElementsAre("Trigger Navigate Stats: CRITICAL_DAMAGE",
                                            "Trigger Hide Navigate Stats: HEALTH"));
  // Both triggers write the same slot, so the second attribute has replaced the first.
  EXPECT_EQ(UiGameEvent::shared().navQuestData, AttributeType::HEALTH);
  ASSERT_EQ(recorder.ui.size(), 2u);
  EXPECT_EQ(recorder.ui[1].EventType, UiGameEventType::HideNavQuestStats);
}

}  // namespace
}  // namespace lf
