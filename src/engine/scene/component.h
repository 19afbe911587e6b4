#pragma once

#include <type_traits>

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace lf {

class Node;

namespace detail {
// A number of its own for each concrete component class, counted from 0 in the order the classes are
// first added to a node.
int NewComponentKind();
template <class T>
int ComponentKind() {
  static const int kind = NewComponentKind();
  return kind;
}
}  // namespace detail

// Base of every behaviour attached to a node. The node owns it. Hooks run on the main thread:
// OnCreate and OnEnable when the node is first active (after its whole template is built and wired),
// OnBegin before its first frame, the per-frame hooks while it is active and enabled, OnDisable when it
// stops being so, OnRemoved before it is destroyed at the end of a frame. An exception thrown by a hook
// ends that hook only; it is logged and counted.
class Component : public Object {
 public:
  ~Component() override;

  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node that is active in its hierarchy.
  bool isActiveAndEnabled() const;

  // Destroys this component alone at the end of the frame.
  void Destroy();

  // Life-cycle hooks; the engine calls them. The per-frame ones are visited only when a type overrides them.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnBegin() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnRemoved() {}
  virtual void OnPause(bool paused) {}
  virtual void OnFocus(bool focused) {}
  virtual void OnQuit() {}
  // The node was moved under another parent, or its own list of children changed.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

  // Counts how often this component left the active hierarchy; routines started before a change stop.
  std::uint32_t activationEpoch() const { return activationEpoch_; }

  template <class T>
  static constexpr unsigned HooksOf() {
    unsigned bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedStep), void (Component::*)()>) bits |= kHookFixed;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>) bits |= kHookPause;
    if constexpr (!std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>) bits |= kHookFocus;
    if constexpr (!std::is_same_v<decltype(&T::OnQuit), void (Component::*)()>) bits |= kHookQuit;
    return bits;
  }

 private:
  friend class Node;
  friend class Runtime;

  void Awaken();
  void Activate();
  void Deactivate();
  void Begin();
  void Register();
  void Unregister();

  Node* node_ = nullptr;
  int kind_ = -1;  // of its concrete class: detail::ComponentKind
  unsigned hooks_ = 0;
  int hookSlots_[kListedHookCount] = {-1, -1, -1, -1, -1, -1};
  std::uint32_t activationEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool active_ = false;  // OnEnable ran and OnDisable has not since
  bool begun_ = false;
  bool removed_ = false;
};

}  // namespace lf
