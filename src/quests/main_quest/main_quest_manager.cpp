/*
 * Runs the chain of main quests one at a time and draws the current one on its card. The saved
 * cursor holds the quest number, its count and a completed flag, while _doingQuest points at the
 * matching row and is null once the chain has ended. Quest events lead through UpdateProgressQuest
 * to CompleteQuest, which only raises the flag and lights the card; the reward waits for a press
 * on the card, which pays it and starts the next quest. Before completion the same press leads the
 * player to where the quest is done. OnBegin has to run before events count, since it restores the
 * row and registers the listeners.
 */
#include "quests/main_quest/main_quest_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "core/event_register.h"
#include "core/fly_item_manager.h"
#include "core/game_manager.h"
#include "core/popup_manager.h"
#include "core/sheet_button.h"
#include "core/sheet_controller.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "core/unlock_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "data/progress/research_data_manager.h"
#include "data/progress/summon_data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "mine/state/mine_data_manager.h"
#include "quests/navigate/navigate_manager.h"
#include "quests/tutorial/hand_focus.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shop/sheet_shop/sheet_shop.h"
#include "shop/summon/sheet_summon.h"

namespace lf {

namespace {

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }
QuestProgressData& Cursor() { return *QuestProgressData::Instance(); }

// The quests whose start opens tutorial pages, and what their last page hands on to.
struct StartPages {
  int quest;
  std::string_view unlockNotice;  // shown first when not empty
  std::vector<std::string> pages;
  std::function<void()> done;
};

std::vector<StartPages> StartPagesTable() {
  // Each closure holds its own copy of type, so it can still run long after this function has
  // returned.
  const auto step = [](TutMainType type) { return [type] { UiGameEvent::TriggerTutMainType(type); }; };
  return {
      {2, {}, {"tut_2.0"}, [] { UiGameEvent::Trigger(UiGameEventType::TutQuest2); }},
      {8, {}, {"tut_8.0"}, [] { UiGameEvent::Trigger(UiGameEventType::TutQuest8); }},
      {12, {}, {"tut_12.0"}, step(TutMainType::Quest12)},
      {25, "tut_25.0", {"tut_25.1"}, step(TutMainType::Quest25)},
      {36, "tut_36.0", {"tut_36.1"}, step(TutMainType::Quest36)},
      {43, {}, {"tut_43.0", "tut_43.1"}, step(TutMainType::Quest43)},
      {44, {}, {"tut_44.0"}, step(TutMainType::Quest44)},
  };
}

// Meant for rewards that pass IsKey: everything not named here falls to DungeonTrait, the Giant
// Demon key included. A new kind of key needs an entry in both functions, or its keys are added to
// the trait dungeon or not paid as keys at all.
StateSpamEnemy KeyMode(RewardType reward) {
  switch (reward) {
    case RewardType::EvilHuntKey:
      return StateSpamEnemy::DungeonGem;
    case RewardType::GoldRushKey:
      return StateSpamEnemy::DungeonGold;
    case RewardType::EvilLairKey:
      return StateSpamEnemy::DungeonRelic;
    default:
      return StateSpamEnemy::DungeonTrait;
  }
}

bool IsKey(RewardType reward) {
  return reward == RewardType::EvilHuntKey || reward == RewardType::GoldRushKey ||
         reward == RewardType::EvilLairKey || reward == RewardType::GiantDemonKey;
}

}  // namespace

GemFlight SplitGemReward(int amount) {
  // The lower bound of 1 keeps the division below from dividing by zero for rewards under 20. 45
  // gems give 2 icons, a share of 22 and a last one of 23; 410 gives 20 icons after the cap, 19 of
  // them with 20 gems and the last with 30.
  const int icons = std::clamp(amount / MainQuestManager::kGemsPerIcon, 1, MainQuestManager::kMaxGemIcons);
  const int share = amount / icons;
  return {icons, share, amount - share * (icons - 1)};
}

int MainQuestManager::IndexDoingQuest() const {
  // Falls back to the saved number while no row is held, which is the case before OnBegin and
  // after the last claim.
  return _doingQuest ? _doingQuest->index : Cursor().DoingQuestIndex();
}

bool MainQuestManager::IsChainFinished() const {
  return Cursor().DoingQuestIndex() > static_cast<int>(_data.size());
}

