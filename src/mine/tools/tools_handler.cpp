/*
 * Turns pointer input into tool uses and follows each use until the board has scrolled. A press
 * passes PressAt's checks and reaches StartHolding, drags go through AimAt, and ReleaseAt either
 * calls UseTool or cancels the aim. selected_, aiming_ and holding_ describe the one aim in
 * progress, while uses_ may hold several strikes at once, which Update carries through digging and
 * scrolling.
 */
#include "mine/tools/tools_handler.h"

#include <string>
#include <unordered_map>

#include "core/audio_manager.h"
#include "core/message_popup.h"
#include "core/popup_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "mine/board/board_view.h"
#include "mine/board/mine_board.h"
#include "mine/tools/tool.h"
#include "mine/tools/tool_effect.h"

namespace lf {

void ToolsHandler::OnBegin() {
  for (const Ref<Tool>& tool : tools)
    if (Tool* each = tool.get()) {
      // Every tool gets its handler before the initial one is selected below.
      each->Init(*this);
      each->OnDeselect();
    }
  SelectInitialTool();
}

void ToolsHandler::OnSelectTool(Tool& tool) {
  // Selecting the same tool again must not deselect it, so only a different predecessor is told.
  if (Tool* previous = selected_.get(); previous && previous != &tool) previous->OnDeselect();
  selected_ = tool;
}

void ToolsHandler::SelectInitialTool() {
  if (Tool* first = initialTool.get()) first->Select();
}

Node* ToolsHandler::GetToolButtonTransform(const std::type_info& type) const {
  for (const Ref<Tool>& tool : tools)
    if (Tool* each = tool.get(); each && typeid(*each) == type) return &each->node();
  return nullptr;
}

glm::vec3 ToolsHandler::CanvasToWorld(glm::vec2 canvasPoint) const {
  const render::Camera* eye = camera.get();
  const Node* root = canvas.get();
  const auto* rect = root ? root->Get<ui::RectTransform>() : nullptr;
  if (!eye || !rect) return glm::vec3(canvasPoint, 0);
  const auto area = rect->CanvasRect();
  // The point becomes a fraction of the canvas: on a 1000 by 2000 canvas with its corner at (0,
  // 0), (500, 500) becomes (0.5, 0.25), which the camera maps to the world.
  return glm::vec3(eye->ViewportToWorld((canvasPoint - area.min) / area.Size()), 0);
}

void ToolsHandler::PressAt(glm::vec2 canvasPoint) {
  Tool* tool = selected_.get();
  MineBoard* owner = board.get();
  // holding_ refuses a second press while one aim is running, so the first aim's effect is not
  // replaced.
  if (!tool || !owner || holding_ || !tool->CanUseRightNow()) return;
  if (!tool->HaveEnoughAmount()) {
    tool->ShowNotEnoughMessage();
    return;
  }
  if (owner->grid().IsCellInScreen(owner->WorldToCell(CanvasToWorld(canvasPoint)))) StartHolding(canvasPoint);
}

void ToolsHandler::StartHolding(glm::vec2 canvasPoint) {
  Tool* tool = selected_.get();
  if (!tool || (board && board->InIntroduction())) return;
  holding_ = true;
  // Cleared first, so a tool that returns no effect does not drag the previous tool's effect
  // along.
  aiming_ = Ref<ToolEffect>();
  if (ToolEffect* effect = tool->EnableToolEffect()) aiming_ = *effect;
  AimAt(canvasPoint);
}

void ToolsHandler::AimAt(glm::vec2 canvasPoint) {
  if (!holding_ || !board) return;
  const glm::vec3 world = CanvasToWorld(canvasPoint);
  if (ToolEffect* effect = aiming_.get()) effect->SetPosition(world);
  HighlightHandle(board->WorldToCell(world));
}

void ToolsHandler::ReleaseAt(glm::vec2 canvasPoint) {
  if (!holding_) return;
  // Pointer up and end of drag can both arrive for one gesture; clearing holding_ here lets only
  // the first use the tool.
  holding_ = false;
  RemoveHighlight();
  Tool* tool = selected_.get();
  MineBoard* owner = board.get();
  if (!tool || !owner) return;
  const glm::ivec2 cell = owner->WorldToCell(CanvasToWorld(canvasPoint));
  if (tool->CanUseOnThisCell(cell)) {
    UseTool(cell);
    return;
  }
  // No strike will start, so no "end" event would hide the aiming figure; it is put away here.
  if (ToolEffect* effect = aiming_.get()) effect->Disable();
  const std::string text = ui::Localization::Get().Localize("text_CanNotUseHere") + "!";
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<MessagePopup>([text](MessagePopup& popup) { popup.SetText(text, false); });
}

void ToolsHandler::UseTool(glm::ivec2 cell) {
  Tool* tool = selected_.get();
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(SoundType::SFX, std::string("Mine/sound_mine_") + tool->SoundName());
  // A null effect adds no entry, so such a use neither scrolls the board nor counts in using_().
  if (ToolEffect* effect = tool->Use(cell)) uses_.push_back({.effect = *effect, .scrolled = false});
}

void ToolsHandler::Update() {
  MineBoard* owner = board.get();
  // Each use passes two stages. It waits until its effect is done or gone, then starts the scroll
  // and is kept; on a later frame, once the board stands still, it is erased. using_() therefore
  // stays true through the scroll.
  std::erase_if(uses_, [this, owner](Use& use) {
    const ToolEffect* effect = use.effect.get();
    if (!use.scrolled) {
      // A swing whose effect is gone has dug or never will.
      if (effect && !effect->done()) return false;
      use.scrolled = true;
      if (owner) owner->MoveGridUp();
      SelectInitialTool();
      return false;
    }
    return !owner || !owner->IsMoving();
  });
}

void ToolsHandler::HighlightHandle(glm::ivec2 cell) {
  BoardView* shown = view.get();
  Tool* tool = selected_.get();
  MineBoard* owner = board.get();
  if (!shown || !tool || !owner) return;
  if (!owner->grid().IsCellInScreen(cell)) {
    RemoveHighlight();
    return;
  }
  // Only the pickaxe is shown red; the other tools light green wherever the aimed cell is in the
  // window, and ReleaseAt still checks the cell.
  const bool red = dynamic_cast<Pickaxe*>(tool) && !tool->CanUseOnThisCell(cell);
  std::unordered_map<std::uint64_t, BoardView::Highlight> cells;
  // Cells are keyed, so one listed twice is lit once.
  for (const glm::ivec2 lit : tool->GetEffectCells(cell))
    cells[BoardView::CellKey(lit)] = red ? BoardView::Highlight::Red : BoardView::Highlight::Green;
  shown->SetHighlight(std::move(cells));
}

void ToolsHandler::RemoveHighlight() {
  if (BoardView* shown = view.get()) shown->SetHighlight({});
}

void BoardInput::OnPointerDown(const ui::PointerEvent& event) {
  if (ToolsHandler* handler = tools.get()) handler->PressAt(event.position);
}

void BoardInput::OnPointerUp(const ui::PointerEvent& event) {
  if (ToolsHandler* handler = tools.get()) handler->ReleaseAt(event.position);
}

void BoardInput::OnDrag(const ui::PointerEvent& event) {
  if (ToolsHandler* handler = tools.get()) handler->AimAt(event.position);
}

void BoardInput::OnEndDrag(const ui::PointerEvent& event) {
  if (ToolsHandler* handler = tools.get()) handler->ReleaseAt(event.position);
}

}  // namespace lf
