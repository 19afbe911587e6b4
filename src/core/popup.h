#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"

namespace lf {

// The base of every dialog, reward window, toast and tooltip: one instance per type, made from the template
// "UI/Popups/<Type>" by the popup manager and reused. It opens and closes with a 0.3-second scale of
// `rootCanvas` in real time (the game's time scale does not change it). While it closes, and while it
// opens until the close button wakes, its buttons take no presses, so a double tap cannot claim twice.
class Popup : public Behaviour {
 public:
  static constexpr float kAnimationSeconds = 0.3f;

  // Set by the template.
  Ref<ui::Button> btnClose;
  Ref<Node> rootCanvas;

  // Run once by the next plain close, then forgotten.
  std::function<void()> ActionOnClose;

  // The popup's own wiring; runs once, when it is made.
  virtual void OnInit() = 0;
  virtual void OnBeforeShow() {}
  // The opening; ends when the animation ends, is stopped, or the popup goes first.
  virtual Task Show();
  virtual void OnShowDone() {}
  // Closes with the animation, then hides and runs ActionOnClose. The close button calls this. An opening
  // that comes while it closes wins: the popup stays, and the close does nothing more.
  virtual void OnClosePopup();
  // Closes with the animation, runs `then`, then hides; ActionOnClose stays as it was.
  void OnClosePopup(std::function<void()> then);
  // Back to scale 1, and off.
  virtual void Hide();
  // Pops the given nodes in one after another (0 to 1.1 in 0.21 s, then to 1 in 0.09 s of game time).
  Routine IE_ShowTut(std::vector<Ref<Node>> nodes);

  // Whether presses reach the popup's controls: not while it closes.
  bool closing() const { return closing_; }
  // Keeps the close button off past the end of the opening, until released (a reveal that must finish).
  void HoldCloseButton(bool hold);

  void OnCreate() override;

 private:
  void SetClosePressable(bool pressable);
  void SetPressable(bool pressable);
  Task Close(std::function<void()> then, bool plain);

  Tween animation_;
  // Counts the openings, so that a close overtaken by a new opening leaves the popup shown.
  int openings_ = 0;
  bool closing_ = false;
  bool holdClose_ = false;
  bool opened_ = false;
};

}  // namespace lf
