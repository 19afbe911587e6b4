#include "shop/summon/popup_rate_shop.h"

#include <string>

#include "core/kit/kit.h"
#include "data/progress/summon_data_manager.h"

namespace lf {

void PopupRateShop::OnInit() {
  btnLeft->onClick.Connect(this, &PopupRateShop::OnClickLeft);
  btnRight->onClick.Connect(this, &PopupRateShop::OnClickRight);
}

void PopupRateShop::SetUp(int32_t level, SummonType type) {
  currentLevel_ = level;
  currentSummonType_ = type;
  Refresh();
}

void PopupRateShop::OnClickLeft() {
  if (currentLevel_ > 1) --currentLevel_;
  Refresh();
}

void PopupRateShop::OnClickRight() {
  if (currentLevel_ < SummonDataManager::kMaxSummonLevel) ++currentLevel_;
  Refresh();
}

void PopupRateShop::Refresh() {
  txtLevel->SetText("Level  " + std::to_string(currentLevel_));
  const auto& rates = SummonDataManager::Instance()->GetSummonRate(currentLevel_).rates;
  for (size_t index = 0; index < txtRate.size(); ++index) {
    const auto rarity = static_cast<int32_t>(index);
    txtRarity[index]->SetText(currentSummonType_ == SummonType::Gears
                                  ? ToString(static_cast<GearRarity>(rarity))
                                  : ToString(static_cast<Rarity>(rarity)));
    txtRate[index]->SetText(index < rates.size() ? SummonRateText(rates[index]) : "");
    txtRarity[index]->color = txtRate[index]->color = kit::RarityColor(rarity);
  }
  btnLeft->interactable = currentLevel_ > 1;
  btnRight->interactable = currentLevel_ < SummonDataManager::kMaxSummonLevel;
}

}  // namespace lf
