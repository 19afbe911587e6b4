#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/sheet.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/research_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/sheet_hero_control.h"
#include "progression/traits/trait_rules.h"
#include "services/ads/button_ads_base.h"

namespace lf {

// One trait row as the sheet shows it: grade and set icons, the stat line and the lock toggle.
class ItemTrait : public Behaviour {
 public:
  Ref<ButtonBase> btn;
  Ref<ui::Image> icRank;
  Ref<ui::Image> icSet;
  Ref<ui::Label> txtDescription;
  Ref<ui::Image> icLock;
  Ref<ui::Image> bg;
  int32_t index = 0;

  void Show(const TraitTable& table, const trait_rules::Row& row);
  void ShowLock(bool locked);
};

// One set effect's badge: its icon and the tier its rows reach, dim while none.
class ItemTraitEffect : public Behaviour {
 public:
  Ref<ui::Image> icon;
  Ref<ui::Label> textLevel;
  void SetLevel(const TraitSetEffectsData& set, int32_t level);
};

// The grades an auto roll stops at, each a toggle; the start button needs at least one.
class PopupConfirmAutoChangeTrait : public Popup {
 public:
  std::vector<Ref<ButtonBase>> btnConfirmAutoChange;
  std::vector<Ref<Node>> ticks;
  std::vector<TraitType> grades;
  Ref<ui::Button> btnAutoChange;
  std::function<void(std::set<int32_t>)> start;

  void OnInit() override;
  void Build(Node& root);

 private:
  void Toggle(std::size_t index);
  std::vector<bool> isOpen_;
};

// The trait tab of the hero sheet: five rows, each a grade, a set effect and a stat bonus. A roll, for
// trait points that grow with the locks, redraws every unlocked row; an advertisement roll gives one
// unlocked row a top grade; an auto roll repeats paid rolls every 0.2 s of game time until a wanted grade
// comes up, and keeps the locks out of reach meanwhile; its rows reach the hero when it ends. The hero's
// Trait bonuses always equal what the saved rows give (trait_rules::Apply). Made once and kept. Main thread.
class SheetTrait : public Sheet, public TabSheetTutorial {
 public:
  static constexpr float kAutoStepSeconds = 0.2f;

  const TraitTable* traitDataSo = nullptr;
  Ref<ButtonAdsBase> btnFreeAds;
  Ref<ButtonBase> btnAutoChange;
  Ref<ButtonBase> btnSave;
  Ref<ButtonBase> btnNotiTraitEffect;
  Ref<ButtonBase> btnNotiTraitInforAll;
  Ref<ui::Label> txtAutoChange;
  Ref<ButtonBaseItemValue> btnChange;
  Ref<ui::Button> disableBtn;
  std::vector<Ref<ItemTrait>> itemTraits;
  std::vector<Ref<ItemTraitEffect>> itemTraitEffects;

  const trait_rules::Rows& Rows() const { return rows_; }
  int32_t CountItemTraitLock() const;
  bool IsBusy() const { return !isAutoRandom_; }
  bool IsLocked(int32_t row) const { return locks_[row]; }
  void ToggleLock(int32_t row);
  void PaidRoll();
  void AdRoll();
  void AutoRandomTrait(std::set<int32_t> wanted);
  void StopAutoRandom();
  // Puts a row on the hero (saved, its bonus applied).
  void SaveDataTrait(const trait_rules::Row& row, int32_t index);
  // Puts all five rows on the hero, locked or not, as loading a save slot does.
  void LoadRows(const trait_rules::Rows& rows);
  void ShowTutChange();
  // The tier each set effect gives the hero (by set index, -1 for none).
  std::vector<int32_t> AppliedTiers() const;
  void StartTabTutorial() override { ShowTutChange(); }

  void OnCreate() override;
  void Open() override;
  void OnDisable() override;
  void Build(Node& root);

 private:
  trait_rules::Row Draw(int32_t grade = -1) const;
  void RefreshRows();
  void RefreshButtons();
  void ApplyBonuses();
  // Saves shown row `index` as the hero's.
  void Keep(int32_t index);
  Routine AutoRoutine(std::set<int32_t> wanted);

  // The rows shown, and the rows on the hero (saved); they differ only during an auto run.
  trait_rules::Rows rows_;
  trait_rules::Rows saved_;
  std::array<bool, trait_rules::kRows> locks_{};
  bool isAutoRandom_ = true;
  RoutineHandle ieAutoRandom_;
};

}  // namespace lf
