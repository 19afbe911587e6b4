#pragma once

#include <string>

#include "data/tables/collectible_tables.h"
#include "progression/collectibles/collectible_detail_popup.h"

namespace lf {

class SheetCompanions;
class CompanionElement;
class PetTraitsDisplay;

// The attack and speed lines of a companion's window: the value, and in brackets its base and the boost
// above it when there is one.
std::string CompanionAttackLine(const LargeNumber& attack, const LargeNumber& baseAttack);
std::string CompanionSpeedLine(float shown, float baseSpeed);

// The window of one companion: its picture, rarity, attack and speed with their boosts, kin, owned bonus
// and fragments, with equip, remove, enhance and the advertisement unlock. Filled before it opens; equip
// and remove close it. Made once and reused. Main thread.
class CompanionDetailPopup : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _attack;
  Ref<ui::Label> _attackSpeed;
  Ref<PetTraitsDisplay> _petTraitsDisplay;
  Ref<SheetCompanions> _sheetCompanions;
  Ref<CompanionElement> _companionElement;

  void Init(CompanionElement& tile, SheetCompanions& sheet);
  void OnClickEquip() override;
  void OnClickUnEquip() override;
  void OnClickEnhance() override;
  void OnClickAds() override;

  void Build(Node& root);

 private:
  void ShowProgress();
};

// A companion shown read only, from the summon previews. Made once and reused. Main thread.
class CompanionDetailPopupPreview : public CollectibleDetailPopup {
 public:
  Ref<ui::Label> _attack;
  Ref<ui::Label> _attackSpeed;
  Ref<PetTraitsDisplay> _petTraitsDisplay;

  void ShowPreview(const CompanionData& row);

  void Build(Node& root);
};

}  // namespace lf
