#pragma once

#include <string>
#include <vector>

#include "core/popup.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "progression/summary/enhance_result.h"

namespace lf {

// One row of the summary: the icon, the level before and the level after.
class EnhanceResultItem : public Component {
 public:
  Ref<ui::Image> _icon;
  Ref<ui::Label> _prevLevelText;
  Ref<ui::Label> _newLevelText;

  void Init(const EnhanceResult& result);
  static void Build(Node& root);
};

// What an enhance-all raised, a row every 0.15 s (game time) in table order; it can be closed once every
// row shows or a second has passed, whichever is first. Reused; each opening starts empty.
class SummaryEnhanceAllPopup : public Popup {
 public:
  static constexpr float kRowSeconds = 0.15f;
  static constexpr float kCloseAfterSeconds = 1.0f;
  static constexpr float kFollowShare = 0.1f;

  Ref<ui::ScrollView> _scrollRect;
  Ref<Node> _gridLayoutGroup;
  const Template* _enhanceResultItemPrefab = nullptr;
  Ref<Node> _tapToClose;
  // The well around the list, as tall as the rows it holds up to kMostRowsShown; the rest scroll.
  Ref<Node> listWell;
  static constexpr std::size_t kMostRowsShown = 5;
  static constexpr float kRowHeight = 112;
  static constexpr float kRowGap = 8;
  static constexpr float kWellPadding = 16;

  // Hand the results over once the opening animation has finished.
  void Init(std::vector<EnhanceResult> results);
  void EnableClose();
  bool IsClosable() const;
  std::size_t RowCount() const;

  void OnInit() override {}
  Task Show() override;
  void Hide() override;
  void Build(Node& root);

 private:
  Routine Display(std::vector<EnhanceResult> results);
  Routine CloseLater();
  RoutineHandle display_;
  RoutineHandle closeTimer_;
};

class Templates;
// Registers the summary and its row.
void RegisterEnhanceAllSummary(Templates& templates);

}  // namespace lf
