#include "engine/ui/localized_label.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

namespace lf::ui {

void LocalizedLabel::OnCreate() {
  Localization::Get().onLanguageChanged.Connect(this, [this] {
    if (isActiveAndEnabled()) Refresh();
  });
}

void LocalizedLabel::SetKey(std::string_view newKey) {
  key = newKey;
  Refresh();
}

void LocalizedLabel::Refresh() {
  if (Label* label = node().Get<Label>()) label->SetText(Shape(Localization::Get().Localize(key)));
}

}  // namespace lf::ui
