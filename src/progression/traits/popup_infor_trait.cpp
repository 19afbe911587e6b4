/*
 * Fills the set-effect page: the popup's SetUp pairs table entry i with item i and tier i, and the
 * item's SetUp writes its tier lines and then lights the one in force.
 */
#include "progression/traits/popup_infor_trait.h"

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/kit/kit.h"
#include "engine/ui/localization.h"

namespace lf {

namespace {
// The yellow of the tier in force.
constexpr kit::Color kTierInForce{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr kit::Color kTierLine{1, 1, 1, 1};
}  // namespace

void ItemPopupInforTrait::SetUp(const TraitSetEffectsData& set, int32_t appliedTier) {
  txtLevel->SetText("");
  const std::string description = ui::Localization::Get().Localize(set.des);
  for (std::size_t k = 0; k < descriptionText.size(); ++k) {
    ui::Label& line = *descriptionText[k];
    line.color = kTierLine;
    // A line needs an entry in both lists; past the end of either it is blanked, so text from an
    // earlier SetUp does not stay.
    if (k >= set.millionStone.size() || k >= set.percentOwnerStats.size()) {
      line.SetText("");
      continue;
    }
    line.SetText(fmt::format(
        "({}) {}", set.millionStone[k],
        CollectionUtil::ReplaceXNotColor(description, static_cast<float>(set.percentOwnerStats[k]))));
  }
  // Tiers count from 0: 2 gives "LV 3" and lights the third line, while -1 leaves the level blank
  // and no line lit.
  if (appliedTier < 0 || appliedTier >= static_cast<int32_t>(descriptionText.size())) return;
  txtLevel->SetText(fmt::format("LV {}", appliedTier + 1));
  descriptionText[static_cast<std::size_t>(appliedTier)]->color = kTierInForce;
}

void PopupInforTraitSetEffect::SetUp(const std::vector<int32_t>& tiers) {
  // Needs traitDataSo set beforehand. A set effect beyond the end of `tiers` counts as having
  // none.
  for (std::size_t i = 0; i < itemPopupInforTrait.size() && i < traitDataSo->traitSetEffectsData.size(); ++i)
    itemPopupInforTrait[i]->SetUp(traitDataSo->traitSetEffectsData[i], i < tiers.size() ? tiers[i] : -1);
}

}  // namespace lf
