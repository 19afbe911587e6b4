#pragma once

#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "progression/collectibles/collectible_rules.h"

namespace lf {

// One row of the enhance-all summary: an item's icon, its level before and its level after.
class EnhanceAllRow : public Behaviour {
 public:
  Ref<ui::Image> _icon;
  Ref<ui::Label> _prevLevelText;
  Ref<ui::Label> _newLevelText;

  void Init(const collectible_rules::EnhanceResult& result);
  void Build(Node& root);
};

// What an enhance-all raised: the rows appear one every 0.15 seconds of game time, the list following
// the newest, and the popup can be closed once every row shows or a second has passed. Reused; closing
// stops the rows and clears them.
class EnhanceAllSummary : public Popup {
 public:
  static constexpr float kRowSeconds = 0.15f;
  static constexpr float kCloseAfterSeconds = 1.0f;

  Ref<ui::ScrollView> _scrollRect;
  Ref<Node> _gridLayoutGroup;
  Ref<Node> _tapToClose;

  // Hand the results over when the opening animation has finished.
  void Init(std::vector<collectible_rules::EnhanceResult> results);
  void EnableClose();
  bool closable() const { return _tapToClose && _tapToClose->activeSelf(); }
  int rowCount() const;

  void OnInit() override {}
  Task Show() override;
  void Hide() override;
  void Build(Node& root);

 private:
  Routine Display(std::vector<collectible_rules::EnhanceResult> results);
  Routine CloseLater();
  RoutineHandle rows_;
  RoutineHandle closeTimer_;
};

}  // namespace lf
