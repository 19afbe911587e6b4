#pragma once

#include <glm/glm.hpp>

#include <string>

#include "core/numbers/named_enum.h"
#include "core/popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace lf {

LF_NAMED_ENUM(NotiType, int32_t, (NeedMoreMaterials, 0), (RequirementNotMet, 1), (AllTraitLock, 2),
              (WaitTime, 3), (HeroLevel, 4), (HeroPromotion, 5))

// The text a toast of a kind shows, localized; `argument` fills the hero level's X. Empty for an unknown
// kind.
std::string NotiText(NotiType type, int argument);

// A toast: it springs up from below the screen, stays a second and fades. A request while one shows keeps
// the text on screen. Opening runs in real time, the stay and the fade in game time.
class PopupNoti : public Popup {
 public:
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kStaySeconds = 1.0f;
  static constexpr float kFadeOutSeconds = 0.2f;

  Ref<ui::Label> txtDes;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::RectTransform> rectTransform;
  std::string des;

  static void OpenPopupNoti(NotiType type, int argument = 0);
  void Init(std::string text) { des = std::move(text); }
  bool isShowed() const { return isShowed_; }

  void OnInit() override;
  Task Show() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  glm::vec2 startPos_{0};
  glm::vec2 targetPos_{0};
  bool isShowed_ = false;
  Tween fade_;
  Tween rise_;
};

// The notice that no advertisement could be played; it only opens and closes.
class PopupNoAd : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
