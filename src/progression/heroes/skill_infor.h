#pragma once

#include "core/button_base.h"
#include "core/ui_game_event.h"
#include "data/tables/hero_tables.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The value of a hero's unique skill: the skill's stat at the shared level with the hero's rank bonus, a
// share of the hero's attack (2 is 200 %); and the same in percent.
LargeNumber UniqueSkillValue(const ItemHeroData& hero, const SkillData& skill);
inline LargeNumber UniqueSkillPercent(const ItemHeroData& hero, const SkillData& skill) {
  return UniqueSkillValue(hero, skill) * 100.0f;
}

// One unique skill of the shown hero: its icon, name and what it does at the hero's level and rank, under
// a lock while the hero is not owned or, for the second skill, until the campaign passes level 14.
class SkillInfor : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  static constexpr int32_t kSecondSkillLevelBossHp = 14;
  Ref<ui::Label> txtDes;
  Ref<ui::Label> txtNameSkill;
  Ref<ui::Image> ic;
  Ref<Node> lockObj;
  Ref<ButtonBase> btnInfoSkill;
  Ref<ui::Label> message;

  void UpdateSkillInfo(const SkillData& skill, const ItemHeroData& hero);
  void UpdateSkillInfo();
  void SetTextDesSkill();
  bool IsUnlock() const;

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  const SkillData* skillData_ = nullptr;
  const ItemHeroData* itemHeroData_ = nullptr;
};

}  // namespace lf
