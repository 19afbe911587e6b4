#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf::ui {

// A button showing the chosen option that opens a list of all options; choosing one closes the list.
// The list's rows are made by `makeRow` under `rows`, each a node with a Button (its label shows the option).
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  Ref<Label> caption;
  // Shown while open; holds `rows`.
  Ref<Node> list;
  Ref<Node> rows;
  std::function<Button&(Node& rows, const std::string& option)> makeRow;
  Signal<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int value, bool notify = true);
  bool open() const;
  void Open();
  void Close();

  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int value_ = 0;
};

}  // namespace lf::ui
