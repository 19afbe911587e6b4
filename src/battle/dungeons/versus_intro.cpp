/*
 * Animates the versus band with tweens each time it is enabled. Play first calls Settle, which
 * stops running tweens and puts the parts at rest, then starts the opening, the slides, the slam
 * and the burst with staggered delays. Hiding the band settles it too, which also ends the endless
 * loops.
 */
#include "battle/dungeons/versus_intro.h"

#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

constexpr float kBurstTurnSeconds = 6.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.08f;
constexpr float kSlamFromScale = 3.0f;

void SetAnchoredX(Node& node, float x) {
  if (auto* rect = node.Get<ui::RectTransform>()) rect->anchoredPosition.x = x;
}

// Slides `node` along x from `from` to `to`.
void Slide(Node& node, float from, float to, float delay) {
  // Placed at the start at once, since the tween waits out its delay before it moves anything.
  SetAnchoredX(node, from);
  Ref<Node> moved(node);
  tween::Value(node, from, to, VersusIntro::kSlideSeconds,
               [moved](float x) {
                 if (Node* shown = moved.get()) SetAnchoredX(*shown, x);
               })
      .SetDelay(delay)
      .SetEase(Ease::OutCubic)
      .SetUnscaled();
}

}  // namespace

void VersusIntro::OnEnable() {
  // Read once only: a later reading could take a place in the middle of a slide for the resting
  // place.
  if (!restKnown_) {
    // The layout's places, read before anything has moved.
    if (hero) heroRest = hero->Get<ui::RectTransform>()->anchoredPosition;
    if (boss) bossRest = boss->Get<ui::RectTransform>()->anchoredPosition;
    restKnown_ = true;
  }
  Play();
}

void VersusIntro::OnDisable() { Settle(); }

void VersusIntro::Settle() {
  for (const Ref<Node>& part : {background, hero, boss, versus, burst}) {
    // Tweens have to stop before the parts are reset, or they would write over the resting values.
    if (Node* shown = part.get()) tween::KillAll(*shown);
  }
  if (hero) SetAnchoredX(*hero, heroRest.x);
  if (boss) SetAnchoredX(*boss, bossRest.x);
  if (background) background->SetLocalScale({1, 1, 1});
  if (versus) versus->SetLocalScale({1, 1, 1});
  if (burst) {
    burst->SetLocalScale({1, 1, 1});
    burst->SetLocalEuler({0, 0, 0});
  }
}

void VersusIntro::Play() {
  Settle();
  if (Node* band = background.get()) {
    band->SetLocalScale({1, 0.05f, 1});
    tween::Scale(*band, glm::vec3(1), kOpenSeconds).SetEase(Ease::OutBack).SetUnscaled();
  }
  // Both start 640 units outside their resting place: a hero resting at 216 comes in from -424.
  if (Node* left = hero.get()) Slide(*left, heroRest.x - kSlideDistance, heroRest.x, kSlideDelay);
  if (Node* right = boss.get()) Slide(*right, bossRest.x + kSlideDistance, bossRest.x, kSlideDelay);
  if (Node* mark = versus.get()) {
    // Hidden until it slams down from three times its size.
    mark->SetLocalScale({0, 0, 1});
    Ref<Node> slammed(*mark);
    // Runs from 0.5 to 0.8 seconds after Play, shrinking from scale 3 to 1.
    tween::Value(*mark, kSlamFromScale, 1, kSlamSeconds,
                 [slammed](float scale) {
                   if (Node* shown = slammed.get()) shown->SetLocalScale({scale, scale, 1});
                 })
        .SetDelay(kSlamDelay)
        .SetEase(Ease::InQuad)
        .SetUnscaled()
        .OnComplete([slammed] {
          // The pulse waits for the slam to finish because both write the same scale. It then
          // swings between 1 and 1.08, half a second each way.
          if (Node* shown = slammed.get())
            tween::Scale(*shown, glm::vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUnscaled();
        });
  }
  if (Node* rays = burst.get()) {
    rays->SetLocalScale({0, 0, 1});
    tween::Scale(*rays, glm::vec3(1), kSlamSeconds)
        .SetDelay(kSlamDelay + kSlamSeconds * 0.5f)
        .SetEase(Ease::OutBack)
        .SetUnscaled();
    Ref<Node> turned(*rays);
    // A full turn ends at the angle it began with, so the loop repeats without a jump.
    tween::Value(*rays, 0, -360, kBurstTurnSeconds,
                 [turned](float degrees) {
                   if (Node* shown = turned.get()) shown->SetLocalEuler({0, 0, degrees});
                 })
        .SetLoops(-1)
        .SetUnscaled();
  }
}

}  // namespace lf
