/*
 * Runs a tool's figure from aiming to the end of its strike and makes the dig happen at the right
 * moment. Enable resets the state and StartUse stores the dig; for the bomb and pickaxe the
 * figure's events then call Action and Disable, while the drill digs from Update. All paths end by
 * setting done_, which ToolsHandler polls before it scrolls the board.
 */
#include "mine/tools/tool_effect.h"

#include <algorithm>

#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "mine/board/mine_board.h"
#include "mine/board/mine_effects.h"

namespace lf {

void ToolEffect::OnBegin() {
  WorldFigure* shown = figure.get();
  // listening_ keeps a repeated start from connecting twice, which would run each event's handler
  // twice.
  if (!shown || listening_) return;
  listening_ = true;
  shown->onEvent.Connect(this, [this](const AnimationEvent& event) {
    if (event.name == "action") Action();
    if (event.name == "end") Disable();
  });
}

void ToolEffect::Enable() {
  node().SetActive(true);
  if (WorldFigure* shown = figure.get()) shown->State().SetClip(0, "Aim", true);
  mineAction_ = nullptr;
  done_ = false;
}

void ToolEffect::Disable() { node().SetActive(false); }

void ToolEffect::SetPosition(glm::vec3 world) { node().SetPosition({world.x, world.y, 0}); }

void ToolEffect::StartUse(std::function<void()> mineAction) {
  mineAction_ = std::move(mineAction);
  if (WorldFigure* shown = figure.get()) shown->State().SetClip(0, "Use", false);
}

void ToolEffect::Action() {
  // The member is emptied before the call, so a second "action" event finds nothing and cannot dig
  // again.
  if (mineAction_) std::exchange(mineAction_, nullptr)();
  done_ = true;
  if (blastOnAction)
    if (MineEffects* burst = effects.get()) burst->Blast(node().position(), blastScale);
}

void PickaxeEffect::Disable() { ObjectPool::Recycle(node()); }

void PickaxeEffect::Action() {
  if (mineAction_) std::exchange(mineAction_, nullptr)();
  done_ = true;
  // Asked only after the dig above, since the answer depends on what the strike left in the cell.
  if (crackedRock && crackedRock())
    if (MineEffects* chips = effects.get()) chips->Crack(node().position());
}

void DrillEffect::StartUse(std::function<void()> mineAction) {
  mineAction_ = std::move(mineAction);
  if (WorldFigure* shown = figure.get()) shown->State().SetClip(0, "Use", true);
  const MineBoard* owner = board.get();
  // The last two entries are the side cells, so fewer than three leave no column; done_ keeps the
  // handler from waiting.
  if (!owner || EffectedCells.size() < 3) {
    done_ = true;
    return;
  }
  SetPosition(owner->CellToWorld(EffectedCells.front()));
  next_ = 0;
  cellTime_ = 0;
  fromY_ = node().position().y;
  drilling_ = true;
}

void DrillEffect::Update() {
  if (!drilling_) return;
  MineBoard* owner = board.get();
  if (!owner) return;
  // With 8 cells, indices 0 to 5 are the column, taking at least 1.2 seconds, and 6 and 7 are the
  // sides. The first cell is also the starting point, so the drill stays there for its 0.2
  // seconds.
  const std::size_t column = EffectedCells.size() - 2;
  cellTime_ += Time::Get().deltaTime;
  const glm::ivec2 cell = EffectedCells[next_];
  const glm::vec3 target = owner->CellToWorld(cell);
  const float t = std::min(cellTime_ / kCellSeconds, 1.0f);
  node().SetPosition({target.x, fromY_ + (target.y - fromY_) * t, 0});
  if (t < 1.0f) return;
  // The tile is read before MineAction, which may change it.
  if (MineEffects* sparks = effects.get();
      sparks && owner->grid().HasTile(cell) && owner->grid().GetTileType(cell) != TileType::Dirt)
    sparks->Sparks(target);
  if (MineAction) MineAction(cell);
  ++next_;
  cellTime_ = 0;
  fromY_ = node().position().y;
  if (next_ < column) return;
  // The bottom of the column bursts out to both sides.
  if (MineEffects* burst = effects.get()) burst->Blast(owner->CellToWorld(EffectedCells[column - 1]), 1.0f);
  for (std::size_t side = EffectedCells.size(); side-- > column;) {
    if (MineEffects* burst = effects.get()) burst->Blast(owner->CellToWorld(EffectedCells[side]), 0.6f);
    if (MineAction) MineAction(EffectedCells[side]);
  }
  drilling_ = false;
  done_ = true;
  mineAction_ = nullptr;
  Disable();
}

}  // namespace lf
