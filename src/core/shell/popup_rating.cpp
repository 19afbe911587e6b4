/*
 * Handles the two rating answers. Both disable the buttons and close the popup; five stars then
 * goes to the ReviewManager on the popup manager's node, while fewer stars opens PopupThanks.
 */
#include "core/shell/popup_rating.h"

#include "core/popup_manager.h"
#include "services/review/review_manager.h"

namespace lf {

void PopupRating::OnInit() {
  if (ButtonBase* five = btn5s.get()) five->AddListener(this, &PopupRating::OnClickRate5);
  if (ButtonBase* fewer = btn1_4s.get()) fewer->AddListener(this, &PopupRating::OnClickRate1To4);
}

void PopupRating::SetDisableBtn() {
  for (const Ref<ButtonBase>& ref : {btn1_4s, btn5s})
    if (ButtonBase* button = ref.get()) button->SetState(false, false);
}

void PopupRating::OnClickRate5() {
  // Comes before the closing, so that a second tap meanwhile is not taken as another answer.
  SetDisableBtn();
  OnClosePopup();
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  if (ReviewManager* review = popups->node().Get<ReviewManager>()) review->RateAndReview();
}

void PopupRating::OnClickRate1To4() {
  SetDisableBtn();
  OnClosePopup();
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupThanks>();
}

}  // namespace lf
