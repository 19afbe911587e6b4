#pragma once

#include "core/popup.h"
#include "data/tables/research_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class SheetRelics;

// Announces a relic just found: its icon, name and effect at its first level. Closed during the relic
// tutorial, it hands the tutorial back to the relic tab. Reused between finds. Main thread.
class PopupUnlockNewRelic : public Popup {
 public:
  Ref<ui::Label> txtDes;
  Ref<ui::Image> icon;
  Ref<ui::Label> txtName;
  Ref<SheetRelics> sheetRelics;

  void SetUp(const RelicData& relic, SheetRelics& sheet);

  void OnInit() override {}
  void OnClosePopup() override;
  void Build(Node& root);
};

}  // namespace lf
