/*
 * Builds the level-up dialog from top to bottom: levels, reward, skill lines, milestones and an OK
 * button. The parts that change are stored in the popup's references for SetUp to fill, so Build
 * must run first.
 */
#include "core/kit/dialog.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/popup_next_level_reward_hero.h"

namespace lf {

void PopupNextLevelRewardHero::Build(Node& root) {
  constexpr float kLineWidth = 820;
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 900});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_LevelUp");
  ui::Label& levels = kit::Text(*dialog.content, "txtLevelUp", kit::Role::Value, "");
  kit::Size(levels.node(), {kLineWidth, 64});
  levels.color = kit::palette::kLevel;
  txtLevelUp = levels;
  const kit::RewardCell cell = kit::MakeRewardCell(*dialog.content, "itemReward");
  kit::Size(*cell.root, {176, 176 + 48});
  // The reward is told by its icon and amount alone, so the cell's name label is switched off.
  cell.name->node().SetActive(false);
  itemReward = *cell.root;
  rewardIcon = *cell.icon;
  rewardAmount = *cell.amount;
  for (int i = 0; i < 2; ++i)
    skillDatas.emplace_back(MakeSkillLine(*dialog.content, "skillData" + std::to_string(i)));
  constexpr int kMilestones = 11;
  // Eleven tiles in rows of six make two rows, the second with five. SetUp hides the tiles beyond
  // the hero's own number of milestones.
  itemsHeroOwnedEffects = MakeMilestoneGrid(*dialog.content, kMilestones, 6, kLineWidth);
  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(ok).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
  ok.onClick.Connect(this, [this] { OnClosePopup(); });
}

}  // namespace lf
