/*
 * Shows one unique skill of a hero and keeps it current. The owner passes in a skill and its hero,
 * which are kept as plain pointers, and every later refresh, whether from a language change or a
 * game event, reads the tables again through them. Until that first call there is nothing to show
 * and refreshes return early.
 */
#include "progression/heroes/skill_infor.h"

#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "progression/heroes/hero_progress.h"
#include "progression/skills/skill_detail_popup.h"

namespace lf {

// The stat number comes from the skill's position: the first unique skill reads stat 1, the second
// stat 2. The skill must therefore be an element of this hero's uniqueSkills itself; with a copy
// the pointer difference means nothing. Without hero data the rank bonus counts as zero.
LargeNumber UniqueSkillValue(const ItemHeroData& hero, const SkillData& skill) {
  const int32_t index = static_cast<int32_t>(&skill - hero.uniqueSkills.data()) + 1;
  const HeroData* roster = HeroData::Instance();
  const LargeNumber rankBonus = roster ? roster->GetPercentOwnedUpgradeRank(hero.id) : LargeNumber::Zero();
  return hero.GetStat(index, HeroProgress::Level(), rankBonus);
}

void SkillInfor::OnCreate() {
  QBEventManager::AddListener<UiGameEvent>(this);
  ui::Localization::Get().onLanguageChanged.Connect(this, [this] { UpdateSkillInfo(); });
  if (ButtonBase* info = btnInfoSkill.get())
    info->AddListener([this] {
      // The skill is read at the time of the tap, so the popup shows whatever the panel shows
      // then. The pointers are captured by value, and a later change of hero does not alter a
      // popup already requested.
      PopupManager* popups = PopupManager::Instance();
      const SkillData* skill = skillData_;
      const ItemHeroData* hero = itemHeroData_;
      if (!popups || !skill) return;
      popups->OpenPopup<SkillDetailPopupPreview>(
          [skill, hero](SkillDetailPopupPreview& popup) { popup.ShowPreview(*skill, hero); });
    });
}
void SkillInfor::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

// Neither object is copied, so both must outlive this panel or be replaced by another call.
void SkillInfor::UpdateSkillInfo(const SkillData& skill, const ItemHeroData& hero) {
  skillData_ = &skill;
  itemHeroData_ = &hero;
  UpdateSkillInfo();
}

void SkillInfor::UpdateSkillInfo() {
  if (!skillData_ || !itemHeroData_) return;
  if (ui::Label* name = txtNameSkill.get()) name->SetText(ui::Localization::Get().Localize(skillData_->name));
  SetTextDesSkill();
  if (ui::Image* icon = ic.get()) icon->SetPicture(skillData_->icon);
  const bool open = IsUnlock();
  if (Node* lock = lockObj.get()) lock->SetActive(!open);
  // The reason is written even when the skill is open, as it is out of sight with the lock. An
  // owned hero's skill is only waiting for progress, while a hero not owned has to be obtained
  // first.
  if (ui::Label* why = message.get()) {
    const bool heroOwned =
        HeroData::Instance()->GetStatsMissionHero(itemHeroData_->nameHero) != StatsMission::Lock;
    why->SetText(ui::Localization::Get().Localize(heroOwned ? "txt_SkillOpensLater" : "txt_ObtainToUnlock"));
  }
}

void SkillInfor::SetTextDesSkill() {
  if (!skillData_ || !itemHeroData_) return;
  if (ui::Label* text = txtDes.get())
    text->SetText(CollectionUtil::ReplaceX(ui::Localization::Get().Localize(skillData_->description),
                                           UniqueSkillValue(*itemHeroData_, *skillData_)));
}

// Ownership is tested first, so a hero not owned has no open skill at all. The first skill then
// needs nothing more, and the other opens above the limit: at 14 it is still locked, at 15 it is
// open.
bool SkillInfor::IsUnlock() const {
  if (!itemHeroData_ || !skillData_) return false;
  if (HeroData::Instance()->GetStatsMissionHero(itemHeroData_->nameHero) == StatsMission::Lock) return false;
  const bool first = skillData_ == itemHeroData_->uniqueSkills.data();
  const PlayerData* profile = PlayerData::Instance();
  return first || (profile && profile->GetLevelBossHp() > kSecondSkillLevelBossHp);
}

void SkillInfor::OnQBEvent(UiGameEvent record) {
  if (!skillData_) return;
  // A new rank changes only the skill's value, so the description is enough; a change to the hero
  // can also lift the lock, so everything is redrawn.
  if (record.EventType == UiGameEventType::UpdateRankHero) SetTextDesSkill();
  if (record.EventType == UiGameEventType::UpdateHero) UpdateSkillInfo();
}

}  // namespace lf
