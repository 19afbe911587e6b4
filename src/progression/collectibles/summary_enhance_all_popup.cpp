/*
 * Adds one row per enhance result to a grid at a fixed pace, while a second routine counts down to
 * a time limit. Whichever routine ends first lets the player close the popup, and EnableClose
 * ignores the later call. Rows may still be arriving once closing is allowed, so Hide has to stop
 * both routines as well as destroy the rows.
 */
#include "progression/collectibles/summary_enhance_all_popup.h"

#include <cmath>
#include <string>

namespace lf {

void EnhanceResultItem::Init(const collectible_rules::EnhanceResult& result) {
  _icon->SetPicture(result.Icon);
  _prevLevelText->SetText(std::to_string(result.PrevLevel));
  _newLevelText->SetText(std::to_string(result.NewLevel()));
}

Task SummaryEnhanceAllPopup::Show() {
  HoldCloseButton(true);
  _tapToClose->SetActive(false);
  return Popup::Show();
}

void SummaryEnhanceAllPopup::Init(std::vector<collectible_rules::EnhanceResult> results) {
  rows_ = StartRoutine(Display(std::move(results)));
  closeTimer_ = StartRoutine(CloseLater());
}

// The list is taken by value so that it lives in the coroutine; a reference would dangle once Init
// returned at the first wait.
Routine SummaryEnhanceAllPopup::Display(std::vector<collectible_rules::EnhanceResult> results) {
  for (const auto& result : results) {
    Node& row = _gridLayoutGroup->AddChild("row");
    auto& item = row.Add<EnhanceResultItem>();
    item.Build(row);
    item.Init(result);
    // The newest row stays in sight.
    if (std::abs(1 - _scrollRect->normalizedPosition().y) > 0.1f) _scrollRect->SetNormalizedPosition({0, 1});
    // The wait follows the last row too, so closing opens one pause after it. An empty list
    // reaches EnableClose without waiting.
    co_await WaitSeconds{kRowSeconds};
  }
  EnableClose();
}

Routine SummaryEnhanceAllPopup::CloseLater() {
  co_await WaitSeconds{kCloseAfterSeconds};
  EnableClose();
}

void SummaryEnhanceAllPopup::EnableClose() {
  if (closable()) return;
  HoldCloseButton(false);
  _tapToClose->SetActive(true);
}

int SummaryEnhanceAllPopup::rowCount() const { return static_cast<int>(_gridLayoutGroup->childCount()); }

void SummaryEnhanceAllPopup::Hide() {
  Popup::Hide();
  StopRoutine(rows_);
  StopRoutine(closeTimer_);
  for (std::size_t i = 0; i < _gridLayoutGroup->childCount(); ++i) _gridLayoutGroup->child(i).Destroy();
}

}  // namespace lf
