#pragma once

#include "core/popup.h"
#include "engine/scene/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

namespace lf {

class Cloud;

// The banner that ends every stage: "Victory" or "Defeat" after the game state, shown beneath the cloud
// layer. It flies up and fades; in the campaign the cloud transition then closes over the field and hands
// the result to the mode, in a dungeon the banner itself does after half a second. The result goes only
// to the mode whose stage ended: once the battle has switched modes, the banner just flies off, with no
// cloud and no end event. Canvas units.
class PopupEndState : public Popup {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kDungeonWaitSeconds = 0.5f;
  static constexpr float kCloudDelaySeconds = 0.5f;

  Ref<Node> win;
  Ref<Node> lose;
  Ref<Node> objAnimation;  // the banner that flies
  Ref<ui::CanvasGroup> fade;
  Ref<Node> desSpam;  // where it flies to
  Ref<Cloud> cloud;
  // Hides the hero's bar while the banner shows.
  std::function<void()> hideHeroHealthBar;
  bool IsShowAnimCloud = false;

  void OnInit() override;
  Task Show() override;
  void Build(Node& root);
  void OnRemoved() override;

 private:
  Routine Fly();
  void PlaceBanner(glm::vec2 at);
  bool StageLeft() const;

  glm::vec2 startPosition_{0.0f};
  Tween flight_;
  int modeRun_ = 0;  // the battle's mode run when the stage ended
};

}  // namespace lf
