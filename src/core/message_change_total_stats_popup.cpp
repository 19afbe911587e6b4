/*
 * Runs the power-change message as a chain in which each animation's end starts the next step.
 * SetUp fills in the total, sign and colours; Show fades the popup in while the change label
 * grows, then ChangeStats counts the change up. When the label has settled, OnClosePopup fades
 * everything out and calls Hide, which clears isShow so that the message can open again.
 */
#include "core/message_change_total_stats_popup.h"

#include "engine/scene/node.h"

namespace lf {

void MessageChangeTotalStatsPopup::SetUp(const LargeNumber& total, const LargeNumber& change, bool isReduce) {
  // ChangeStats reads this once as it starts, so a change set during the opening pop is still the
  // one counted.
  numberReduce = change;
  txtTotal->SetText(total.ToString());
  const render::Color colour = isReduce ? reduce : increase;
  txtPoint = isReduce ? "-" : "+";
  // The arrow points down as drawn; an increase flips it up.
  icChange->node().SetLocalScale({1, isReduce ? 1.0f : -1.0f, 1});
  icChange->color = colour;
  txtChange->color = colour;
}

void MessageChangeTotalStatsPopup::ShowChange() { txtChange->SetText(txtPoint + numberIncrease.ToString()); }

Task MessageChangeTotalStatsPopup::Show() {
  if (isShow) co_return;
  isShow = true;
  txtChange->SetText(txtPoint + "0");
  StartAnimation();
  fade_.Kill();
  canvasGroup->alpha = 0;
  bool shown = false;
  fade_ = tween::Value(*this, 0, 1, kPopSeconds, [this](float a) {
            canvasGroup->alpha = a;
          }).OnComplete([this, &shown] {
    shown = true;
    OnShowDone();
  });
  // OnClosePopup may put another tween in fade_, so the wait watches its own copy. A killed fade
  // never sets shown; the IsActive test ends the wait then.
  const Tween running = fade_;
  co_await WaitUntil{[running, &shown] { return shown || !running.IsActive(); }};
}

void MessageChangeTotalStatsPopup::StartAnimation() {
  if (AnimHelperUi* graphic = animHelper.get()) graphic->PlayAnimation("animation");
  tween::Scale(txtChange->node(), kChangeScale, kPopSeconds).OnComplete([this] {
    StartRoutine(ChangeStats());
  });
}

Routine MessageChangeTotalStatsPopup::ChangeStats() {
  numberIncrease = LargeNumber::Zero();
  // Ten steps cover the first half and one jump adds the rest: a change of 200 climbs by 10 to 100
  // in half a second, then shows 200.
  const LargeNumber step = numberReduce / static_cast<float>(2 * kCountSteps);
  const LargeNumber rest = numberReduce / 2.0f;
  for (int i = 0; i < kCountSteps; ++i) {
    numberIncrease = numberIncrease + step;
    ShowChange();
    co_await WaitSeconds{kStepSeconds};
  }
  numberIncrease = numberIncrease + rest;
  ShowChange();
  tween::Scale(txtChange->node(), 1.0f, kSettleSeconds).OnComplete([this] { OnClosePopup(); });
}

void MessageChangeTotalStatsPopup::OnClosePopup() {
  fade_.Kill();
  if (Node* layout = grLayout.get()) layout->SetActive(false);
  Sequence fade(*this);
  fade.Append(tween::Value(*this, 1, 0.5f, kFadeStepSeconds, [this](float a) { canvasGroup->alpha = a; }))
      .Append(tween::Value(*this, 0.5f, 0, kFadeStepSeconds, [this](float a) { canvasGroup->alpha = a; }))
      .AppendCallback([this] { Hide(); });
  fade_ = fade.tween();
}

void MessageChangeTotalStatsPopup::Hide() {
  // OnClosePopup switched the row off; without this the next showing would have no text.
  if (Node* layout = grLayout.get()) layout->SetActive(true);
  Popup::Hide();
  isShow = false;
}

}  // namespace lf
