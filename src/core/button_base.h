#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lf {

// One action of a button's click list. An action made from an owner and a method knows itself, so adding
// it again replaces it instead of doubling it; it is skipped once its owner is gone. A plain function is
// always a new action.
struct ButtonAction {
  ObjectId owner{};
  std::array<unsigned char, 16> method{};
  bool keyed = false;
  std::function<void()> run;

  ButtonAction() = default;
  explicit ButtonAction(std::function<void()> plain) : run(std::move(plain)) {}
  template <class T>
  static ButtonAction Of(T* target, void (T::*member)()) {
    static_assert(sizeof(member) <= sizeof(method));
    ButtonAction action([target, member] { (target->*member)(); });
    action.owner = target->id();
    std::memcpy(action.method.data(), &member, sizeof(member));
    action.keyed = true;
    return action;
  }
  bool SameAs(const ButtonAction& other) const {
    return keyed && other.keyed && owner == other.owner && method == other.method;
  }
};

// A list of click actions, run in the order they were added, each once per click.
class ButtonActions {
 public:
  void Add(ButtonAction action) { actions_.push_back(std::move(action)); }
  void AddFirst(ButtonAction action) { actions_.insert(actions_.begin(), std::move(action)); }
  void Remove(const ButtonAction& action);
  void Clear() { actions_.clear(); }
  bool Contains(const ButtonAction& action) const;
  std::size_t size() const { return actions_.size(); }
  // Runs every action whose owner still lives, on a copy of the list: actions may change it meanwhile.
  void Invoke() const;

 private:
  std::vector<ButtonAction> actions_;
};

// The game's pressable control, over the engine button on the same node. While held it shrinks a little;
// its click goes out when the finger lifts (even off the button) or, with `invokeOnce`, on a completed tap.
// A press while it is not pressable goes to `onClickDisable` instead. It can carry a badge (`noti`) and a
// cover shown while not pressable (`disable`). Press timing is scaled game time; main thread.
class ButtonBase : public Behaviour {
 public:
  static constexpr float ZoomOutTime = 0.1f;

  float clickScale = 0.95f;
  bool invokeOnce = false;
  bool interactable = true;
  bool pointerDown = false;
  ButtonActions onClick;
  ButtonActions onClickDisable;
  // Set by the template; `button` is taken from the node when left empty.
  Ref<ui::Button> button;
  Ref<ui::Image> image;
  Ref<Node> noti;
  Ref<Node> disable;
  glm::vec3 originScale{1.0f};

  ui::Button* Button() const { return button.get(); }
  ui::Image* Image() const { return image.get(); }

  // Remembers the rest scale and listens to the engine button; overrides call it first.
  void OnCreate() override;
  // Nothing when `enable` is the current state. Otherwise sets it, shows the cover exactly when not
  // pressable and, with `isSetNoti`, the badge exactly when pressable.
  virtual void SetState(bool enable, bool isSetNoti = false);
  // Sets the state and the engine button's own, leaving the cover alone. It hides the component's own
  // switch of the same name: turn the component off through Component::SetEnabled.
  void SetEnabled(bool enabled);
  bool GetState() const { return interactable; }
  bool Interactable() const { return interactable; }
  // Adds a click action, first removing that same action (or, with `resetAll`, every action).
  virtual void AddListener(ButtonAction action, bool resetAll = false);
  template <class T>
  void AddListener(T* target, void (T::*member)(), bool resetAll = false) {
    AddListener(ButtonAction::Of(target, member), resetAll);
  }
  void AddListener(std::function<void()> plain, bool resetAll = false) {
    AddListener(ButtonAction(std::move(plain)), resetAll);
  }
  void AddListenerDisable(ButtonAction action, bool resetAll = false);
  template <class T>
  void AddListenerDisable(T* target, void (T::*member)(), bool resetAll = false) {
    AddListenerDisable(ButtonAction::Of(target, member), resetAll);
  }
  void AddListenerDisable(std::function<void()> plain, bool resetAll = false) {
    AddListenerDisable(ButtonAction(std::move(plain)), resetAll);
  }
  // Run the lists directly: no animation, no state test.
  void InvokeOnClick() const { onClick.Invoke(); }
  void InvokeOnClickDisable() const { onClickDisable.Invoke(); }
  void SetNoti(bool on);
  bool IsNoti() const;
  void SetInvokeOne(bool once) { invokeOnce = once; }

  void OnDisable() override;

 protected:
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  // The press rule: the click list when pressable, else the not-pressable one.
  virtual void Click();

 private:
  void OnPointerClick();
  Routine Press();
  RoutineHandle press_;
};

// An image that shows one of two pictures: its normal one or its active one.
class TwoStateImage : public ui::Image {
 public:
  enum class State { Normal = 0, Active = 1 };

  std::string _spriteNormal;
  std::string _spriteActive;

  void SetActiveState(bool active) { SetState(active ? State::Active : State::Normal); }
  void SetState(State state);
  bool IsNormal() const { return _state == State::Normal; }
  void SetSprites(std::string normal, std::string active);

 private:
  void ShowState() { SetPicture(_state == State::Active ? _spriteActive : _spriteNormal); }
  State _state = State::Normal;
};

}  // namespace lf
