#pragma once

#include <set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "data/tables/item_type.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/pointer.h"

namespace lf {

class MineBoard;
class ToolEffect;
class ToolsHandler;
class PickaxeUseRewardHandler;
class PickaxeAmountDisplay;

// A tool button of the mine: pressing it with none left says so, releasing it over itself selects the
// tool, dragging from it onto the board aims the tool. The subclasses say which cells a use digs, where it
// may be used and what it costs; every use spends one of its own item. On the button's node; main thread.
class Tool : public Behaviour, public ui::DragHandler {
 public:
  Ref<Node> selectedImage;
  Ref<ToolEffect> toolEffect;
  Ref<MineBoard> board;

  void Init(ToolsHandler& handler) { toolsHandler_ = handler; }
  // The button on the same node: pressed with none left it says so, released over itself it selects.
  void OnBegin() override;
  void OnPressDown();
  void OnClick();
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

  virtual bool CanUseOnThisCell(glm::ivec2 cell) const = 0;
  virtual std::vector<glm::ivec2> GetEffectCells(glm::ivec2 cell) = 0;
  virtual void Dig(glm::ivec2 cell) = 0;
  virtual bool CanUseRightNow() const = 0;
  virtual ItemType GetItemType() const = 0;
  virtual const char* SoundName() const = 0;
  // Spends one and plays the strike; the returned effect reports when it has dug.
  virtual ToolEffect* Use(glm::ivec2 cell);
  virtual void ReduceAmount();
  virtual ToolEffect* EnableToolEffect();
  ToolEffect* effect() const;

  void Select();
  void OnDeselect() { Toggle(false); }
  void Toggle(bool shown);
  bool HaveEnoughAmount() const;
  void ShowNotEnoughMessage() const;

 protected:
  ToolEffect* StartUse(ToolEffect& effect, glm::ivec2 cell, std::function<void()> first = nullptr);
  Ref<ToolsHandler> toolsHandler_;
};

// One lit cell, dug softly: a rock cracks first. A new swing may start a quarter of a second after the
// last, while earlier swings still land; a cell being struck cannot be chosen again until it is dug.
class Pickaxe : public Tool {
 public:
  static constexpr float kLockSeconds = 0.25f;

  const Template* effectTemplate = nullptr;
  Ref<Node> effectParent;
  Ref<PickaxeUseRewardHandler> pickaxeUseRewardHandler;
  Ref<PickaxeAmountDisplay> pickaxeAmountDisplay;

  bool CanUseOnThisCell(glm::ivec2 cell) const override;
  std::vector<glm::ivec2> GetEffectCells(glm::ivec2 cell) override { return {cell}; }
  void Dig(glm::ivec2 cell) override;
  bool CanUseRightNow() const override;
  ItemType GetItemType() const override { return ItemType::Pickaxe; }
  const char* SoundName() const override { return "pickaxe"; }
  ToolEffect* Use(glm::ivec2 cell) override;
  void ReduceAmount() override;
  ToolEffect* EnableToolEffect() override;

 private:
  std::set<std::pair<int, int>> inUse_;
  double lastUse_ = -1e9;
};

// A disc of cells around the aimed one, dug hard; anywhere in the visible window.
class Bomb : public Tool {
 public:
  int radius = 2;

  void OnBegin() override;
  bool CanUseOnThisCell(glm::ivec2 cell) const override;
  std::vector<glm::ivec2> GetEffectCells(glm::ivec2 cell) override;
  void Dig(glm::ivec2 cell) override;
  bool CanUseRightNow() const override;
  ItemType GetItemType() const override { return ItemType::Bomb; }
  const char* SoundName() const override { return "bomb"; }

 private:
  std::vector<glm::ivec2> offsets_;
};

// The whole visible column of the aimed cell and the two cells beside its bottom, dug hard from the top.
class Drill : public Tool {
 public:
  bool CanUseOnThisCell(glm::ivec2 cell) const override;
  std::vector<glm::ivec2> GetEffectCells(glm::ivec2 cell) override;
  void Dig(glm::ivec2 cell) override;
  bool CanUseRightNow() const override;
  ItemType GetItemType() const override { return ItemType::Drill; }
  const char* SoundName() const override { return "drill"; }
  ToolEffect* Use(glm::ivec2 cell) override;
};

}  // namespace lf
