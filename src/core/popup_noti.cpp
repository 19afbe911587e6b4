/*
 * Picks a toast's text and runs its timeline. OpenPopupNoti stores the text in des before Show
 * copies it to the label. isShowed_ is set when Show starts and cleared when the fade-out
 * completes, and a Show in between returns at once.
 */
#include "core/popup_noti.h"

#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/ui/localization.h"

namespace lf {
namespace {

std::string ReplaceEveryX(std::string text, const std::string& value) {
  // The search resumes behind the inserted value, so an X inside it is not replaced again. With
  // 12, "X/X" becomes "12/X", then the search from index 2 finds the last one.
  for (std::size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + value.size()))
    text.replace(at, 1, value);
  return text;
}

}  // namespace

std::string NotiText(NotiType type, int argument) {
  const ui::Localization& texts = ui::Localization::Get();
  switch (type) {
    case NotiType::NeedMoreMaterials:
      return texts.Localize("text_NeedMoreMaterials");
    case NotiType::RequirementNotMet:
      return texts.Localize("text_RequirementsNotMet");
    case NotiType::AllTraitLock:
      return texts.Localize("text_AllTraitsAreLocked");
    case NotiType::WaitTime:
      return texts.Localize("text_WaitTime");
    case NotiType::HeroLevel:
      return ReplaceEveryX(texts.Localize("text_heroinfo_1"), std::to_string(argument));
    case NotiType::HeroPromotion:
      return texts.Localize("text_heroinfo_2");
  }
  return {};
}

void PopupNoti::OpenPopupNoti(NotiType type, int argument) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  popups->OpenPopup<PopupNoti>([type, argument](PopupNoti& toast) {
    // An empty text, as from an unknown kind, leaves the toast's previous one in place.
    if (std::string text = NotiText(type, argument); !text.empty()) toast.des = std::move(text);
  });
}

// The laid-out place is where the rise ends; the start has the same x and a y of minus the screen
// height, such as -1920 for 1920.
void PopupNoti::OnInit() {
  targetPos_ = rectTransform->anchoredPosition;
  startPos_ = {targetPos_.x, -ui::Screen::Get().size.y};
}

Task PopupNoti::Show() {
  if (isShowed_) co_return;
  isShowed_ = true;
  txtDes->SetText(des);
  ui::RectTransform& board = *rectTransform;
  board.anchoredPosition = startPos_;
  canvasGroup->alpha = 0;
  board.node().SetLocalScale(glm::vec3(0));
  OnBeforeShow();
  co_await NextFrame{};

  fade_.Kill();
  fade_ =
      tween::Value(*this, 0, 1, kFadeInSeconds, [this](float a) { canvasGroup->alpha = a; }).SetUnscaled();
  const glm::vec2 from = startPos_;
  const glm::vec2 to = targetPos_;
  // glm::mix does not clamp, so an eased t above 1 carries the board past its target: from -1920
  // to 260, t = 1.1 gives 478.
  rise_ = tween::Value(*this, 0, 1, kRiseSeconds,
                       [this, from, to](float t) { rectTransform->anchoredPosition = glm::mix(from, to, t); })
              .SetEase(Ease::OutBack)
              .SetUnscaled();
  tween::Scale(board.node(), 1.0f, kRiseSeconds).SetEase(Ease::OutBack).SetUnscaled();
  // Real time, to match the unscaled tweens; the rise outlasts the 0.3-second fade-in.
  co_await WaitRealSeconds{kRiseSeconds};
  OnShowDone();
  co_await WaitSeconds{kStaySeconds};
  OnClosePopup();
}

// Replaces the base's scale-down and does not run ActionOnClose. The fade starts from the current
// alpha, so a close during the fade-in does not jump.
void PopupNoti::OnClosePopup() {
  fade_.Kill();
  const float from = canvasGroup->alpha;
  fade_ = tween::Value(*this, from, 0, kFadeOutSeconds, [this](float a) {
            canvasGroup->alpha = a;
          }).OnComplete([this] {
    isShowed_ = false;
    node().SetActive(false);
  });
}

}  // namespace lf
