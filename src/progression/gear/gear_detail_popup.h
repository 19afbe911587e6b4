#pragma once

#include "data/tables/collectible_tables.h"
#include "progression/collectibles/collectible_detail_popup.h"

namespace lf {

class GearElement;
class GearsPopup;

// The window of one weapon or armour: its kind, full name, level, fragments, owned and equipped bonus,
// with equip (gear is only ever replaced, so there is no remove), enhance and the advertisement unlock.
// Filled before it opens; equip closes it. Made once and reused. Main thread.
class GearDetailPopup : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _equippedEffect;
  Ref<GearsPopup> _gearsPopup;
  Ref<GearElement> _gearElement;

  void Init(GearElement& tile, GearsPopup& popup);
  void OnClickEquip() override;
  void OnClickEnhance() override;
  void OnClickAds() override;

  void Build(Node& root);

 private:
  void ShowProgress();
};

// A weapon or armour shown read only, from the summon previews. Made once and reused. Main thread.
class GearDetailPopupPreview : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _equippedEffect;
  const GearData* gearData = nullptr;

  void ShowPreview(const GearData& row);

  void Build(Node& root);
};

}  // namespace lf
