#pragma once

#include <functional>

#include "core/popup.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace lf {

class UiMainMenu;

// After a lost campaign stage: four ways to grow stronger, each closing the popup and leading there (the
// stat list behind it, the shop, the hero's relics, the dungeons). Opened above the cloud layer at most once
// a minute by the campaign.
class PopupLose : public Popup {
 public:
  Ref<ui::Button> btnEnhanceStat;
  Ref<ui::Button> btnShop;
  Ref<ui::Button> btnRelic;
  Ref<ui::Button> btnDungeon;

  // What the game adds under the ways out (the shop's offers for the stage), set once at start-up.
  static void SetExtraContent(std::function<void(Node& content)> build);

  void OnInit() override;
  void Build(Node& root);

 private:
  // Closes, then presses the bottom bar's tab.
  void CloseAndOpenTab(int tab);
};

}  // namespace lf
