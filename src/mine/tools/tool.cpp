/*
 * Carries a tool from the press on its button to the dug cells. A click or drag selects the tool,
 * and during a drag the handler is told where to aim and release. Use then pays for the tool and
 * starts its effect, and the digging follows from the effect's callbacks. Pickaxe, Bomb and Drill
 * differ in when they may be used, which cells they reach and how they pay or run. Callbacks hold
 * Refs and test them, because an effect may outlast the tool or the board.
 */
#include "mine/tools/tool.h"

#include <cmath>
#include <string>

#include "core/in_game_event.h"
#include "core/message_popup.h"
#include "core/object_pool.h"
#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "mine/board/mine_board.h"
#include "mine/goals/pickaxe_amount_display.h"
#include "mine/goals/pickaxe_use_reward_handler.h"
#include "mine/tools/tool_effect.h"
#include "mine/tools/tools_handler.h"

namespace lf {

void Tool::OnBegin() {
  if (auto* button = node().Get<ui::Button>()) {
    button->onDown.Connect(this, &Tool::OnPressDown);
    button->onClick.Connect(this, &Tool::OnClick);
  }
}

void Tool::OnPressDown() {
  // The warning comes with the press, and the click that follows stays silent, so a short stock is
  // reported once.
  if (!HaveEnoughAmount()) ShowNotEnoughMessage();
}

void Tool::OnClick() {
  if (HaveEnoughAmount()) Select();
}

void Tool::OnBeginDrag(const ui::PointerEvent& event) {
  ToolsHandler* handler = toolsHandler_.get();
  // A drag starts nothing while the tool is locked, while the handler already holds something or
  // when the stock is empty.
  if (!handler || !CanUseRightNow() || handler->holding() || !HaveEnoughAmount()) return;
  Select();
  handler->StartHolding(event.position);
}

void Tool::OnDrag(const ui::PointerEvent& event) {
  // Passed on even when OnBeginDrag started nothing, so the handler itself has to know whether a
  // tool is held.
  if (ToolsHandler* handler = toolsHandler_.get()) handler->AimAt(event.position);
}

void Tool::OnEndDrag(const ui::PointerEvent& event) {
  if (ToolsHandler* handler = toolsHandler_.get()) handler->ReleaseAt(event.position);
}

ToolEffect* Tool::effect() const { return toolEffect.get(); }

void Tool::Select() {
  if (ToolsHandler* handler = toolsHandler_.get()) handler->OnSelectTool(*this);
  // Comes after the handler's call, so this tool ends up marked even if that call clears the
  // marks.
  Toggle(true);
}

void Tool::Toggle(bool shown) {
  if (Node* image = selectedImage.get()) image->SetActive(shown);
}

bool Tool::HaveEnoughAmount() const {
  const PlayerData* profile = PlayerData::Instance();
  // Without a player profile the stock counts as empty.
  return profile && profile->GetValue(GetItemType()) > LargeNumber(0.0f);
}

void Tool::ShowNotEnoughMessage() const {
  const ui::Localization& texts = ui::Localization::Get();
  const std::string text =
      texts.Localize("text_NotEnough") + " " + texts.Localize("text_" + std::string(ToString(GetItemType())));
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<MessagePopup>([text](MessagePopup& popup) { popup.SetText(text, false); });
}

void Tool::ReduceAmount() {
  PlayerData* profile = PlayerData::Instance();
  if (!profile) return;
  profile->SetValue(GetItemType(), profile->GetValue(GetItemType()) - LargeNumber(1.0f));
  // Sent after the new balance is set, so listeners read the reduced value.
  InGameEvent::TriggerChangeItemType(GetItemType());
}

ToolEffect* Tool::EnableToolEffect() {
  ToolEffect* shown = toolEffect.get();
  if (shown) shown->Enable();
  return shown;
}

ToolEffect* Tool::StartUse(ToolEffect& effect, glm::ivec2 cell, std::function<void()> first) {
  // Paid when the effect starts, not when the cells are dug; leaving the scene in the middle does
  // not give the tool back.
  ReduceAmount();
  Ref<Tool> self(*this);
  effect.StartUse([self, cell, first = std::move(first)] {
    // `first` runs before the tool is looked up, so it has its turn even when the tool is gone.
    if (first) first();
    Tool* tool = self.get();
    if (!tool) return;
    for (const glm::ivec2 dug : tool->GetEffectCells(cell)) tool->Dig(dug);
    if (ToolsHandler* handler = tool->toolsHandler_.get()) handler->SelectInitialTool();
  });
  return &effect;
}

ToolEffect* Tool::Use(glm::ivec2 cell) {
  ToolEffect* shown = toolEffect.get();
  // Without an effect nothing is spent and nothing is dug.
  return shown ? StartUse(*shown, cell) : nullptr;
}

// Pickaxe

bool Pickaxe::CanUseOnThisCell(glm::ivec2 cell) const {
  const MineBoard* owner = board.get();
  // `inUse_` holds the cells of swings still under way, which keeps a second pickaxe off a cell
  // until the first has landed.
  return owner && owner->grid().HasTile(cell) && owner->grid().IsCellIlluminated(cell) &&
         !inUse_.contains({cell.x, cell.y});
}

void Pickaxe::Dig(glm::ivec2 cell) {
  if (MineBoard* owner = board.get()) owner->Dig(cell, false);
}

// Waits a fixed time after the last use instead of asking the handler as the bomb and drill do, so
// a new swing can begin before the previous one ends.
bool Pickaxe::CanUseRightNow() const { return Time::Get().time - lastUse_ >= kLockSeconds; }

void Pickaxe::ReduceAmount() {
  // Replaces the base step that StartUse calls: the pickaxe is spent through its counter, not by a
  // direct write to the profile.
  if (PickaxeAmountDisplay* counter = pickaxeAmountDisplay.get()) counter->UsePickaxe(1);
}

ToolEffect* Pickaxe::EnableToolEffect() {
  if (!effectTemplate) return nullptr;
  // Each swing gets its own effect from the pool, since several can run at once. `toolEffect` then
  // points to the newest, and earlier ones finish on their own.
  auto* fresh = ObjectPool::Spawn<ToolEffect>(*effectTemplate, effectParent.get());
  if (!fresh) return nullptr;
  toolEffect = *fresh;
  fresh->Enable();
  return fresh;
}

ToolEffect* Pickaxe::Use(glm::ivec2 cell) {
  ToolEffect* swing = toolEffect.get();
  if (!swing) return nullptr;
  lastUse_ = Time::Get().time;
  // Marked before the effect starts. The callback below removes the mark, and if it ran at once,
  // marking afterwards would leave the cell blocked.
  inUse_.insert({cell.x, cell.y});
  if (PickaxeUseRewardHandler* goal = pickaxeUseRewardHandler.get()) goal->OnUsePickaxe();
  if (auto* pick = dynamic_cast<PickaxeEffect*>(swing)) {
    Ref<MineBoard> owner = board;
    // Asked by the effect when it needs the answer, so it sees the cell as it is then and not as
    // it was at the release.
    pick->crackedRock = [owner, cell] {
      const MineBoard* shown = owner.get();
      return shown && shown->grid().GetTileType(cell) == TileType::CrackedRock;
    };
  }
  Ref<Pickaxe> self(*this);
  return StartUse(*swing, cell, [self, cell] {
    if (Pickaxe* tool = self.get()) tool->inUse_.erase({cell.x, cell.y});
  });
}

// Bomb

void Bomb::OnBegin() {
  Tool::OnBegin();
  // Emptied first, so that a repeated start does not double the offsets. The loops then keep a
  // disc: radius 1 gives the centre and its four neighbours, as a diagonal is about 1.41 away, and
  // radius 2 gives 13 cells.
  offsets_.clear();
  for (int i = -radius; i <= radius; ++i)
    for (int j = -radius; j <= radius; ++j)
      if (std::sqrt(static_cast<float>(i * i + j * j)) <= static_cast<float>(radius))
        offsets_.push_back({i, j});
}

bool Bomb::CanUseOnThisCell(glm::ivec2 cell) const {
  const MineBoard* owner = board.get();
  return owner && owner->grid().IsCellInScreen(cell);
}

std::vector<glm::ivec2> Bomb::GetEffectCells(glm::ivec2 cell) {
  std::vector<glm::ivec2> cells;
  // Cells are not filtered here: in column 0 a radius of 1 also yields column -1, which goes on to
  // the board's Dig.
  for (const glm::ivec2 offset : offsets_) cells.push_back(cell + offset);
  return cells;
}

void Bomb::Dig(glm::ivec2 cell) {
  if (MineBoard* owner = board.get()) owner->Dig(cell, true);
}

bool Bomb::CanUseRightNow() const {
  const ToolsHandler* handler = toolsHandler_.get();
  return handler && !handler->using_();
}

// Drill

bool Drill::CanUseOnThisCell(glm::ivec2 cell) const {
  const MineBoard* owner = board.get();
  return owner && owner->grid().IsCellInScreen(cell);
}

// Takes the aimed column through all visible rows, then one cell on each side of the lowest. Aimed
// at column 2 with rows -1 to -4, it gives four cells in column 2 and then (1, -4) and (3, -4).
// The aimed row has no influence. The list is also handed to the drill's effect.
std::vector<glm::ivec2> Drill::GetEffectCells(glm::ivec2 cell) {
  std::vector<glm::ivec2> cells;
  const MineBoard* owner = board.get();
  if (!owner) return cells;
  const int32_t lowest = owner->grid().LowestYScreen();
  for (int32_t y = owner->grid().HighestYScreen(); y >= lowest; --y) cells.push_back({cell.x, y});
  cells.push_back({cell.x - 1, lowest});
  cells.push_back({cell.x + 1, lowest});
  if (auto* drilling = dynamic_cast<DrillEffect*>(toolEffect.get())) drilling->EffectedCells = cells;
  return cells;
}

void Drill::Dig(glm::ivec2 cell) {
  if (MineBoard* owner = board.get()) owner->Dig(cell, true);
}

bool Drill::CanUseRightNow() const {
  const ToolsHandler* handler = toolsHandler_.get();
  return handler && !handler->using_();
}

ToolEffect* Drill::Use(glm::ivec2 cell) {
  auto* drilling = dynamic_cast<DrillEffect*>(toolEffect.get());
  if (!drilling) return nullptr;
  // Called for its side effect: it gives the effect its cells, which must be there before the
  // start below.
  GetEffectCells(cell);
  Ref<Drill> self(*this);
  // Digs cell by cell as the effect reports them, which is why StartUse below gets no callback for
  // the end.
  drilling->MineAction = [self](glm::ivec2 dug) {
    if (Drill* tool = self.get()) tool->Dig(dug);
  };
  ReduceAmount();
  drilling->StartUse(nullptr);
  // Goes back to the initial tool as soon as the drill starts, where Tool::StartUse does so after
  // digging.
  if (ToolsHandler* handler = toolsHandler_.get()) handler->SelectInitialTool();
  return drilling;
}

}  // namespace lf
