/*
 * Scales a node when its button goes down or up, and loops a hop on a badge. The press handlers
 * share tween_ and kill its tween before changing the scale, so a sink and a spring never run
 * against each other.
 */
#include "core/kit/press_feedback.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace lf::kit {

void PressFeedback::OnCreate() {
  auto* button = node().Get<ui::Selectable>();
  if (!button) return;
  button->onDown.Connect(this, &PressFeedback::Down);
  button->onUp.Connect(this, &PressFeedback::Up);
}

void PressFeedback::OnDisable() {
  tween_.Kill();
  // Disabled while held, the node would otherwise keep its sunken scale when it is shown again.
  if (down_) {
    node().SetLocalScale(glm::vec3(1));
    down_ = false;
  }
}

void PressFeedback::Down() {
  tween_.Kill();
  down_ = true;
  // The layout places the node each frame; the sink rides on the scale's pivot instead of the position.
  node().SetLocalScale(glm::vec3(0.96f));
  tween_ = tween::Scale(node(), 0.94f, 0.06f).SetUnscaled();
}

void PressFeedback::Up() {
  tween_.Kill();
  down_ = false;
  Sequence spring(node());
  spring.Append(tween::Scale(node(), kSpringScale, 0.09f).SetUnscaled())
      .Append(tween::Scale(node(), 1.0f, 0.12f).SetUnscaled().SetEase(Ease::OutBack));
  tween_ = spring.tween().SetUnscaled();
}

void BadgeHop::OnEnable() {
  Sequence hop(node());
  // The wait leaves room for the hop's 0.12 + 0.18 seconds, so one loop lasts kEverySeconds: 2.7 +
  // 0.3 = 3.
  hop.AppendInterval(kEverySeconds - 0.3f)
      .Append(tween::Scale(node(), 1.25f, 0.12f))
      .Append(tween::Scale(node(), 1.0f, 0.18f).SetEase(Ease::OutBounce));
  tween_ = hop.tween().SetLoops(-1).SetUnscaled();
}

void BadgeHop::OnDisable() {
  tween_.Kill();
  // A kill in mid-hop leaves the scale somewhere above or below 1.
  node().SetLocalScale(glm::vec3(1));
}

}  // namespace lf::kit
