/*
 * Turns interface notices into pointing hands on the main screen. A tab notice goes through
 * StartShowTutButtonMain to a spotlight, whose press ends in OnClickTutButtonMainDone; a stat
 * notice finds the row's button and puts a hand on it. The tutorial hand is placed once after a
 * scroll, while the navigation hand is placed anew each frame by one running routine. Both wait
 * for the layout to settle before they read rectangles.
 */
#include "quests/tutorial/main_screen_tutorial.h"

#include <cmath>
#include <numbers>

#include "core/event_register.h"
#include "core/scroll_focus.h"
#include "core/sheet_controller.h"
#include "core/shell/unlock_feature_button.h"
#include "data/progress/quest_progress_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "progression/stats/stat_item.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {

// The stat list's hands rest in the empty middle of a row and point down and right at its upgrade button,
// clear of the buttons of the rows around it. The spotlight on the first upgrade points up at it.
constexpr HandFocusDirection kStatHand = HandFocusDirection::right_down;
constexpr HandFocusDirection kFirstUpgradeHand = HandFocusDirection::right_up;

// The result counts from the minimum corner of `space`, as HandFocus::Place expects: a target from
// x 300 to 500 in a space that starts at 100 gives 200 to 400.
render::Rect RectIn(const ui::RectTransform& target, const ui::RectTransform& space) {
  const render::Rect rect = target.CanvasRect();
  const render::Rect origin = space.CanvasRect();
  return {rect.min - origin.min, rect.max - origin.min};
}

// Without progress data this is 0, below kHandFromQuest, so the tutorial hand stays away.
int DoingQuest() {
  const QuestProgressData* cursor = QuestProgressData::Find();
  return cursor ? cursor->DoingQuestIndex() : 0;
}

}  // namespace

// A step not listed gives no tab, and its notice then does nothing. The battle tab is not reached
// from here but by the TutUseSkillHero notice.
std::optional<MainScreenTutorial::Tab> MainScreenTutorial::TabOfStep(TutMainType step) {
  switch (step) {
    case TutMainType::Quest43:
    case TutMainType::Quest44:
    case TutMainType::Quest73:
    case TutMainType::Quest72:
    case TutMainType::Quest92:
    case TutMainType::Quest108:
      return kExplore;
    case TutMainType::TutUpgradeExpHero:
    case TutMainType::UpRankHero:
    case TutMainType::TutRelic:
    case TutMainType::Quest93:
    case TutMainType::TutTrait:
      return kHero;
    case TutMainType::Quest12:
    case TutMainType::Quest25:
    case TutMainType::Quest36:
      return kShop;
    case TutMainType::None:
      break;
  }
  return std::nullopt;
}

void MainScreenTutorial::OnBegin() { EventRegister::QBEventStartListening<UiGameEvent>(this); }
void MainScreenTutorial::OnRemoved() { EventRegister::QBEventStopListening<UiGameEvent>(this); }

void MainScreenTutorial::OnQBEvent(UiGameEvent record) {
  // The record tells the kind of notice; the step and the attributes are read from this shared
  // block.
  const UiGameEvent::Shared& shared = UiGameEvent::shared();
  switch (record.EventType) {
    case UiGameEventType::TutQuestClickButtonMain:
      if (const auto tab = TabOfStep(shared.tutMainType)) StartShowTutButtonMain(*tab);
      break;
    case UiGameEventType::TutUseSkillHero:
      StartShowTutButtonMain(kBattle);
      break;
    case UiGameEventType::TutQuest2:
      if (ui::Button* attack = StatButton(AttributeType::ATTACK); attack)
        if (TutDataManager* tutorial = TutDataManager::Instance())
          tutorial->ShowTutFocus(kFirstUpgradeHand, nullptr, nullptr, attack, nullptr, false);
      break;
    case UiGameEventType::TutQuestStats:
      if (ui::Button* button = StatButton(shared.typeQuestData)) HandFocusToStats(*button);
      break;
    case UiGameEventType::HideTutStats:
      HideHandFocusStats();
      break;
    case UiGameEventType::NavQuestStats:
      // A frame later, so that a row that this frame moved stands where it will stay.
      if (ui::Button* button = StatButton(shared.navQuestData)) StartRoutine(NavFocusNextFrame(*button));
      break;
    case UiGameEventType::HideNavQuestStats:
      HideNavHandFocusStats();
      break;
    default:
      break;
  }
}

// An index out of range or an empty slot is dropped. tabIndex_ is set before the call below, which
// may finish at once and reads it.
void MainScreenTutorial::StartShowTutButtonMain(int index) {
  if (index < 0 || index >= static_cast<int>(btnMain.size()) || !btnMain[index]) return;
  tabIndex_ = index;
  ShowTutButtonMain(*btnMain[index]);
}

// Come here through StartShowTutButtonMain: the finish goes by tabIndex_, not by `tab`.
void MainScreenTutorial::ShowTutButtonMain(SheetButton& tab) {
  // The way to a spotlighted tab is always open: a tutorial that comes before the tab's lock opens it.
  if (Node* lock = tab.unlockFeature.get(); lock && lock->activeSelf())
    if (auto* unlock = lock->Get<UnlockFeatureButton>()) unlock->Unlock();
  const SheetController* sheets = SheetController::Find();
  // With the tab already open there is no press to wait for, so the step goes straight on.
  if (sheets && sheets->GetButtonOpen() == &tab) {
    OnClickTutButtonMainDone();
    return;
  }
  if (TutDataManager* tutorial = TutDataManager::Instance())
    tutorial->ShowTutFocus(
        HandFocusDirection::left_down, [this] { OnClickTutButtonMainDone(); }, nullptr, tab._button.get(),
        nullptr, false);
}

