/*
 * Lays out the gear detail window and its read-only preview on the shared collectible frame,
 * adding the equipped bonus to both.
 */
#include "progression/gear/gear_detail_popup.h"

namespace lf {

void GearDetailPopup::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, true);
  _equippedEffect = DetailValue(frame, "_equippedEffect", "text_EquippedBonus");
}

void GearDetailPopupPreview::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, false);
  _equippedEffect = DetailValue(frame, "_equippedEffect", "text_EquippedBonus");
}

}  // namespace lf
