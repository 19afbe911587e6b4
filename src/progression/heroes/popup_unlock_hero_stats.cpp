/*
 * Fills the milestone announcement from the hero, its level, the stat and the percent gained.
 */
#include "progression/heroes/popup_unlock_hero_stats.h"

#include <fmt/format.h>

#include "progression/heroes/hero_progress.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/sheet_hero.h"

namespace lf {

// The two labels are used unchecked, so Build must have bound them first; the banner and the icon
// are skipped when unbound.
void PopupUnlockHeroStats::SetUp(const ItemHeroData& hero, int32_t level, AttributeType stat,
                                 std::string_view icon, const LargeNumber& percent) {
  txtLvAndNameHero->SetText(fmt::format("Lv  {} {}", level, hero.nameHero));
  if (CanvasFigure* banner = ic.get()) ShowBanner(*banner, hero, HeroProgress::Rank(hero));
  if (ui::Image* image = icStats.get()) image->SetPicture(icon);
  desValue->SetText(
      fmt::format("Increase {} by <color=green>{}%</color>", MilestoneShortName(stat), percent.ToString()));
}

}  // namespace lf