void MainScreenTutorial::OnClickTutButtonMainDone() {
  if (tabIndex_ < 0 || !btnMain[tabIndex_]) return;
  btnMain[tabIndex_]->OnClickTut();
}

// Looks through the rows afresh on each call, so it keeps no pointer to a row. The first row of
// the attribute that has an upgrade button wins.
ui::Button* MainScreenTutorial::StatButton(AttributeType attribute) const {
  if (!scrollViewStats || !scrollViewStats->content) return nullptr;
  std::vector<StatItem*> rows;
  scrollViewStats->content->node().GetAllInChildren(rows, true);
  for (StatItem* row : rows)
    if (row->attributeType == attribute && row->buttonUpgrade) return row->buttonUpgrade->button.get();
  return nullptr;
}

// The hand is placed in its parent's units, so both the button and that parent need a rectangle;
// otherwise the hand stays as it was.
void MainScreenTutorial::PlaceHand(HandFocus& hand, const ui::Button& button,
                                   HandFocusDirection direction) const {
  const auto* target = button.node().Get<ui::RectTransform>();
  const auto* space = hand.node().parent() ? hand.node().parent()->Get<ui::RectTransform>() : nullptr;
  if (!target || !space) return;
  const render::Rect rect = RectIn(*target, *space);
  hand.Place(rect.Centre(), rect.Size());
  hand.SetHandFocus(direction);
}

// The scroll happens at any quest, the hand only from kHandFromQuest on: at quest 21 the list
// moves to the row and no hand appears.
void MainScreenTutorial::HandFocusToStats(ui::Button& button) {
  if (StatItem* row = button.node().GetInParent<StatItem>(); row && scrollViewStats)
    ScrollFocus::ScrollToTarget(*scrollViewStats, row->node());
  if (DoingQuest() < kHandFromQuest || !handFocusStats) return;
  handFocusStats->node().SetActive(true);
  // Placed once the list has moved, as the row will stand.
  StartRoutine(PlaceHandAfterLayout(button));
}

// Takes a Ref, not a plain reference, because the button may be gone when the wait ends; it is
// tested again then.
Routine MainScreenTutorial::PlaceHandAfterLayout(Ref<ui::Button> button) {
  co_await EndOfFrame{};
  if (button && handFocusStats) PlaceHand(*handFocusStats, *button, kStatHand);
}

Routine MainScreenTutorial::NavFocusNextFrame(Ref<ui::Button> button) {
  co_await NextFrame{};
  if (button) NavFocusToStats(*button);
}

void MainScreenTutorial::HideHandFocusStats() {
  if (handFocusStats) handFocusStats->node().SetActive(false);
}

void MainScreenTutorial::NavFocusToStats(ui::Button& button) {
  if (!navHandFocusStats) return;
  // Activated before the routine starts, since FollowRow ends as soon as it finds the hand
  // inactive.
  navHandFocusStats->node().SetActive(true);
  // Only one routine may move the hand; the one for the former row stops first.
  if (navFollow_) StopRoutine(navFollow_);
  navFollow_ = StartRoutine(FollowRow(button));
}

// Runs until the button or the hand goes, or the hand is hidden. Each turn measures where the row
// lies and either puts the hand on its button or lets it wait at the edge.
Routine MainScreenTutorial::FollowRow(Ref<ui::Button> button) {
  float swaySeconds = 0;
  while (button && navHandFocusStats && navHandFocusStats->node().activeSelf()) {
    co_await EndOfFrame{};
    // The loop's test was made before the wait, and either may have gone since.
    if (!button || !navHandFocusStats) break;
    HandFocus& hand = *navHandFocusStats;
    const StatItem* row = button->node().GetInParent<StatItem>();
    // 0 means in view. A missing row or list also counts as 0, so the branch for a row out of view
    // can use scrollViewStats untested.
    const int offset = row && scrollViewStats ? ScrollFocus::OffsetView(*scrollViewStats, row->node()) : 0;
    if (offset == 0) {
      hand.SetActiveAnim(true);
      PlaceHand(hand, *button, kStatHand);
      swaySeconds = 0;
    } else {
      // Out of view: the hand waits at the edge the row lies beyond, swaying that way.
      hand.SetActiveAnim(false);
      const auto* view = scrollViewStats->viewport.get();
      const auto* space = hand.node().parent() ? hand.node().parent()->Get<ui::RectTransform>() : nullptr;
      // The next turn waits for a frame before anything else, so this does not spin.
      if (!view || !space) continue;
      const render::Rect window = RectIn(*view, *space);
      swaySeconds += Time::Get().deltaTime;
      // One full swing takes kEdgeSwaySeconds: the sine peaks at 0.375 s and is back at 0 after
      // 0.75 s.
      const float sway = std::sin(swaySeconds / kEdgeSwaySeconds * 2 * std::numbers::pi_v<float>);
      const float half = window.Size().y * 0.5f;
      // The hand stands at 85% of the window's width. With an offset of 1 and a half height of 400
      // it swings between 100 and 300 above the centre; a negative offset mirrors that below.
      const glm::vec2 centre{window.min.x + window.Size().x * 0.85f,
                             window.Centre().y + static_cast<float>(offset) * half * (0.5f + 0.25f * sway)};
      hand.Place(centre, {kEdgeHandUnits, kEdgeHandUnits});
      hand.SetHandFocus(offset > 0 ? HandFocusDirection::right_up : HandFocusDirection::right_down);
    }
  }
  // The handle is cleared so that a later call does not try to stop a routine that has ended.
  navFollow_ = {};
}

void MainScreenTutorial::HideNavHandFocusStats() {
  if (navFollow_) StopRoutine(navFollow_);
  navFollow_ = {};
  if (navHandFocusStats) navHandFocusStats->node().SetActive(false);
}

}  // namespace lf
