#include "shop/summon/popup_rate_shop.h"

#include <string>

#include "core/kit/kit.h"
#include "data/progress/summon_data_manager.h"
#include "engine/ui/localization.h"

namespace lf {

std::string PopupRateShop::RarityName(SummonType type, int32_t rarity) {
  // Gear rarities by their own words, the others by the shared rarity words; the member name stands in
  // for a word the texts lack.
  const std::string member(type == SummonType::Gears ? ToString(static_cast<GearRarity>(rarity))
                                                     : ToString(static_cast<Rarity>(rarity)));
  const std::string key = (type == SummonType::Gears ? "summon_GearRarity_" : "Rarity_") + member;
  const auto& texts = ui::Localization::Get();
  return texts.Has(key) ? texts.Localize(key) : member;
}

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
    txtRarity[index]->SetText(RarityName(currentSummonType_, rarity));
    txtRate[index]->SetText(index < rates.size() ? SummonRateText(rates[index]) : "");
    // The row takes its rarity's colour; its disc is drawn in it already.
    txtRarity[index]->color = txtRate[index]->color = kit::RarityColor(rarity);
  }
  btnLeft->interactable = currentLevel_ > 1;
  btnRight->interactable = currentLevel_ < SummonDataManager::kMaxSummonLevel;
}

}  // namespace lf