void MainQuestManager::OnBegin() {
  if (_button) _button->onClick.Connect(this, &MainQuestManager::OnClickButton);
  // Zero means that no quest was ever started. A saved quest is resumed with ShowQuest, not
  // StartQuest, because StartQuest would wipe its count and completed flag and open its tutorial
  // again.
  const int saved = Cursor().DoingQuestIndex();
  if (saved > static_cast<int>(_data.size())) {
    HideQuest();  // the chain was finished in an earlier run
  } else if (saved != 0) {
    _doingQuest = &_data[saved - 1];
    ShowQuest(_doingQuest->index);
  } else {
    StartQuest(1);
  }
  EventRegister::QBEventStartListening<QuestEvent>(this);
  EventRegister::QBEventStartListening<InGameEvent>(this);
}

// Mirrors the two registrations in OnBegin; a listener type added there has to be dropped here
// too.
void MainQuestManager::OnRemoved() {
  EventRegister::QBEventStopListening<QuestEvent>(this);
  EventRegister::QBEventStopListening<InGameEvent>(this);
}

// Numbers count from 1, so quest 1 is row 0. With 50 rows, StartQuest(51) takes the branch for the
// end of the chain and stores 51, which OnBegin then recognises as finished.
void MainQuestManager::StartQuest(int questIndex) {
  if (questIndex > static_cast<int>(_data.size())) {
    // The cursor moves past the end, so that the last reward is not offered again at the next start.
    Cursor().SetIsCurrentQuestCompleted(false);
    Cursor().SetDoingQuestIndex(static_cast<int>(_data.size()) + 1);
    _doingQuest = nullptr;
    HideQuest();
    return;
  }
  _doingQuest = &_data[questIndex - 1];
  // The flag and the count are reset before ShowQuest, which may find the goal already met, for
  // example enough summons made earlier, and complete the quest at once. Resetting afterwards
  // would erase that completion.
  Cursor().SetIsCurrentQuestCompleted(false);
  Cursor().SetDoingQuestIndex(questIndex);
  Cursor().SetCurrentQuestProgress(0);
  CheckTutStartedQuest();
  ShowQuest(questIndex);
  // Sent last, so that listeners asking for the quest number already get the new one.
  UnlockEvent::Trigger(UnlockType::Quest);
}

void MainQuestManager::HideQuest() { node().SetActive(false); }

void MainQuestManager::SetNumberText() {
  if (!_questIndexText) return;
  _questIndexText->SetText(Cursor().IsCurrentQuestCompleted()
                               ? Localize("text_ClaimRewards")
                               : fmt::format("{} {}", Localize("text_Quest"), Doing().index));
}

void MainQuestManager::ShowQuest(int questIndex) {
  // The row is picked by position, but the texts and the next quest come from its index field. The
  // table therefore has to be in order without gaps: the row at position 4 must carry index 5.
  _doingQuest = &_data[questIndex - 1];
  const MainQuestData& quest = Doing();
  SetNumberText();
  if (_descriptionText) _descriptionText->SetText(Localize(fmt::format("Quest_{}", quest.index)));
  if (_rewardAmount) _rewardAmount->SetText(fmt::format("{}", quest.rewardAmount));
  // Some types, such as Try and ClearLevel, never write a count, so the previous quest's numbers
  // and bar have to be cleared here.
  if (textAmount) textAmount->SetText("");
  if (progressFill) progressFill->SetFillAmount(0);
  switch (quest.type) {
    case MainQuestType::Enhance:
      // Checks the hero's level at once, as the stat may have been raised before the quest came
      // up. The hint below is then skipped if that check completed the quest.
      UpdateProgressQuest(quest.type);
      if (quest.index >= 3 && quest.index <= kLastHintedQuest && !Cursor().IsCurrentQuestCompleted())
        UiGameEvent::TriggerQuestNavigateStats(quest.attributeType);
      break;
    case MainQuestType::Defeat:
      // Only draws the saved count. Going through UpdateProgressQuest would add a defeat each time
      // the card is redrawn, for instance on a change of language.
      WriteAmount(Cursor().CurrentQuestProgress(), quest.requestAmount);
      break;
    case MainQuestType::Try:
      break;
    default:
      UpdateProgressQuest(quest.type);
      break;
  }
  // Also needed for a quest saved as completed: CompleteQuest returns early for it and would leave
  // the card unlit. When the check above has just completed the quest, ShowNotification runs a
  // second time, which it allows for.
  if (Cursor().IsCurrentQuestCompleted()) {
    ShowNotification();
  } else {
    HideNotification();
  }
  if (_rewardIcon) {
    if (const auto* sprites = SpriteManager::Instance())
      _rewardIcon->SetPicture(sprites->GetSpriteReward(quest.rewardType));
  }
}

