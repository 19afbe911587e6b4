#pragma once

#include <string>

#include "core/anim_helper.h"
#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The message that the hero's total power changed: the new total, and the change counted up from zero with
// its sign, arrow and colour; then it fades. A change while it shows updates the total and sign but keeps the
// count it is running. Game time; about 1.4 seconds from opening to the end of the fade.
class MessageChangeTotalStatsPopup : public Popup {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kChangeScale = 1.15f;
  static constexpr int kCountSteps = 10;
  static constexpr float kStepSeconds = 0.05f;
  static constexpr float kSettleSeconds = 0.2f;
  static constexpr float kFadeStepSeconds = 0.2f;

  Ref<Node> grLayout;
  Ref<ui::CanvasGroup> canvasGroup;
  render::Color reduce{1.0f, 0.416f, 0.416f, 1};      // #FF6A6A
  render::Color increase{0.659f, 0.941f, 0.471f, 1};  // #A8F078
  Ref<ui::Label> txtTotal;
  Ref<ui::Label> txtChange;
  Ref<ui::Image> icChange;
  Ref<AnimHelperUi> animHelper;
  LargeNumber numberReduce;
  LargeNumber numberIncrease;
  std::string txtPoint = "+";
  bool isShow = false;

  void SetUp(const LargeNumber& total, const LargeNumber& change, bool isReduce);

  void OnInit() override {}
  Task Show() override;
  void OnClosePopup() override;
  void Hide() override;
  void Build(Node& root);

 private:
  void StartAnimation();
  Routine ChangeStats();
  void ShowChange();
  Tween fade_;
};

}  // namespace lf
