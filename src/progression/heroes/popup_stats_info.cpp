/*
 * Writes the current value into each stat row. A row reads the roster or the player's owned
 * totals, depending on isOwnedEffect, and keeps its old text if that source is missing. Values do
 * not follow later changes until Init runs again.
 */
#include "progression/heroes/popup_stats_info.h"

#include <fmt/format.h>

#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "progression/stats/stat_rules.h"

namespace lf {

void ItemSheetHeroInfor::SetUp() {
  ui::Label* text = attributeValueText.get();
  if (!text) return;
  if (!isOwnedEffect) {
    HeroData* roster = HeroData::Instance();
    if (!roster) return;
    const LargeNumber stat = roster->GetStat(attributeType);
    text->SetText(stat_rules::ValueText(attributeType, stat, isSetPercent));
    return;
  }
  const PlayerData* profile = PlayerData::Instance();
  if (!profile) return;
  LargeNumber total = profile->GetPercentOwnerEffect(attributeType);
  // The total includes a base of 100, so 135 is shown as a bonus of 35%.
  if (isBonus) total = total - LargeNumber(100);
  text->SetText(fmt::format("{}%", total.ToString()));
}

void PopupStatsInfo::Init() {
  for (const Ref<ItemSheetHeroInfor>& ref : itemSheetHeroInfors)
    if (ItemSheetHeroInfor* row = ref.get()) row->SetUp();
}

}  // namespace lf
