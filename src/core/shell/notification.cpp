/*
 * Shows a timed toast. The active flag of notiObject tells whether one is running: a call during a
 * toast changes the words but neither restarts nor lengthens it.
 */
#include "core/shell/notification.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace lf {

void Notification::Lock(int level) {
  if (ui::Label* text = txtDes.get()) text->SetText(fmt::format("Unlock after level {}", level - 1));
  if (notiObject && !notiObject->activeSelf()) Show();
}

void Notification::SetText(std::string_view text) {
  if (ui::Label* label = txtDes.get()) label->SetText(text);
  if (!notiObject || notiObject->activeSelf()) return;
  node().SetAsLastSibling();
  Show();
}

void Notification::Show() {
  notiObject->SetActive(true);
  toast_ = StartRoutine(Toast());
}

Routine Notification::Toast() {
  co_await WaitSeconds{kShownSeconds};
  Node& body = *notiObject;
  tween::Scale(body, 0.0f, timerAnimation);
  co_await WaitSeconds{timerAnimation};
  body.SetActive(false);
  // The shrink ends at scale 0; without this reset the next toast would be active but too small to
  // see.
  body.SetLocalScale(glm::vec3{1.0f});
}

}  // namespace lf