// The text may run past the goal, as in (7/5), while the bar stops at full. A goal of zero leaves
// the bar as it was and avoids a division by zero.
void MainQuestManager::WriteAmount(int have, int goal) {
  if (textAmount) textAmount->SetText(fmt::format("({}/{})", have, goal));
  if (progressFill && goal > 0)
    progressFill->SetFillAmount(std::clamp(static_cast<float>(have) / static_cast<float>(goal), 0.0f, 1.0f));
}

// Defeat is counted here, one per call, so it must be called once per event. Summon, Research and
// Mine read running totals kept elsewhere, so what was done before the quest counts and calling
// again does no harm.
void MainQuestManager::UpdateProgressQuest(MainQuestType type) {
  const MainQuestData& quest = Doing();
  const auto levelBossHp = [] { return PlayerData::Instance()->GetLevelBossHp(); };
  bool met = false;
  switch (type) {
    case MainQuestType::Defeat: {
      const int progress = Cursor().CurrentQuestProgress() + 1;
      Cursor().SetCurrentQuestProgress(progress);
      WriteAmount(progress, quest.requestAmount);
      met = progress >= quest.requestAmount;
      break;
    }
    case MainQuestType::Enhance: {
      // The goal is tested on the level plus one, not on the stored count: a target of 10 is met
      // once GetLevelStats gives 9.
      const int level = HeroData::Instance()->GetLevelStats(quest.attributeType);
      Cursor().SetCurrentQuestProgress(Cursor().CurrentQuestProgress() + 1);
      WriteAmount(level + 1, quest.targetAttributeLevel);
      met = level + 1 >= quest.targetAttributeLevel;
      break;
    }
    case MainQuestType::Try:
      // Met two below the quest's level: for level 10 a GetLevelBossHp of 8 is enough, as 8 + 1
      // reaches 10 - 1. ClearLevel below is stricter and needs 10 for the same level.
      met = levelBossHp() + 1 >= quest.level.ConvertToInt() - 1;
      break;
    case MainQuestType::Summon: {
      const int total = SummonDataManager::Instance()->GetSummonedTime(quest.summonType);
      WriteAmount(total, quest.requestAmount);
      met = total >= quest.requestAmount;
      break;
    }
    case MainQuestType::ClearLevel:
      met = levelBossHp() + 1 > quest.level.ConvertToInt();
      break;
    case MainQuestType::ClearDungeon: {
      // The dungeon kind is carried over by its number, so both enums have to give the same
      // dungeon the same value. With a requestAmount of 3, the quest is met when GetLevelState
      // gives 3.
      const auto mode = static_cast<StateSpamEnemy>(static_cast<int32_t>(quest.dungeonType));
      met = PlayerData::Instance()->GetLevelState(mode) + 1 > quest.requestAmount;
      break;
    }
    case MainQuestType::Research: {
      const int total = ResearchDataManager::Instance()->GetTotalLevelUpgrade();
      WriteAmount(total, quest.requestAmount);
      met = total >= quest.requestAmount;
      break;
    }
    case MainQuestType::Mine: {
      const MineDataManager* mine = MineDataManager::Instance();
      const int total = mine ? mine->GetTotalTilesMine() : 0;
      WriteAmount(total, quest.requestAmount);
      met = total >= quest.requestAmount;
      break;
    }
    case MainQuestType::UpgradeLevelHero:
      Cursor().SetCurrentQuestProgress(Cursor().CurrentQuestProgress() + 1);
      met = true;
      break;
    default:
      // A new quest type needs a case here, because ShowQuest sends every type it does not name to
      // this function.
      throw std::out_of_range(fmt::format("quest type {}", static_cast<int>(type)));
  }
  if (_descriptionText) _descriptionText->SetText(Localize(fmt::format("Quest_{}", quest.index)));
  if (met) CompleteQuest();
}

void MainQuestManager::CompleteQuest() {
  // Events keep arriving after the goal is met and before the claim; this stops them from running
  // the completion steps again.
  if (!_doingQuest || Cursor().IsCurrentQuestCompleted()) return;
  Cursor().SetIsCurrentQuestCompleted(true);
  if (_questIndexText) _questIndexText->SetText(Localize("text_ClaimRewards"));
  CheckTutComplete();
  ShowNotification();
}

