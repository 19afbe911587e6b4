#pragma once

#include <vector>

#include "core/popup.h"
#include "data/tables/hero_tables.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/popup_unlock_new_hero.h"

namespace lf {

// What one level-up run gained: the levels, the reward of the levels passed (already in the wallet), the
// skills' growth and the milestones. Opened by the hero sheet when a run ends.
class PopupNextLevelRewardHero : public Popup {
 public:
  std::vector<Ref<ItemHeroOwnedEffect>> itemsHeroOwnedEffects;
  Ref<Node> itemReward;
  Ref<ui::Image> rewardIcon;
  Ref<ui::Label> rewardAmount;
  Ref<ui::Label> txtLevelUp;
  std::vector<Ref<SkillInforPopupUnlockNewHero>> skillDatas;

  int32_t levelUp() const { return levelUp_; }
  void SetUp(const ItemHeroData& hero, int32_t levelsGained);
  void OnShowDone() override;
  void OnInit() override {}
  void Build(Node& root);

 private:
  const ItemHeroData* itemHeroData_ = nullptr;
  int32_t levelUp_ = 0;
};

}  // namespace lf
