/*
 * Fills the two windows that present a hero, the announcement of a new one and the preview, and
 * opens them. Both share SetUpSkillLines and differ in the text function they hand it: the
 * announcement puts the hero's own figure into the description, the preview shows the description
 * as localized. Announce looks a hero up and opens the first window; TriggerPreviewHero opens the
 * second on a click.
 */
#include "progression/heroes/popup_unlock_new_hero.h"

#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "progression/heroes/hero_progress.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/sheet_hero.h"
#include "progression/heroes/skill_infor.h"

namespace lf {

void SkillInforPopupUnlockNewHero::SetUp(const SkillData& skill, const std::string& text) {
  if (ui::Label* name = txtNameSkill.get()) name->SetText(ui::Localization::Get().Localize(skill.name));
  if (ui::Label* des = txtDes.get()) des->SetText(text);
  if (ui::Image* icon = ic.get()) icon->SetPicture(skill.icon);
}

void SetUpSkillLines(const std::vector<Ref<SkillInforPopupUnlockNewHero>>& lines, const ItemHeroData& hero,
                     const std::function<std::string(const SkillData&)>& textOf) {
  for (std::size_t j = 0; j < lines.size(); ++j) {
    SkillInforPopupUnlockNewHero* line = lines[j].get();
    if (!line) continue;
    const bool has = j < hero.uniqueSkills.size();
    line->node().SetActive(has);
    if (has) line->SetUp(hero.uniqueSkills[j], textOf(hero.uniqueSkills[j]));
  }
}

void PopupUnlockNewHero::OnInit() {
  if (ui::Button* ok = btnOk.get()) ok->onClick.Connect(this, [this] { OnClosePopup(); });
}

PopupUnlockNewHero* PopupUnlockNewHero::Announce(const std::string& heroName) {
  const ItemHeroData* hero = HeroData::Instance()->GetHeroByName(heroName);
  if (!hero) return nullptr;
  return &PopupManager::Instance()->OpenPopup<PopupUnlockNewHero>(
      [hero](PopupUnlockNewHero& popup) { popup.SetUp(*hero); });
}

// The popup keeps the hero's address, not a copy, so the hero data must outlive the popup.
void PopupUnlockNewHero::SetUp(const ItemHeroData& hero) {
  itemHeroData_ = &hero;
  ShowRankBadge(icRank, hero.heroRarityType);
  if (CanvasFigure* banner = animHelper.get()) ShowBanner(*banner, hero, hero.heroRarityType);
  txtNameHero->SetText(hero.nameHero);
  SetUpSkillLines(skillDatas, hero, [&hero](const SkillData& skill) {
    return CollectionUtil::ReplaceX(ui::Localization::Get().Localize(skill.description),
                                    UniqueSkillValue(hero, skill));
  });
  const int32_t level = HeroProgress::Level();
  SetUpMilestoneTiles(itemsHeroOwnedEffects, hero, level, true);
  // This changes progress and not just the display, so calling SetUp merely to redraw the window
  // would run the grant again.
  HeroProgress::GrantReachedMilestones(hero);
}

void PopupHeroPreview::ShowPreview(const ItemHeroData& hero) {
  ShowRankBadge(icRank, hero.heroRarityType);
  if (CanvasFigure* banner = animHelper.get()) ShowBanner(*banner, hero, hero.heroRarityType);
  txtNameHero->SetText(hero.nameHero);
  SetUpSkillLines(skillDatas, hero,
                  [](const SkillData& skill) { return ui::Localization::Get().Localize(skill.description); });
  const SpriteManager* sprites = SpriteManager::Instance();
  for (std::size_t j = 0; j < icOwnerEffect.size(); ++j) {
    ui::Image* icon = icOwnerEffect[j].get();
    if (!icon) continue;
    // Icon j stands for effect j, and icons past the hero's last effect hide.
    icon->node().SetActive(j < hero.effects.size());
    if (j < hero.effects.size() && sprites)
      icon->SetPicture(sprites->GetSpriteStatsUpgrade(hero.effects[j].statsType));
  }
}

void TriggerPreviewHero::OnCreate() {
  ButtonBase::OnCreate();
  // Clearing after the base call drops whatever is connected to onClick by then; Open must be
  // added afterwards or it would be cleared too.
  onClick.Clear();
  AddListener(this, &TriggerPreviewHero::Open);
}

// Does nothing until Init has given the control its hero.
void TriggerPreviewHero::Open() {
  const ItemHeroData* hero = itemHeroData_;
  PopupManager* popups = PopupManager::Instance();
  if (!hero || !popups) return;
  popups->OpenPopup<PopupHeroPreview>([hero](PopupHeroPreview& popup) { popup.ShowPreview(*hero); });
}

}  // namespace lf
