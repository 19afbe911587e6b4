/*
 * Binds eleven component types to resource paths in the one Templates registry it is given. It
 * keeps no state of its own, so the registry is the sole thing changed. A new hero popup needs its
 * header among the includes and its own line in the function, with its type and path paired
 * correctly, because nothing in the function compares the two.
 */
#include "progression/heroes/hero_templates.h"

#include "engine/scene/template.h"
#include "progression/heroes/popup_hero_promotion.h"
#include "progression/heroes/popup_next_level_reward_hero.h"
#include "progression/heroes/popup_stats_info.h"
#include "progression/heroes/popup_unlock_hero_stats.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "progression/heroes/popup_upgrade_rank_hero.h"
#include "progression/heroes/sheet_hero_control.h"
#include "progression/heroes/sheet_hero_infor.h"

namespace lf {

void RegisterHeroTemplates(Templates& templates) {
  templates.RegisterComponent<SheetHeroControl>("UI/Sheets/SheetHeroControl");
  templates.RegisterComponent<SheetHeroInfor>("UI/Sheets/SheetHeroInfor");
  templates.RegisterComponent<PopupStatsInfo>("UI/Popups/PopupStatsInfo");
  templates.RegisterComponent<PopupNextLevelRewardHero>("UI/Popups/PopupNextLevelRewardHero");
  templates.RegisterComponent<PopupHeroPromotion>("UI/Popups/PopupHeroPromotion");
  // Declared in popup_hero_promotion.h beside the popup that opens it, hence no include under its
  // own name.
  templates.RegisterComponent<PopupUnlockHeroPromotion>("UI/Popups/PopupUnlockHeroPromotion");
  templates.RegisterComponent<PopupUpgradeRankHero>("UI/Popups/PopupUpgradeRankHero");
  templates.RegisterComponent<PopupUpgradeRankHeroDone>("UI/Popups/PopupUpgradeRankHeroDone");
  templates.RegisterComponent<PopupUnlockNewHero>("UI/Popups/PopupUnlockNewHero");
  templates.RegisterComponent<PopupHeroPreview>("UI/Popups/PopupHeroPreview");
  templates.RegisterComponent<PopupUnlockHeroStats>("UI/Popups/PopupUnlockHeroStats");
}

}  // namespace lf
