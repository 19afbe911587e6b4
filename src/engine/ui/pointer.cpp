/*
 * Turns raw pointer, wheel and key input into calls on the components that handle it. A pointer
 * down raycasts once and stores the targets under the pointer's id; later moves and the release
 * work from that stored press, not from what lies under the finger by then. Targets are kept as
 * node references and their handlers looked up again before each call, since a call may remove or
 * disable them. Text and keys go to the focused node instead.
 */
#include "engine/ui/pointer.h"

#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace lf::ui {
namespace {

// Only a node with a RectClip limits touches; without a RectTransform to measure, it lets the
// point through.
bool InsideClip(Node& node, glm::vec2 p) {
  if (!node.Get<RectClip>()) return true;
  const RectTransform* rect = node.Get<RectTransform>();
  return !rect || rect->Contains(p);
}

// Inactive nodes, groups that do not block raycasts and missed clips cut off their whole subtree.
// Children are tried last to first and before the node's own graphics, so the first hit is the
// topmost.
Node* RaycastTree(Node& node, glm::vec2 p) {
  if (!node.activeInHierarchy()) return nullptr;
  if (const auto* group = node.Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
  if (!InsideClip(node, p)) return nullptr;
  for (std::size_t i = node.childCount(); i-- > 0;)
    if (Node* hit = RaycastTree(node.child(i), p)) return hit;
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.component(i));
    if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->Hit(p)) return &node;
  }
  return nullptr;
}

}  // namespace

// Walks from the node up to the root and takes the first enabled handler; disabled ones are passed
// over, so an ancestor can still answer.
template <class T>
T* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->parent())
    for (std::size_t i = 0; i < n->componentCount(); ++i)
      if (auto* handler = dynamic_cast<T*>(&n->component(i))) {
        if (n->component(i).enabled()) return handler;
      }
  return nullptr;
}

// The same walk as FindHandler, but it gives the node, which a press can hold as a reference
// across frames.
template <class T>
Node* FindHandlerNode(Node* from) {
  for (Node* n = from; n; n = n->parent())
    for (std::size_t i = 0; i < n->componentCount(); ++i)
      if (dynamic_cast<T*>(&n->component(i)) && n->component(i).enabled()) return n;
  return nullptr;
}

// Looks on this one node and does not climb, so an event never slips to an ancestor when the
// chosen handler is gone or disabled.
template <class T>
T* HandlerOn(Node* node) {
  if (!node) return nullptr;
  for (std::size_t i = 0; i < node->componentCount(); ++i)
    if (auto* handler = dynamic_cast<T*>(&node->component(i)); handler && node->component(i).enabled())
      return handler;
  return nullptr;
}

EventSystem::EventSystem() {
  Runtime::Current().OnPhase(FramePhase::Input, [this] { LetGoOfSwitchedOff(); });
}

EventSystem& EventSystem::Get() { return Runtime::Current().Service<EventSystem>(); }

void EventSystem::LetGoOfSwitchedOff() {
  // Hiding or turning off a control lets go at once; a switch or a canvas group is only seen here.
  std::vector<Ref<Node>> held;
  // Targets are gathered first, so that control code run by LetGo may change `presses_` without
  // disturbing this loop.
  for (const auto& [pointer, press] : presses_)
    if (press.pressTarget) held.push_back(press.pressTarget);
  for (const Ref<Node>& target : held) {
    // Press handlers that are not a Selectable come out as null and keep their press.
    auto* control = dynamic_cast<Selectable*>(HandlerOn<PressHandler>(target.get()));
    if (control && control->pressed() && !control->IsInteractable())
      Guarded("let go", [&] { control->LetGo(); });
  }
}

Node* EventSystem::Raycast(glm::vec2 position) const {
  std::vector<Canvas*> canvases = Canvas::Active();
  // Goes from the last canvas to the first, so the canvas sorted on top answers before those
  // beneath it.
  for (std::size_t i = canvases.size(); i-- > 0;) {
    if (canvases[i]->mode != Canvas::Mode::Screen) continue;
    if (Node* hit = RaycastTree(canvases[i]->node(), position)) return hit;
  }
  return nullptr;
}

// Tests the centre point only: false if that point is off the screen or something outside the
// node's subtree takes the touch there.
bool EventSystem::Reachable(Node& node) const {
  const RectTransform* rect = node.Get<RectTransform>();
  if (!rect || !node.activeInHierarchy()) return false;
  const glm::vec2 centre = rect->CanvasRect().Centre();
  const Screen& screen = Screen::Get();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.size.x || centre.y > screen.size.y) return false;
  Node* hit = Raycast(centre);
  // A hit on a descendant counts, such as a graphic inside a button.
  return hit && (hit == &node || hit->IsDescendantOf(node));
}

