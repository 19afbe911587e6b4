#include "mine/scene/mine_auto_dig.h"

#include "engine/time/routine.h"
#include "engine/ui/pointer.h"
#include "mine/board/mine_board.h"
#include "mine/goals/pickaxe_use_reward_handler.h"

namespace lf {

void MineAutoDig::OnBegin() { ui::EventSystem::Get().onKey.Connect(this, &MineAutoDig::OnKey); }

void MineAutoDig::OnDisable() {
  StopRoutine(loop_);
  digging_ = false;
}

void MineAutoDig::OnKey(const std::string& key) {
  if (key != kKey || !enabled()) return;
  if (digging_) {
    ++pressesWhileDigging_;
    return;
  }
  digging_ = true;
  pressesWhileDigging_ = 0;
  loop_ = StartRoutine(DigLoop());
}

bool MineAutoDig::DigFirstLitCell(MineBoard& mine) {
  const MineGrid& grid = mine.grid();
  const int32_t row = grid.LowestYScreen();
  for (int32_t x = 0; x < MineGrid::kTilePerRow; ++x) {
    if (!grid.IsCellIlluminated({x, row})) continue;
    mine.Dig({x, row}, false);
    return true;
  }
  return false;
}

Routine MineAutoDig::DigLoop() {
  while (true) {
    MineBoard* mine = board.get();
    if (!mine) break;
    if (mine->IsMoving()) {
      // The introduction or a scroll is still under way.
      co_await NextFrame{};
      continue;
    }
    if (!DigFirstLitCell(*mine)) break;  // nothing is lit down there: nothing to dig
    if (PickaxeUseRewardHandler* uses = pickaxeUses.get()) uses->OnUsePickaxe();
    mine->MoveGridUp();
    co_await NextFrame{};
    co_await WaitUntil{[this] { return !board || !board->IsMoving(); }};
    // The press that started the loop does not stop it; D pressed again, held or not, does.
    if (pressesWhileDigging_ > 0) break;
  }
  digging_ = false;
}

}  // namespace lf
