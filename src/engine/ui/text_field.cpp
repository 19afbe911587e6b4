/*
 * Holds the entry's UTF-8 text and changes it in one place: typed and erased characters both pass
 * through SetText, which redraws and then tells the listeners. Focus is asked of the event system
 * each time, so Show can work out caret and placeholder whenever it is called.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf::ui {
namespace {
constexpr float kCaretBlinkSeconds = 0.5f;

// Drops the last whole character of UTF-8 text.
void PopCharacter(std::string& text) {
  // Continuation bytes look like 10xxxxxx, so popping goes on until a lead byte is gone: C3 A9
  // loses both bytes.
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) break;
  }
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Emit(text_);
}

bool TextField::focused() const { return EventSystem::Get().focused() == &node(); }

void TextField::OnPointerClick(const PointerEvent&) { EventSystem::Get().Focus(&node()); }

void TextField::OnTextInput(std::string_view text) {
  // Input past the limit is refused whole, not cut: 62 characters plus 3 stay 62 at a limit of 64.
  if (CharacterCount(text_) + CharacterCount(std::string(text)) > characterLimit) return;
  SetText(text_ + std::string(text));
}

void TextField::OnKey(std::string_view key) {
  if (key == "Backspace") {
    std::string shorter = text_;
    PopCharacter(shorter);
    SetText(shorter);
  } else if (key == "Return" || key == "Escape") {
    EventSystem::Get().Focus(nullptr);
  }
}

void TextField::OnFocusLost() {
  Show();
  onEndEdit.Emit(text_);
}

void TextField::Update() {
  if (!focused()) return;
  blink_ += Time::Get().unscaledDeltaTime;
  Show();
}

void TextField::Show() {
  if (Node* p = placeholder.get()) p->SetActive(text_.empty() && !focused());
  if (Label* label = textLabel.get()) {
    // Lit for the first half of each second: 1.3 gives 0.3 and shows the caret.
    const bool caret = focused() && std::fmod(blink_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    label->SetText(caret ? text_ + "|" : text_);
  }
}

}  // namespace lf::ui
