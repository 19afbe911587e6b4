/*
 * Keeps the chosen index and rebuilds the rows from `options` at each opening; clicking a row sets
 * the value, then hides the list.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace lf::ui {

void Dropdown::OnCreate() {
  if (Node* l = list.get()) l->SetActive(false);
  SetValue(value_, false);
}

void Dropdown::SetValue(int value, bool notify) {
  // With three options, 7 becomes 2. With none, the value is stored as given.
  if (!options.empty()) value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  const bool changed = value != value_;
  value_ = value;
  // Written even when the value is unchanged, which lets `OnCreate` fill the caption without a
  // signal.
  if (Label* c = caption.get(); c && !options.empty()) c->SetText(options[value_]);
  if (changed && notify) onValueChanged.Emit(value_);
}

bool Dropdown::open() const { return list && list->activeSelf(); }

void Dropdown::Open() {
  Node* l = list.get();
  Node* r = rows.get();
  if (!l || !r || !makeRow) return;
  for (std::size_t i = 0; i < r->childCount(); ++i) r->child(i).Destroy();
  for (std::size_t i = 0; i < options.size(); ++i) {
    Button& row = makeRow(*r, options[i]);
    // Captured by value, so each row keeps its own index after the loop.
    const int index = static_cast<int>(i);
    row.onClick.Connect(this, [this, index] {
      SetValue(index);
      Close();
    });
  }
  l->SetActive(true);
}

void Dropdown::Close() {
  if (Node* l = list.get()) l->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!TakeClick()) return;
  open() ? Close() : Open();
  onClick.Emit();
}

}  // namespace lf::ui
