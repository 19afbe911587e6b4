/*
 * Runs the key refill countdown of the dungeon list and its tutorial steps. OnEnable works out the
 * seconds left from the local clock and starts a routine that takes one off per tick; at zero the
 * routine resets the player's dungeons and reads the clock afresh. ShowTut focuses the tile of the
 * current step, and its done callback starts a task that carries the tutorial on in the level
 * select popup.
 */
#include "battle/explore/sheet_dungeon.h"

#include <chrono>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "battle/dungeons/popup_dungeon_level_select_trait.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr float kTickSeconds = 1.0f;
}  // namespace

void SheetDungeon::OnEnable() {
  SetCountdown();
  // The routine of an earlier showing is stopped first; two at once would take two seconds off per
  // tick.
  if (countdown_) StopRoutine(countdown_);
  countdown_ = StartRoutine(CountDown());
}

void SheetDungeon::SetCountdown() {
  using namespace std::chrono;
  const auto local = CalendarClock::Get().LocalNow();
  // Seconds since local midnight, split below into hours, minutes and seconds: 45296 gives 12, 34
  // and 56.
  const auto ofDay = duration_cast<seconds>(local - floor<days>(local)).count();
  timerRefreshQuest_ = dungeon_rules::SecondsToEndOfDay(
      static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  if (textRefreshQuest) textRefreshQuest->SetText(dungeon_rules::RefreshCountdownText(timerRefreshQuest_));
}

Routine SheetDungeon::CountDown() {
  while (true) {
    co_await WaitRealSeconds{kTickSeconds};
    --timerRefreshQuest_;
    if (textRefreshQuest) textRefreshQuest->SetText(dungeon_rules::RefreshCountdownText(timerRefreshQuest_));
    if (timerRefreshQuest_ > 0) continue;
    if (PlayerData* profile = PlayerData::Find()) profile->ResetDungeon();
    SetCountdown();
    co_return;
  }
}

void SheetDungeon::ShowTut() {
  switch (UiGameEvent::shared().tutMainType) {
    case TutMainType::Quest43:
      ShowTutQuest(*btnGem, [this] { OnClickDoneQuest(); });
      break;
    case TutMainType::Quest44:
      ShowTutQuest(*btnGold, [this] { OnClickDoneQuest(); });
      break;
    case TutMainType::Quest92:
      ShowTutQuest(*btnEvilLar, [this] { OnClickDoneQuest(); });
      break;
    case TutMainType::Quest108:
      // The trait dungeon has a callback of its own because its level select is a different popup
      // class.
      ShowTutQuest(*btnGiantDemon, [this] { OnClickDoneQuestTrait(); });
      break;
    default:
      break;
  }
}

void SheetDungeon::ShowTutQuest(ui::Button& button, std::function<void()> done) {
  if (TutDataManager* tutorials = TutDataManager::Find())
    tutorials->ShowTutFocus(HandFocusDirection::left_up, std::move(done), nullptr, &button, nullptr, false);
}

void SheetDungeon::OnClickDoneQuest() { StartTask(SpotlightLevelSelect(false)); }
void SheetDungeon::OnClickDoneQuestTrait() { StartTask(SpotlightLevelSelect(true)); }

Task SheetDungeon::SpotlightLevelSelect(bool trait) {
  // The popup is looked up a frame later, so that one opened by the same press can be found; if
  // there is none, the step ends quietly.
  co_await NextFrame{};
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) co_return;
  if (trait) {
    if (PopupDungeonLevelSelectTrait* select = popups->Find<PopupDungeonLevelSelectTrait>())
      select->ShowTut();
  } else if (PopupDungeonLevelSelect* select = popups->Find<PopupDungeonLevelSelect>()) {
    select->ShowTut();
  }
}

}  // namespace lf
