/*
 * Fills one reward cell and plays its amount text. Init keeps the record and blanks the amount,
 * SetActive later reveals the cell and writes the amount from that record, so Init has to come
 * first. The count-up ends, like the reveal, in the same short pulse.
 */
#include "shop/rewards/item_reward.h"

#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace lf {

void ItemReward::Init(const ItemRewardData& data) {
  data_ = data;
  if (data.isNoBG) {
    outline->node().SetActive(true);
    imgBack->SetPicture(data.icon);
    imgIcon->color.a = 0;
  } else {
    outline->node().SetActive(false);
    imgIcon->SetPicture(data.icon);
    if (!data.back.empty()) imgBack->SetPicture(data.back);
    imgIcon->color.a = 1;
  }
  txtAmount->SetText("");
  if (ui::Label* name = txtName.get()) name->SetText(data.name);
}

void ItemReward::SetActive() {
  node().SetActive(true);
  if (data_.amount.ToInt() == 0) {
    txtAmount->node().SetActive(false);
    return;
  }
  txtAmount->node().SetActive(true);
  txtAmount->SetText(data_.amount.ToString());
  Pulse();
}

void ItemReward::Pulse() {
  // Back to full size first, so a pulse cut short on a reused cell does not leave its scale
  // behind.
  txtAmount->node().SetLocalScale(glm::vec3(1));
  tween::Scale(txtAmount->node(), kPulseScale, kPulseSeconds)
      .SetEase(Ease::InOutCubic)
      .SetLoops(2, LoopType::Yoyo);
}

void ItemReward::AnimateLargeNumber(const LargeNumber& start, const LargeNumber& end) {
  count_.Kill();
  if (end.UnitIndex() <= 0) {
    StartRoutine(CountWhole(end.ToInt()));
    return;
  }
  const float from = start.BaseValue();
  const float to = end.BaseValue();
  count_ = tween::Value(*this, from, to, kCountUpSeconds, [this, start, end, from, to](float t) {
             if (start.UnitIndex() == end.UnitIndex()) {
               txtAmount->SetText(LargeNumber(t, end.UnitIndex()).ToString());
               return;
             }
             // Across units the count runs between the two numbers in step with the tween.
             const double a = start.ToDouble(), b = end.ToDouble();
             // Base values alone can run backwards: from 900 to 1.2 of the next unit, t falls
             // while the share still rises from 0 to 1. Equal base values would divide zero by
             // zero, hence the fixed 1.
             const double share = to != from ? (t - from) / (to - from) : 1.0;
             txtAmount->SetText(LargeNumber(static_cast<float>(a + (b - a) * share)).ToString());
           }).OnComplete([this] { Pulse(); });
}

Routine ItemReward::CountWhole(int64_t end) {
  // For 100 the step is 10 and ten texts are shown; for 5 the tenth is 0, so the step becomes 1
  // and the loop still ends.
  int64_t step = end / 10;
  if (step < 2) step = 1;
  for (int64_t shown = 0; shown < end; shown += step) {
    txtAmount->SetText(std::to_string(shown));
    co_await WaitSeconds{kCountStepSeconds};
  }
  co_await WaitSeconds{kCountStepSeconds};
  txtAmount->SetText(data_.amount.ToString());
  Pulse();
}

}  // namespace lf
