#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lf::ui {

// Shows the localized text of its key in the label on its node, and shows it anew whenever the language
// changes. Subclasses may reshape the text (letter case, line breaks) before it is shown.
class LocalizedLabel : public Component {
 public:
  std::string key;
  // What fills the text's slots {0}, {1}, ...: "Quest {0}" with 12 reads "Quest 12" in every language.
  std::vector<std::string> arguments;

  void SetKey(std::string_view newKey, std::vector<std::string> newArguments = {});
  // Puts the current text of the key in the label.
  void Refresh();

  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 protected:
  virtual std::string Shape(std::string text) const { return text; }
};

}  // namespace lf::ui
