#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/item_type.h"
#include "data/tables/stats_mission.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/traits/sheet_trait.h"
#include "progression/traits/trait_rules.h"

namespace lf {

// The lock over a save slot: opened once and for good, by an advertisement or a price, and saved as
// "Trait_Slot<index>".
class TraitLock : public Behaviour {
 public:
  ItemType itemLockType = ItemType::Ad;
  LargeNumber cost;
  Ref<ButtonBase> btnLock;
  int32_t index = 0;

  bool IsOpen() const { return statsMission_ == StatsMission::Unlock; }
  void SetUp(int32_t lockIndex);
  void Open();
  void OnCreate() override;

 private:
  StatsMission statsMission_ = StatsMission::Lock;
};

// Four save slots of the five trait rows: saving the rows into the shown slot, or loading its rows onto
// the hero, costs 100 trait points and asks first. A slot equal to the rows offers neither. The popup is
// made once and remembers the shown slot. Main thread.
class PopupTraitSave : public Popup {
 public:
  static constexpr int32_t kSlots = 4;
  static constexpr int32_t kPrice = 100;

  const TraitTable* traitDataSo = nullptr;
  std::vector<Ref<ItemTrait>> itemTraits;
  std::vector<Ref<ItemTraitEffect>> itemTraitEffects;
  std::vector<Ref<ButtonBase>> btnIndex;
  std::vector<Ref<TraitLock>> traitLocks;
  Ref<ButtonBase> btnSave;
  Ref<ButtonBase> btnLoad;
  Ref<ui::Label> txtValueSave;
  Ref<ui::Label> txtSaveLoad;
  // Said over the rows while the shown slot holds none, so an empty slot does not look unfinished.
  Ref<ui::Label> txtEmpty;
  Ref<SheetTrait> sheetTrait;

  void SetUp(SheetTrait& sheet) { sheetTrait = sheet; }
  int32_t Shown() const { return indexButton_; }
  const trait_rules::Rows& Stored() const { return stored_; }
  void Select(int32_t slot);
  void Save();
  void Load();
  void OnTut();

  void OnInit() override;
  void OnBeforeShow() override;
  void Build(Node& root);

 private:
  void Read();
  void RefreshButtons();
  bool Pay();

  trait_rules::Rows stored_;
  int32_t indexButton_ = 0;
};

}  // namespace lf
