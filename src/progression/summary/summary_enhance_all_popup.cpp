/*
 * Shows the results of an enhance-all as a list that grows row by row. Init starts two routines,
 * one adding the rows and one counting down, and whichever finishes first lets the player close
 * the window. The active state of _tapToClose is the record of that permission, read by both
 * EnableClose and IsClosable.
 */
#include "progression/summary/summary_enhance_all_popup.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf {

void EnhanceResultItem::Init(const EnhanceResult& result) {
  if (ui::Image* icon = _icon.get()) icon->SetPicture(result.Icon);
  if (ui::Label* before = _prevLevelText.get()) before->SetText(std::to_string(result.PrevLevel));
  if (ui::Label* after = _newLevelText.get()) after->SetText(std::to_string(result.NewLevel()));
}

Task SummaryEnhanceAllPopup::Show() {
  HoldCloseButton(true);
  if (Node* invite = _tapToClose.get()) invite->SetActive(false);
  co_await Popup::Show();
}

void SummaryEnhanceAllPopup::Init(std::vector<EnhanceResult> results) {
  if (Node* well = listWell.get()) {
    // At least one row is counted, so an empty result keeps a well of normal height; beyond
    // kMostRowsShown it stops growing. Three rows take three heights, two gaps and both paddings.
    const auto shown = static_cast<float>(std::clamp<std::size_t>(results.size(), 1, kMostRowsShown));
    kit::Size(*well, {well->Get<ui::RectTransform>()->sizeDelta.x,
                      shown * kRowHeight + (shown - 1) * kRowGap + 2 * kWellPadding});
  }
  // A list still filling from an earlier Init must not mix its rows with the new ones.
  StopRoutine(display_);
  StopRoutine(closeTimer_);
  closeTimer_ = StartRoutine(CloseLater());
  display_ = StartRoutine(Display(std::move(results)));
}

Routine SummaryEnhanceAllPopup::CloseLater() {
  co_await WaitSeconds{kCloseAfterSeconds};
  // Rows still to come keep appearing after this; a long list merely stops holding the window
  // open.
  EnableClose();
}

// Takes the results by value, because the routine outlives the Init call that passed them.
Routine SummaryEnhanceAllPopup::Display(std::vector<EnhanceResult> results) {
  for (const EnhanceResult& result : results) {
    if (_enhanceResultItemPrefab && _gridLayoutGroup) {
      Node& row = _enhanceResultItemPrefab->Instantiate(_gridLayoutGroup.get());
      if (auto* item = row.Get<EnhanceResultItem>()) item->Init(result);
    }
    // The list follows the newest row: once it is more than a tenth away from its end, it goes there.
    if (ui::ScrollView* scroll = _scrollRect.get();
        scroll && 1.0f - scroll->normalizedPosition().y > kFollowShare)
      scroll->SetNormalizedPosition({scroll->normalizedPosition().x, 1.0f});
    co_await WaitSeconds{kRowSeconds};
  }
  EnableClose();
}

void SummaryEnhanceAllPopup::EnableClose() {
  Node* invite = _tapToClose.get();
  // The second routine to finish finds the invitation already shown and changes nothing.
  if (invite && invite->activeSelf()) return;
  HoldCloseButton(false);
  if (invite) invite->SetActive(true);
}

bool SummaryEnhanceAllPopup::IsClosable() const {
  const Node* invite = _tapToClose.get();
  return invite && invite->activeSelf();
}

std::size_t SummaryEnhanceAllPopup::RowCount() const {
  const Node* rows = _gridLayoutGroup.get();
  return rows ? rows->childCount() : 0;
}

void SummaryEnhanceAllPopup::Hide() {
  // Stopped before the rows are destroyed, so that no new row joins a list being emptied.
  StopRoutine(display_);
  StopRoutine(closeTimer_);
  if (Node* rows = _gridLayoutGroup.get())
    for (std::size_t i = 0; i < rows->childCount(); ++i) rows->child(i).Destroy();
  Popup::Hide();
}

void RegisterEnhanceAllSummary(Templates& templates) {
  templates.Register("UI/EnhanceResultItem", &EnhanceResultItem::Build);
  templates.RegisterComponent<SummaryEnhanceAllPopup>("UI/Popups/SummaryEnhanceAllPopup");
}

}  // namespace lf
