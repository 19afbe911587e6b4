#pragma once

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"

namespace lf {

class Scene;

// The mine's two tutorial pages, shown over the board on the visit the campaign hub's mine tutorial led
// to: how to dig, then the tools and the goals. Showing them marks the research tutorial pending.
class TutMinePanel : public Behaviour {
 public:
  Ref<Node> tut1;
  Ref<Node> tut2;
  Ref<ui::Button> btnNext;
  Ref<ui::Button> btnDone;

  void OnBegin() override;

  void ShowTut1();
  void NextTut();
  void DoneTut();

  // The two pages on a layer of their own over the mine's interface, hidden until shown.
  static TutMinePanel& Build(Scene& scene);
};

}  // namespace lf
