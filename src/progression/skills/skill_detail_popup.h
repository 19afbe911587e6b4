#pragma once

#include <string>
#include <string_view>

#include "data/tables/collectible_tables.h"
#include "data/tables/hero_tables.h"
#include "progression/collectibles/collectible_detail_popup.h"

namespace lf {

class SheetSkill;
class SkillElement;

// The window of one skill: its description at its level, cooldown, owned bonus and fragments, with equip,
// remove, enhance and the advertisement unlock. It fills itself before it opens; equip and remove close it,
// enhance and advertisements leave it open. A hero's own skill shows here too, without actions. Main thread.
class SkillDetailPopup : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _descriptionText;
  Ref<ui::Label> _cooldownText;
  Ref<SheetSkill> _sheetSkill;
  Ref<SkillElement> _skillElement;

  void Init(SkillElement& tile, SheetSkill& sheet);
  // A hero's own skill: every action hidden, its base value, the "Hero skill" rarity.
  void Init(const SkillData& row);
  void OnClickEquip() override;
  void OnClickUnEquip() override;
  void OnClickEnhance() override;
  void OnClickAds() override;
  static std::string ReplaceX(std::string_view text, const LargeNumber& value);

  void Build(Node& root);

 private:
  void ShowSkillHead(const SkillData& row);
  void ShowProgress();
};

// A skill shown from other screens, read only: a summon's preview, or a hero's own skill from the hero
// panel (with the hero's level and experience). Main thread.
class SkillDetailPopupPreview : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _descriptionText;
  Ref<ui::Label> _previewText;
  Ref<ui::Label> _cooldownText;
  Ref<Node> ownedEffect;
  const SkillData* skillData = nullptr;
  const ItemHeroData* itemHeroData = nullptr;

  void ShowPreview(const SkillData& row, const ItemHeroData* hero);

  void Build(Node& root);
};

}  // namespace lf
