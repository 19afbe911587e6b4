#pragma once

#include "core/button_base.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

// The mine's two tutorial pages, shown over the mine on the visit that the campaign hub's mine tutorial
// led to; the first page's showing marks the research tutorial due. Lives with "MineScene"; main thread.
class TutMinePanel : public Behaviour {
 public:
  Ref<Node> tut1, tut2;
  Ref<ButtonBase> btnNext, btnDone;

  void ShowTut1();
  void NextTut();
  void DoneTut();

  void OnCreate() override;
  void Build(Node& root);
};

}  // namespace lf
