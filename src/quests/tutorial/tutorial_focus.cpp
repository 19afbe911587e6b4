/*
 * Places a pulsing rim over a control and runs one action at the next tap on it. SetButtonClick
 * picks the control, OnClickDone hooks up the tap, and AutoShow sizes the rim and passes through
 * SetPosition to On, which raises and pulses it. The tap handler undoes all this through Off
 * before it runs the action.
 */
#include "quests/tutorial/tutorial_focus.h"

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace lf {

void TutorialFocus::SetButtonClick(ui::Button& button) {
  // A hidden button is ignored, and the one chosen earlier stays.
  if (button.node().activeInHierarchy()) btnOnClickDone = button;
}

void TutorialFocus::AutoShow() {
  const ui::Button* button = btnOnClickDone.get();
  if (!button || !button->node().activeInHierarchy()) return;
  const ui::RectTransform* rect = button->node().Get<ui::RectTransform>();
  if (!rect || !highlight) return;
  const render::Rect area = rect->CanvasRect();
  // A control of 200 by 100 units gets a rim of 250 by 125. Set before SetPosition, which reads
  // the size back from here.
  highlight->sizeDelta = area.Size() * kRimSizeFactor;
  SetPosition(area.Centre());
}

void TutorialFocus::OnClickDone(std::function<void()> action) {
  onButtonClickDone = std::move(action);
  ui::Button* button = btnOnClickDone.get();
  if (!button) return;
  // Drops the earlier connection first, so that repeated calls do not make one tap count twice.
  if (clickConnection_) button->onClick.Disconnect(clickConnection_);
  clickConnection_ = button->onClick.Connect(this, &TutorialFocus::OnClickButtonDone);
}

void TutorialFocus::On() {
  if (!highlight) return;
  highlight->node().SetActive(true);
  SetOverrideSorting(true);
  // On may run while the rim is already pulsing; the old tween and its half-grown scale must go,
  // or the new pulse would start from them.
  pulse_.Kill();
  highlight->node().SetLocalScale({1, 1, 1});
  pulse_ = tween::Scale(highlight->node(), kPulseScale, kPulseSeconds)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo);
}

void TutorialFocus::Off() {
  pulse_.Kill();
  if (!highlight) return;
  SetOverrideSorting(false);
  highlight->node().SetLocalScale({1, 1, 1});
  highlight->node().SetActive(false);
}

void TutorialFocus::SetPosition(glm::vec2 canvasPoint) {
  if (!highlight) return;
  const ui::RectTransform* space = node().Get<ui::RectTransform>();
  // Turns the canvas point into one relative to this node's own corner, since the rim is anchored
  // there.
  const glm::vec2 origin = space ? space->CanvasRect().min : glm::vec2{0, 0};
  const glm::vec2 size = highlight->sizeDelta;
  highlight->Place({0, 0}, canvasPoint - origin, size);
  // Pivoted on its middle, so that the pulse grows it evenly round the control.
  highlight->pivot = {0.5f, 0.5f};
  On();
}

void TutorialFocus::SetOverrideSorting(bool isOn) {
  Node& own = node();
  if (isOn) {
    // Recorded only on the first raise: a second On would otherwise take the last place for the
    // resting one, and Off could not put the node back.
    if (restingIndex_ < 0) restingIndex_ = own.siblingIndex();
    own.SetAsLastSibling();
  } else if (restingIndex_ >= 0) {
    own.SetSiblingIndex(restingIndex_);
    restingIndex_ = -1;
  }
}

void TutorialFocus::OnClickButtonDone() {
  Off();
  if (ui::Button* button = btnOnClickDone.get(); button && clickConnection_)
    button->onClick.Disconnect(clickConnection_);
  clickConnection_ = {};
  // Emptied before the call, so that the action can register the next step with OnClickDone
  // without losing it afterwards.
  if (auto action = std::exchange(onButtonClickDone, nullptr)) action();
}

bool TutorialFocus::IsShown() const { return highlight && highlight->node().activeSelf(); }

}  // namespace lf