void MainQuestManager::CheckTutComplete() {
  const int index = Doing().index;
  // Takes away the stat hints that CheckTutStartedQuest or a press on the card put up. Quest 1
  // instead points the hand at the card itself, to teach the claim.
  if (index == 3 || index == 5 || index == 6 || index == 8 || index == 10) {
    UiGameEvent::TriggerHideQuestTutStats(Doing().attributeType);
  } else if (index == 1) {
    if (auto* tut = TutDataManager::Instance())
      tut->ShowTutFocus(HandFocusDirection::left_down, nullptr, nullptr, _button.get(), nullptr, false);
  }
}

// Runs only from StartQuest, so a quest resumed after a restart does not open its pages again.
void MainQuestManager::CheckTutStartedQuest() {
  const MainQuestData& quest = Doing();
  if (quest.index == 3 || quest.index == 5 || quest.index == 6 || quest.index == 10) {
    UiGameEvent::TriggerQuestTutStats(quest.attributeType);
    return;
  }
  for (StartPages& start : StartPagesTable()) {
    if (start.quest != quest.index) continue;
    if (start.unlockNotice.empty()) {
      TutDataManager::OpenPages(start.pages, start.done);
      return;
    }
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // The popup's callback runs after this loop, and the table it walks, are gone, so the notice,
    // pages and follow-up are captured as copies. The pages wait for the notice to finish: quest
    // 25 shows tut_25.0 first and then opens tut_25.1.
    popups->OpenPopup<PopupUnlockFeature>([notice = Localize(start.unlockNotice), pages = start.pages,
                                           done = start.done](PopupUnlockFeature& popup) {
      popup.SetText(notice);
      popup.afterShowDone = [pages, done] { TutDataManager::OpenPages(pages, done); };
    });
    return;
  }
}

