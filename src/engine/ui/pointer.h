#pragma once

#include <glm/glm.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace lf::ui {

// One finger (or the mouse) as the interface sees it, in canvas units from the bottom left.
struct PointerEvent {
  int pointer = 0;
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 delta{0, 0};  // since the last move
  bool dragging = false;
};

// What interface components implement to hear touches. A press goes to the nearest node at or above the
// touched graphic that hears presses; a drag, once the finger has moved past the threshold, to the nearest
// that hears drags, and then the press ends without a click.
struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  virtual void OnPointerClick(const PointerEvent& event) {}
};

struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  // `delta` in canvas units, positive away from the user (content moves up).
  virtual void OnScroll(glm::vec2 delta) = 0;
};

// Keyboard input for the focused text field.
struct TextInputHandler {
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKey(std::string_view key) = 0;
  virtual void OnFocusLost() {}
};

// Routes touches, the wheel and the keyboard to the interface: finds the topmost graphic under a point
// (canvases by sorting order, children over parents, later siblings over earlier, through clips and
// groups) and tells the components that listen. Fed by the platform at the frame's input step.
class EventSystem {
 public:
  EventSystem();
  static EventSystem& Get();

  void PointerDown(int pointer, glm::vec2 position);
  void PointerMove(int pointer, glm::vec2 position);
  void PointerUp(int pointer, glm::vec2 position);
  void Wheel(glm::vec2 position, glm::vec2 delta);
  void TextInput(std::string_view text);
  // A key went down or up, by its name ("D", "Escape"). A focused text field takes the keys it is typed
  // with; every other key is heard by `onKey` and counts as held until it goes up.
  void Key(std::string_view key);
  void KeyUp(std::string_view key);
  bool KeyHeld(std::string_view key) const;

  // The node of the topmost graphic that takes touches at this canvas point, or nullptr.
  Node* Raycast(glm::vec2 position) const;
  // True when a touch at the centre of `node`'s rectangle would land on it or inside it.
  bool Reachable(Node& node) const;

  void Focus(Node* field);
  Node* focused() const { return focused_.get(); }
  bool anyPressed() const { return !presses_.empty(); }

  // Every press anywhere, before it is routed (the sleep mode wakes on it).
  Signal<glm::vec2> onAnyPress;
  // Every key that went down while no text field had the focus.
  Signal<const std::string&> onKey;
  // Canvas units a finger moves before a press becomes a drag.
  float dragThreshold = 12.0f;

 private:
  struct Press {
    PointerEvent event;
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;
    Ref<Node> hit;
  };
  // A control that stopped taking presses under a finger lets go of it; run at the frame's input step.
  void LetGoOfSwitchedOff();

  std::map<int, Press> presses_;
  std::set<std::string, std::less<>> heldKeys_;
  Ref<Node> focused_;
};

template <class T>
T* FindHandler(Node* from);

}  // namespace lf::ui
