/*
 * Steps a tutorial text through its pages, using the close request as "next", and runs a popup's
 * closing action at most once.
 */
#include "quests/tutorial/popup_tut.h"

#include "engine/ui/ui_tween.h"

namespace lf {

void PopupTut::OnInit() { txtDes->SetText(""); }

void PopupTut::SetText(std::vector<std::string> pages) {
  textDesList_ = std::move(pages);
  currentIndex_ = 0;
  txtDes->SetText("");
  ShowText();
}

void PopupTut::ShowText() {
  txtDes->SetText("");
  if (currentIndex_ < static_cast<int>(textDesList_.size()))
    ui::tween::Type(*txtDes, textDesList_[currentIndex_], kTypeSeconds);
  // The index is that of the next page. With two pages, SetText leaves it at 1, the first close at
  // 2, and the second close really closes.
  ++currentIndex_;
}

void PopupTut::OnClosePopup() {
  if (currentIndex_ < static_cast<int>(textDesList_.size())) {
    ShowText();
    return;
  }
  if (auto done = std::exchange(ActionDone, nullptr)) done();
  Popup::OnClosePopup();
}

void PopupUnlockFeature::SetText(std::string_view text) { txtContent->SetText(text); }

void PopupUnlockFeature::OnClosePopup() {
  Popup::OnClosePopup();
  // Emptied before it runs, so closing again from inside the action cannot repeat it.
  if (auto done = std::exchange(afterShowDone, nullptr)) done();
}

}  // namespace lf
