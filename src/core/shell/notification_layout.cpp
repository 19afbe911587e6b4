/*
 * Builds the toast's panel and inset label, then leaves the panel inactive, the state from which
 * Lock and SetText can start a toast.
 */
#include "core/kit/kit.h"
#include "core/shell/notification.h"

namespace lf {

void Notification::Build(Node& root) {
  constexpr glm::vec2 kToast{720, 96};
  Node& body = kit::Box(root, "notiObject", {0.5f, 0.5f}, {0, 0}, kToast);
  body.Add<ui::Image>().SetPicture("ui/panel");
  txtDes = kit::Text(body, "txtDes", kit::Role::Name);
  txtDes->node().Get<ui::RectTransform>()->Inset(24, 8, 24, 8);
  notiObject = body;
  body.SetActive(false);
}

}  // namespace lf
