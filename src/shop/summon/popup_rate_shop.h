#pragma once

#include <string>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/summon/summon_roll.h"

namespace lf {

// The rates of one summon kind at a summon level (1 to 10), one row per rarity in percent, with arrows
// to page through the levels. Opened from a summon panel. Main thread.
class PopupRateShop : public Popup {
 public:
  Ref<ui::Label> txtLevel;
  std::vector<Ref<ui::Label>> txtRarity;
  std::vector<Ref<ui::Label>> txtRate;
  std::vector<Ref<ui::Image>> imgIcon;
  Ref<ui::Button> btnLeft, btnRight;

  // The name of a rarity of a summon kind as the rows show it.
  static std::string RarityName(SummonType type, int32_t rarity);

  void SetUp(int32_t level, SummonType type);
  void OnClickLeft();
  void OnClickRight();
  int32_t currentLevel() const { return currentLevel_; }

  void OnInit() override;
  void Build(Node& root);

 private:
  void Refresh();

  int32_t currentLevel_ = 1;
  SummonType currentSummonType_ = SummonType::Gears;
};

}  // namespace lf
