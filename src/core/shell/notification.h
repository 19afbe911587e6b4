#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/label.h"

namespace lf {

// The toast of the main screen: a line of text that shows for two seconds of game time and then shrinks
// away. A new text while it shows only replaces the words. Main thread.
class Notification : public Behaviour {
 public:
  static constexpr float kShownSeconds = 2.0f;

  // Set by the layout.
  Ref<Node> notiObject;
  Ref<ui::Label> txtDes;
  float timerAnimation = 0.2f;  // seconds of the shrink

  // Tells that something opens after a level: "Unlock after level " and the level before it.
  void Lock(int level);
  void SetText(std::string_view text);
  void Build(Node& root);

 private:
  void Show();
  Routine Toast();
  RoutineHandle toast_;
};

}  // namespace lf
