#pragma once

#include <cstdint>
#include <string_view>

#include "core/button_base.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/collectibles/detail_frame.h"

namespace lf {

// What the skill, companion and gear windows share: the head (picture in its rarity frame, name,
// rarity), the level and fragment bar, the owned-effect line, the "not owned" note and the buttons to
// equip, remove, enhance and unlock by advertisements. Each window adds its own lines and rules; the
// read-only previews have no buttons. Made once per window and reused. Main thread.
class CollectibleDetailPopup : public Popup {
 public:
  Ref<ui::Label> txtTitle;
  Ref<ui::Image> _frame;
  Ref<ui::Image> _icon;
  Ref<ui::Label> _name;
  Ref<ui::Label> _rarity;
  Ref<ui::Label> _level;
  Ref<ui::Image> _levelImage;  // the fragment bar's fill: green once the fragments cover the cost
  Ref<ui::Label> _fragmentHave;
  Ref<ui::Label> _ownedEffect;
  Ref<Node> _unowned;
  Ref<ButtonBase> btnAds;
  Ref<ui::Label> txtAdsCount;
  Ref<ButtonBase> _equipButton;
  Ref<ButtonBase> _unEquipButton;
  Ref<ButtonBase> _enhanceButton;

  virtual void OnClickEquip() {}
  virtual void OnClickUnEquip() {}
  virtual void OnClickEnhance() {}
  virtual void OnClickAds() {}

  // The buttons' presses; a press on the enhance button while it is off tells that materials are short.
  void OnInit() override;

 protected:
  // Lays out the window and wires the shared parts; the window adds its lines to the frame's column.
  DetailFrame BuildFrame(Node& root, bool actions);
  // `rarity` picks the frame (0 common to 6 exotic); the rarity's text and colour are the caller's.
  void ShowHead(std::string_view name, std::string_view icon, int32_t rarity);
  // Remove shows while equipped, equip while owned and not equipped (with the tile's red dot), enhance
  // and the note by ownership.
  void ShowButtons(bool owned, bool equipped, bool equipNoti);
  void ShowEnhance(bool canEnhance);
  // The advertisement button shows while an unowned item that advertisements unlock still needs views.
  void ShowAds(std::string_view source, int32_t id, bool owned, bool isAds, int32_t adsCount);
  // After a view: at the count that unlocks the item the buttons of an owned item show and true is
  // returned; before it the count is written.
  bool ShowAdsCounted(int32_t count, int32_t adsCount);
};

}  // namespace lf
