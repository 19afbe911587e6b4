/*
 * Fills the slots of a localized text and hands it to the label, on enabling, on a new key and on
 * a language change.
 */
#include "engine/ui/localized_label.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

namespace lf::ui {

void LocalizedLabel::OnCreate() {
  Localization::Get().onLanguageChanged.Connect(this, [this] {
    // An inactive label can skip this, because OnEnable refreshes it later.
    if (isActiveAndEnabled()) Refresh();
  });
}

void LocalizedLabel::SetKey(std::string_view newKey, std::vector<std::string> newArguments) {
  key = newKey;
  arguments = std::move(newArguments);
  Refresh();
}

void LocalizedLabel::Refresh() {
  Label* label = node().Get<Label>();
  if (!label) return;
  std::string text = Localization::Get().Localize(key);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted argument, so an argument that contains its own slot
    // does not loop forever.
    for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + arguments[i].size()))
      text.replace(at, slot.size(), arguments[i]);
  }
  label->SetText(Shape(std::move(text)));
}

}  // namespace lf::ui
