#pragma once

#include <vector>

#include "core/popup.h"
#include "data/tables/attribute_type.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// One row of the stats information: a stat's icon and its value, either the hero's stat (as a percent
// when `isSetPercent`) or the owned total of that stat (less the base 100 when `isBonus`).
class ItemSheetHeroInfor : public Component {
 public:
  AttributeType attributeType = AttributeType::ATTACK;
  Ref<ui::Label> attributeValueText;
  Ref<ui::Image> attributeIconImage;
  bool isOwnedEffect = false;
  bool isSetPercent = false;
  bool isBonus = false;

  void SetUp();
};

// Every stat of the hero in one list, as it stands now.
class PopupStatsInfo : public Popup {
 public:
  std::vector<Ref<ItemSheetHeroInfor>> itemSheetHeroInfors;

  void Init();
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
