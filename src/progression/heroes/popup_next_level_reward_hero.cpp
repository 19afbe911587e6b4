/*
 * Shows the gains of a finished level-up run by working back from the current level. SetUp takes
 * HeroProgress::Level() as the end of the run, so the new levels must be saved before it is
 * called. The reward cell stays hidden through SetUp and appears in OnShowDone.
 */
#include "progression/heroes/popup_next_level_reward_hero.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/sprite_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "progression/heroes/hero_progress.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/skill_infor.h"

namespace lf {

// The levels' rewards were paid as each level was saved; the popup only shows them.
void PopupNextLevelRewardHero::SetUp(const ItemHeroData& hero, int32_t levelsGained) {
  itemHeroData_ = &hero;
  levelUp_ = levelsGained;
  const int32_t level = HeroProgress::Level();
  const auto [type, amount] = HeroProgress::RunReward(level, levelsGained);
  if (ui::Image* icon = rewardIcon.get())
    if (const SpriteManager* sprites = SpriteManager::Instance())
      icon->SetPicture(sprites->GetSpriteReward(type));
  if (ui::Label* text = rewardAmount.get()) text->SetText("x" + amount.ToString());
  // Hidden again on each SetUp, so a reused popup does not show the cell before OnShowDone.
  if (Node* cell = itemReward.get()) cell->SetActive(false);
  // The starting level is derived: at level 25 after a gain of 5 the line reads 20 ➜ 25, with the
  // new level in green.
  txtLevelUp->SetText(fmt::format("{} {} ➜ <color=#32CD32>{}</color>",
                                  ui::Localization::Get().Localize("text_lv"), level - levelsGained, level));
  SetUpSkillLines(skillDatas, hero, [&hero, levelsGained](const SkillData& skill) {
    const LargeNumber now = UniqueSkillPercent(hero, skill);
    const LargeNumber gained(static_cast<float>(levelsGained * hero_rules::kSkillPointsPerLevel));
    // Skills grow by a fixed number of points per level, so the old percentage is the present one
    // less the run's share. At 2 points per level, 5 levels and a present 130% would give 120% ➜
    // 130%.
    const LargeNumber before = now - gained;
    return CollectionUtil::ReplaceX(
        ui::Localization::Get().Localize(skill.description),
        fmt::format("{}% ➜ <color=#32CD32>{}%</color>", before.ToString(), now.ToString()));
  });
  // False because the hero was levelled up, not just obtained.
  SetUpMilestoneTiles(itemsHeroOwnedEffects, hero, level, false);
}

void PopupNextLevelRewardHero::OnShowDone() {
  if (Node* cell = itemReward.get()) cell->SetActive(true);
}

}  // namespace lf
