#pragma once

#include "core/button_base.h"
#include "core/popup.h"

namespace lf {

// Asks the player to rate the game, early in the campaign. Five stars leads to the store's review
// prompt; one to four stars thanks the player instead. Either way both buttons go dead and the popup
// closes. Main thread.
class PopupRating : public Popup {
 public:
  Ref<ButtonBase> btn1_4s;
  Ref<ButtonBase> btn5s;

  void OnClickRate5();
  void OnClickRate1To4();
  void SetDisableBtn();

  void OnInit() override;
  void Build(Node& root);
};

// A plain thank-you after a rating of one to four stars.
class PopupThanks : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
