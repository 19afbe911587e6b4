#pragma once

#include <functional>
#include <optional>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/ease.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "quests/tutorial/hand_focus.h"

namespace lf {

namespace ui {
class HoleMask;
}

// The spotlight: the whole screen dark but for a hole over one control, a rim that shrinks onto the hole
// and then pulses, and the pointing hand. The control is lifted into the hole while it shows, so only it
// takes touches, and goes back to its own place (parent, order, slot in its layout) when the spotlight
// goes. Canvas units; its opening runs in game time, once a frame.
class TutFocus : public Behaviour {
 public:
  static constexpr float kStartSizeFactor = 5.0f;
  // The rim's size over the control's: its clear middle (62% of its half-size) holds nearly all the control.
  static constexpr float kRimSizeFactor = 1.8f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;
  // The cover reaches this far under the rim's edge, so that the rim's soft outer pixel leaves no seam.
  static constexpr float kSeamUnits = 1.0f;
  // The longest wait for a moving control to come to rest before the spotlight closes on it.
  static constexpr int kSettleFrames = 30;

  Ref<HandFocus> handFocus;
  Ref<ui::HoleMask> mask;
  Ref<ui::RectTransform> unmasked;
  Ref<ui::RectTransform> outline;
  Ref<ui::RectTransform> canvasRect;
  Ref<Node> blockRaycast;
  float animationDuration = 0.3f;
  Ease easeCurve = Ease::InOutQuad;

  // Shows the spotlight on `button` (a tap runs `clickAction` and takes the spotlight down) or, without
  // one, on `target` (taken down by the caller). `animDone` runs once the opening ends. Throws
  // std::invalid_argument when given neither.
  void StartShowTut(HandFocusDirection direction, std::function<void()> clickAction,
                    std::function<void()> animDone, ui::Button* button, ui::RectTransform* target);
  void Show();
  void FocusOn(ui::RectTransform& target, std::function<void()> animDone);
  // Listens once to the focused button: its own listeners run first, then `action`.
  void Setup(std::function<void()> action);
  void StartDoScale();
  // Lifts `target` into `newParent` where it stands on screen; its slot in a layout is held meanwhile.
  void MoveButtonOutSafely(ui::RectTransform& target, Node& newParent);
  // Takes the spotlight down and puts the control back; with nothing focused it only hides.
  void HideTut();
  // A focused button hidden before it could be tapped (its own work done some other way) leaves nothing to
  // tap: the spotlight goes down and the game plays on.
  void Update() override;

  // Runs when the opening animation failed: the control has gone. The manager reopens the battle.
  std::function<void()> onFailed;

  void Build(Node& root);

 private:
  Routine AnimateFocus(Ref<ui::RectTransform> target, std::function<void()> animDone);
  void PutBack();

  // Where the lifted control stood, so that it returns there.
  struct Place {
    Ref<ui::RectTransform> target;
    Ref<Node> parent;
    Ref<Node> standIn;
    int siblingIndex = 0;
    glm::vec2 anchorMin{}, anchorMax{}, pivot{}, anchoredPosition{}, sizeDelta{};
  };

  RoutineHandle currentRoutine_;
  Ref<ui::Button> focusButton_;
  Connection clickConnection_;
  std::optional<Place> original_;
  Tween pulse_;
};

}  // namespace lf
