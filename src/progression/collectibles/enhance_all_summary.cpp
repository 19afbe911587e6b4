/*
 * Plays the enhance-all summary. Show locks closing, Init starts one routine that adds rows and
 * another that counts down, and whichever ends first unlocks closing; Hide stops both and clears
 * the list for the next run.
 */
#include "progression/collectibles/enhance_all_summary.h"

#include <cmath>
#include <string>

namespace lf {

void EnhanceAllRow::Init(const collectible_rules::EnhanceResult& result) {
  _icon->SetPicture(result.Icon);
  _prevLevelText->SetText(std::to_string(result.PrevLevel));
  _newLevelText->SetText(std::to_string(result.NewLevel()));
}

Task EnhanceAllSummary::Show() {
  HoldCloseButton(true);
  _tapToClose->SetActive(false);
  return Popup::Show();
}

void EnhanceAllSummary::Init(std::vector<collectible_rules::EnhanceResult> results) {
  rows_ = StartRoutine(Display(std::move(results)));
  // Three rows unlock closing after 3 * 0.15 = 0.45 seconds; ten would need 1.5, so the timer does
  // it at 1 while rows still appear.
  closeTimer_ = StartRoutine(CloseLater());
}

Routine EnhanceAllSummary::Display(std::vector<collectible_rules::EnhanceResult> results) {
  for (const auto& result : results) {
    Node& row = _gridLayoutGroup->AddChild("row");
    auto& item = row.Add<EnhanceAllRow>();
    item.Build(row);
    item.Init(result);
    // The newest row stays in sight.
    if (std::abs(1 - _scrollRect->normalizedPosition().y) > 0.1f) _scrollRect->SetNormalizedPosition({0, 1});
    co_await WaitSeconds{kRowSeconds};
  }
  EnableClose();
}

Routine EnhanceAllSummary::CloseLater() {
  co_await WaitSeconds{kCloseAfterSeconds};
  EnableClose();
}

void EnhanceAllSummary::EnableClose() {
  // The second routine to arrive finds the popup closable already and changes nothing.
  if (closable()) return;
  HoldCloseButton(false);
  _tapToClose->SetActive(true);
}

int EnhanceAllSummary::rowCount() const { return static_cast<int>(_gridLayoutGroup->childCount()); }

void EnhanceAllSummary::Hide() {
  Popup::Hide();
  // Both routines stop before the rows go, so neither adds a row nor unlocks closing after the
  // popup is hidden.
  StopRoutine(rows_);
  StopRoutine(closeTimer_);
  for (std::size_t i = 0; i < _gridLayoutGroup->childCount(); ++i) _gridLayoutGroup->child(i).Destroy();
}

}  // namespace lf
