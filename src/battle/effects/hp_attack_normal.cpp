/*
 * Plays the pooled damage numbers of a fight and sends them back to the pool. OnCreate records how
 * the number looks at rest; each Animation call kills the tweens of the previous use, restores
 * that look, then starts the move, the pop, the fade and the final recycle side by side. The
 * critical number changes just the text step, through the virtual SetText, and HideMe recycles an
 * effect from a timed routine.
 */
#include "battle/effects/hp_attack_normal.h"

#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace lf {

void HpAttackNormal::OnCreate() {
  restScale_ = node().localScale();
  if (!text) return;
  restColor_ = text->style.color;
  restOutline_ = text->style.outlineColor;
  restShadow_ = text->style.shadowColor;
}

void HpAttackNormal::Animation(const std::string& value, int attackCount) {
  SetText(value, attackCount);
  Node& self = node();
  // The label's fade is tagged with the label and the other tweens with this node, so a clean
  // restart has to kill both targets.
  tween::KillAll(self);
  if (text) {
    tween::KillAll(*text);
    text->style.color = restColor_;
    text->style.outlineColor = restOutline_;
    text->style.shadowColor = restShadow_;
  }
  self.SetLocalScale(restScale_ * kPopFrom);

  const float drift =
      Random::Shared().Range(kDriftMin, kDriftMax) * (Random::Shared().Value() < 0.5f ? -1 : 1);
  const glm::vec3 to = self.position() + glm::vec3(drift, kRise, 0);
  tween::Move(self, to, kLifeSeconds).SetTarget(self);
  Sequence pop(self);
  pop.Append(tween::Scale(self, restScale_ * kPopPeak, kPopSeconds / 2));
  pop.Append(tween::Scale(self, restScale_, kPopSeconds / 2));
  pop.tween().SetTarget(self);
  if (text) {
    render::WorldText& label = *text;
    // The rest colours are captured by value, so each step scales the original alpha and nothing
    // compounds: a shadow of alpha 0.5 stands at 0.25 when `alpha` is 0.5.
    const render::Color color = restColor_;
    const render::Color outline = restOutline_;
    const render::Color shadow = restShadow_;
    // Holds full colour for half the flight, then fades out, outline and shadow with it.
    tween::Value(label, 1.0f, 0.0f, kLifeSeconds / 2,
                 [&label, color, outline, shadow](float alpha) {
                   label.style.color = render::Color{color.r, color.g, color.b, color.a * alpha};
                   label.style.outlineColor =
                       render::Color{outline.r, outline.g, outline.b, outline.a * alpha};
                   label.style.shadowColor = render::Color{shadow.r, shadow.g, shadow.b, shadow.a * alpha};
                 })
        .SetDelay(kLifeSeconds / 2)
        .SetTarget(label);
  }
  if (backdrop) {
    render::SpriteRenderer& burst = *backdrop;
    burst.color.a = 1.0f;
    // Tagged with this node and not with the burst, so that KillAll(self) above stops it too.
    tween::Value(burst, 1.0f, 0.0f, kLifeSeconds / 2, [&burst](float alpha) { burst.color.a = alpha; })
        .SetDelay(kLifeSeconds / 2)
        .SetTarget(self);
  }
  tween::Delay(self, kLifeSeconds, [this] { ObjectPool::Recycle(node()); }).SetTarget(self);
}

void HpAttackNormal::SetText(const std::string& value, int) {
  if (text) text->SetText(value);
}

void HpAttackCrit::SetText(const std::string& value, int attackCount) {
  HpAttackNormal::SetText(value, attackCount);
  // Both marks are set on each call, because a reused number may still show its last one; a count
  // of 1 hides both.
  if (x2) x2->SetActive(attackCount == 2);
  if (x3) x3->SetActive(attackCount == 3);
}

void HideMe::OnEnable() { StartRoutine(HideLater(timerHide)); }

Routine HideMe::HideLater(float seconds) {
  co_await WaitSeconds{seconds};
  ObjectPool::Recycle(node());
}

}  // namespace lf
