#pragma once

#include <cstdint>
#include <vector>

#include "battle/explore/element_dungeon.h"
#include "core/sheet.h"
#include "data/tables/quest_tables.h"
#include "engine/time/routine.h"

namespace lf {

struct GameTables;

// The dungeon list of the explore hub: the four dungeon tiles and the countdown to the daily key refill,
// which runs once a second while the list is shown and refills the keys when it reaches the end of the
// local day. It also points the dungeon tutorials at their tile. Seconds of the calendar clock.
class SheetDungeon : public Sheet {
 public:
  Ref<ui::Button> btnGem, btnGold, btnEvilLar, btnGiantDemon;
  std::vector<Ref<ElementDungeon>> elements;
  Ref<ui::Label> textRefreshQuest;

  // Spotlights the tile of the tutorial step in progress.
  void ShowTut();
  void ShowTutQuest(ui::Button& button, std::function<void()> done);
  void OnClickDoneQuest();
  void OnClickDoneQuestTrait();
  int64_t SecondsLeft() const { return timerRefreshQuest_; }

  void OnEnable() override;
  void Build(Node& root);
  // The row of the unlock table that opens a dungeon's tile; std::out_of_range for the campaign.
  static const UnlockData& Requirement(const GameTables& tables, StateSpamEnemy dungeon);

 private:
  void SetCountdown();
  Routine CountDown();
  Task SpotlightLevelSelect(bool trait);

  int64_t timerRefreshQuest_ = 0;
  RoutineHandle countdown_;
};

}  // namespace lf