void MainQuestManager::ShowNotification() {
  if (_notification) _notification->SetActive(true);
  if (glow) glow->SetActive(true);
  // Fills the bar also for types that have no count to show.
  if (progressFill) progressFill->SetFillAmount(1);
  // The pulse loops without end until HideNotification kills it. The IsActive test keeps a
  // repeated call from stacking a second tween on the same node.
  if (scaleText && !pulse_.IsActive())
    pulse_ = tween::Scale(*scaleText, kPulseScale, kPulseSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
  if (Doing().index < kLastHintedQuest + 1) {
    UiGameEvent::TriggerHideNavQuestTutStats(Doing().attributeType);
    if (tutorialQuest) tutorialQuest->SetHandFocus(HandFocusDirection::left_down);
  }
}

void MainQuestManager::HideNotification() {
  if (_notification) _notification->SetActive(false);
  if (glow) glow->SetActive(false);
  // Killing the tween leaves the node at whatever size it had reached, up to 1.08, so the scale is
  // put back by hand.
  pulse_.Kill();
  if (scaleText) scaleText->SetLocalScale({1, 1, 1});
}

void MainQuestManager::OnClickButton() {
  if (!_doingQuest) return;
  if (!Cursor().IsCurrentQuestCompleted()) {
    QuestNavigate();
    return;
  }
  // The reward is read from the current row, so it has to be claimed before StartQuest moves
  // _doingQuest on or sets it to null.
  const int next = Doing().index + 1;
  ClaimReward();
  StartQuest(next);
}

void MainQuestManager::ClaimReward() {
  const MainQuestData& quest = Doing();
  if (auto* analytics = AnalyticsManager::instance()) {
    analytics->Gem_earn_virtual_currency(fmt::format("{}", quest.rewardAmount),
                                         ToString(LocationMessageType::quest), ItemType::None,
                                         quest.rewardType);
    analytics->quest_complete(fmt::format("{}", quest.index));
  }
  PlayerData& player = *PlayerData::Instance();
  if (IsKey(quest.rewardType)) {
    const StateSpamEnemy mode = KeyMode(quest.rewardType);
    player.SetKeyDungeon(mode, player.GetKeyDungeon(mode) + quest.rewardAmount);
  } else if (quest.rewardType == RewardType::Gem) {
    const auto [icons, share, last] = SplitGemReward(quest.rewardAmount);
    // Runs when a picture lands, later than this call, so it looks the wallet up afresh and adds
    // to the balance of that moment rather than to one read now.
    const auto credit = [](int amount) {
      PlayerData& wallet = *PlayerData::Instance();
      wallet.SetValue(ItemType::Gem, wallet.GetValue(ItemType::Gem) + LargeNumber(amount));
    };
    // Without the fly manager, the counter or the start point there is nothing to animate, and the
    // whole amount is credited at once.
    FlyItemManager* fly = FlyItemManager::Find();
    if (fly && gemCounter && posIcGem) {
      fly->ClaimFlyItemSprite(
          std::string(SpriteManager::Instance()->GetSpriteItemData(ItemType::Gem)), node(),
          posIcGem->position(), gemCounter, RandomDirectionRange({-100, -100}, {100, 100}, 50, 100), 0.3f,
          0.0f, icons, [credit, share] { credit(share); }, [credit, last] { credit(last); });
    } else {
      credit(quest.rewardAmount);
    }
  } else if (const auto item = ConvertEnum<ItemType>(quest.rewardType)) {
    // Other rewards are matched to an item by the name of the enum member, so the two enums have
    // to spell it alike; with no match nothing is added.
    player.SetValue(*item, player.GetValue(*item) + LargeNumber(quest.rewardAmount));
  }
  if (quest.index <= kLastHintedQuest && tutorialQuest) tutorialQuest->SetHandFocus(HandFocusDirection::none);
}

void MainQuestManager::QuestNavigate() {
  const MainQuestData& quest = Doing();
  const auto go = [](NavigatePlace place) {
    if (NavigateManager* navigate = NavigateManager::Instance()) navigate->NavigateTo(place);
  };
  switch (quest.type) {
    case MainQuestType::Enhance:
      // One hint at a time: the flag stays up until HideTut clears it a second later, and presses
      // in between are ignored.
      if (isShowNavigate) return;
      isShowNavigate = true;
      UiGameEvent::TriggerQuestTutStats(quest.attributeType);
      StartRoutine(HideTut(quest.attributeType));
      break;
    case MainQuestType::Summon:
      if (SheetController* sheets = SheetController::Find(); sheets && sheets->ShopButton()) {
        SheetButton& shop = *sheets->ShopButton();
        shop.OnClick();
        if (Sheet* opened = shop.GetSheet()) StartRoutine(ScrollToSummon(*opened, quest.summonType));
      }
      break;
    case MainQuestType::ClearDungeon:
      go(NavigatePlace::SheetDungeon);
      break;
    case MainQuestType::Research:
      go(NavigatePlace::SheetResearch);
      break;
    case MainQuestType::Mine:
      go(NavigatePlace::ScreenMine);
      break;
    case MainQuestType::UpgradeLevelHero:
      go(NavigatePlace::SheetHero);
      break;
    default:
      break;  // the battle does these by itself
  }
}

// Both arguments are taken by value because the routine outlives its caller's frame. If another
// kind of sheet or tab is up after the wait, the casts give null and nothing scrolls.
Routine MainQuestManager::ScrollToSummon(Ref<Sheet> shop, SummonType type) {
  co_await NextFrame{};
  auto* sheet = dynamic_cast<SheetShop*>(shop.get());
  if (auto* summon = sheet ? dynamic_cast<SheetSummon*>(sheet->sheetOpen()) : nullptr)
    summon->ScrollToItem(type);
}

Routine MainQuestManager::HideTut(AttributeType attribute) {
  co_await WaitSeconds{kHintSeconds};
  UiGameEvent::TriggerHideQuestTutStats(attribute);
  isShowNavigate = false;
}

// Highlights the card without a hand for timer seconds, then sets the game to Play and calls done,
// which may be empty.
Routine MainQuestManager::IE_StartHighlightQuest(float timer, std::function<void()> done) {
  if (auto* tut = TutDataManager::Instance())
    tut->ShowTutFocus(HandFocusDirection::none, nullptr, nullptr, nullptr, rectTransform.get(), false);
  co_await WaitSeconds{timer};
  if (auto* game = GameManager::Find()) game->gameState = GameState::Play;
  if (done) done();
}

void MainQuestManager::OnQBEvent(QuestEvent record) {
  // Only events of the current quest's type count. The null test matters because the listeners
  // stay registered after the chain has ended.
  if (_doingQuest && record.EventType == Doing().type) UpdateProgressQuest(record.EventType);
}

void MainQuestManager::OnQBEvent(InGameEvent record) {
  if (!_doingQuest) return;
  if (record.EventType == InGameEventType::ChangeLanguage) {
    // Redraws the whole card, since its texts are localized only when they are written.
    ShowQuest(Doing().index);
  } else if (record.EventType == InGameEventType::CompleteDoneTutBlessing) {
    UiGameEvent::TriggerHideQuestTutStats(Doing().attributeType);
  }
}

}  // namespace lf
