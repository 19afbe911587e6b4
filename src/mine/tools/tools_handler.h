#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/pointer.h"
#include "mine/tools/tool.h"

namespace lf {

class BoardView;
class MineBoard;
class ToolEffect;

namespace render {
class Camera;
}

// Owns the mine's tool selection, the aiming and the uses: a press on the board (or a drag from a tool
// button) aims the selected tool, whose effect follows the finger while the cells it would dig are
// highlighted, green or red; the release uses it where allowed. After every use the board scrolls and the
// pickaxe is selected again. Points are canvas units from the bottom left. Lives with "MineScene".
class ToolsHandler : public Behaviour {
 public:
  std::vector<Ref<Tool>> tools;
  Ref<Tool> initialTool;
  Ref<MineBoard> board;
  Ref<BoardView> view;
  Ref<render::Camera> camera;
  Ref<Node> canvas;  // the interface root, whose rectangle is the screen

  void OnBegin() override;
  void Update() override;

  void OnSelectTool(Tool& tool);
  void SelectInitialTool();
  Tool* selected() const { return selected_.get(); }
  bool holding() const { return holding_; }
  bool using_() const { return !uses_.empty(); }
  Node* GetToolButtonTransform(const std::type_info& type) const;

  // The board's pointer, forwarded by its input area and by the tool buttons' drags.
  void PressAt(glm::vec2 canvasPoint);
  void StartHolding(glm::vec2 canvasPoint);
  void AimAt(glm::vec2 canvasPoint);
  void ReleaseAt(glm::vec2 canvasPoint);

  glm::vec3 CanvasToWorld(glm::vec2 canvasPoint) const;

 private:
  struct Use {
    Ref<ToolEffect> effect;
    bool scrolled = false;
  };
  void UseTool(glm::ivec2 cell);
  void HighlightHandle(glm::ivec2 cell);
  void RemoveHighlight();

  Ref<Tool> selected_;
  Ref<ToolEffect> aiming_;
  bool holding_ = false;
  std::vector<Use> uses_;
};

// The board's input area: a clear interface rectangle over the board that hands the finger to the tools.
class BoardInput : public Behaviour, public ui::PressHandler, public ui::DragHandler {
 public:
  Ref<ToolsHandler> tools;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnBeginDrag(const ui::PointerEvent& event) override {}
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;
};

}  // namespace lf