void EventSystem::PointerDown(int pointer, glm::vec2 position) {
  // Sent before the raycast, so whatever listeners show or hide already counts for this press.
  Guarded("press", [&] { onAnyPress.Emit(position); });
  Press press;
  press.event.pointer = pointer;
  press.event.position = press.event.pressPosition = position;
  Node* hit = Raycast(position);
  press.hit = hit;
  press.pressTarget = FindHandlerNode<PressHandler>(hit);
  press.dragTarget = FindHandlerNode<DragHandler>(hit);
  // A press outside the focused field drops the focus, while one on it or inside it keeps it. This
  // comes before OnPointerDown, so a handler can set a new focus that lasts.
  if (focused_ && focused_.get() != hit && !(hit && hit->IsDescendantOf(*focused_))) Focus(nullptr);
  // Stored before the handler runs, so `anyPressed()` is already true inside OnPointerDown.
  presses_[pointer] = press;
  if (auto* handler = HandlerOn<PressHandler>(press.pressTarget.get()))
    Guarded("pointer down", [&] { handler->OnPointerDown(press.event); });
}

void EventSystem::PointerMove(int pointer, glm::vec2 position) {
  auto it = presses_.find(pointer);
  // A pointer that is not down has no entry, so plain hovering does nothing.
  if (it == presses_.end()) return;
  Press& press = it->second;
  // Must be taken before `position` is overwritten on the next line.
  press.event.delta = position - press.event.position;
  press.event.position = position;
  // Measured from where the press began, not from the last move: with a threshold of 12, three
  // moves of 5 in one direction start the drag at 15. It starts even if nothing hears drags, and
  // the click is lost then too.
  if (!press.event.dragging && glm::length(position - press.event.pressPosition) >= dragThreshold) {
    press.event.dragging = true;
    // A drag takes the touch from the press: it ends without a click.
    if (auto* handler = HandlerOn<PressHandler>(press.pressTarget.get()))
      Guarded("pointer up", [&] { handler->OnPointerUp(press.event); });
    press.pressTarget.reset();
    if (auto* drag = HandlerOn<DragHandler>(press.dragTarget.get()))
      Guarded("begin drag", [&] { drag->OnBeginDrag(press.event); });
  }
  // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
  if (press.event.dragging)
    if (auto* drag = HandlerOn<DragHandler>(press.dragTarget.get()))
      Guarded("drag", [&] { drag->OnDrag(press.event); });
}

void EventSystem::PointerUp(int pointer, glm::vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  // Copied and erased before any handler runs, so the press is over for `anyPressed()` and
  // handlers may change the map.
  Press press = it->second;
  presses_.erase(it);
  press.event.delta = position - press.event.position;
  press.event.position = position;
  if (press.event.dragging) {
    if (auto* drag = HandlerOn<DragHandler>(press.dragTarget.get()))
      Guarded("end drag", [&] { drag->OnEndDrag(press.event); });
    // The press handler already got its OnPointerUp when the drag began.
    return;
  }
  Node* target = press.pressTarget.get();
  auto* handler = HandlerOn<PressHandler>(target);
  if (!handler) return;
  Guarded("pointer up", [&] { handler->OnPointerUp(press.event); });
  // A click needs the finger to lift over what it pressed.
  Node* over = Raycast(position);
  // The target is checked again because OnPointerUp may have destroyed or disabled it.
  if (press.pressTarget && over && (over == target || over->IsDescendantOf(*target)))
    if (auto* still = HandlerOn<PressHandler>(press.pressTarget.get()))
      Guarded("click", [&] { still->OnPointerClick(press.event); });
}

void EventSystem::Wheel(glm::vec2 position, glm::vec2 delta) {
  // Needs no press: the nearest scroll handler at or above the graphic under the point gets it.
  if (auto* handler = FindHandler<ScrollHandler>(Raycast(position)))
    Guarded("scroll", [&] { handler->OnScroll(delta); });
}

void EventSystem::TextInput(std::string_view text) {
  if (auto* handler = HandlerOn<TextInputHandler>(focused_.get()))
    Guarded("text input", [&] { handler->OnTextInput(text); });
}

void EventSystem::Key(std::string_view key) {
  if (auto* handler = HandlerOn<TextInputHandler>(focused_.get())) {
    Guarded("key", [&] { handler->OnKey(key); });
    return;
  }
  const std::string name(key);
  // Added before the signal, so listeners see the key as held. A repeated key down changes nothing
  // here but is sent again.
  heldKeys_.insert(name);
  Guarded("key", [&] { onKey.Emit(name); });
}

void EventSystem::KeyUp(std::string_view key) {
  // Runs whatever has the focus, so a key held before a field took the focus is still released.
  // Unknown keys are ignored.
  if (const auto held = heldKeys_.find(key); held != heldKeys_.end()) heldKeys_.erase(held);
}

bool EventSystem::KeyHeld(std::string_view key) const { return heldKeys_.contains(key); }

void EventSystem::Focus(Node* field) {
  if (focused_.get() == field) return;
  // The old field is told while it is still the focused one; the new field gets no call.
  if (auto* old = HandlerOn<TextInputHandler>(focused_.get())) Guarded("focus", [&] { old->OnFocusLost(); });
  focused_ = field;
}

// The template's body is in this source file, so other files can link only against the handler
// types listed here; a new type needs its own line.
template PressHandler* FindHandler<PressHandler>(Node*);
template DragHandler* FindHandler<DragHandler>(Node*);
template ScrollHandler* FindHandler<ScrollHandler>(Node*);

}  // namespace lf::ui
