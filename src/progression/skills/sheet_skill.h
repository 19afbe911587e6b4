#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/button_base.h"
#include "core/sheet.h"
#include "core/shell/unlock_feature_button.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"
#include "engine/ui/label.h"
#include "progression/collectibles/collectible_element.h"
#include "progression/collectibles/collectible_slot.h"
#include "progression/heroes/sheet_hero_control.h"

namespace lf {

class SheetSkill;
class SkillSlot;

// A tile of the skill sheet: one skill of the table with its level, fragments and slot. It enhances its
// skill, keeping the hero's owned attack bonus of source Skills equal to what the skill's level gives, and
// moves it in and out of the slots that the battle's skill bar casts from. Main thread.
class SkillElement : public CollectibleElement {
 public:
  using Slot = SkillSlot;

  Ref<SheetSkill> _sheetSkill;
  Ref<SkillSlot> _equippedSlot;
  const SkillData* Data = nullptr;
  // The owned attack percent this skill adds, as last applied.
  LargeNumber OwnedEffect;

  ProgressData& Progress() const;
  bool IsEquipped() const { return Progress().IsEquipped(); }
  bool IsUnlocked() const { return Progress().IsUnlocked(); }
  int32_t Level() const { return Progress().level; }
  bool IsNotiEquied() const { return IsNoti(); }

  void Init(const SkillData& row, SheetSkill& sheet);
  void SetInfo(const SkillData& row);
  void UpdateFragmentProcess() override;
  bool CanEnhance() const;
  void Enhance();
  void Equip(SkillSlot& slot);
  void EquipToSlot(SkillSlot& slot);
  void UnEquip();
  void Unlock() override;
  void DisplaySelecting(SkillElement& tile);
  void OnCloseBoardSelect();
  void ShowDetailPopup();
  void SetNotiDps(bool on) { SetNoti(on); }

  bool HasRow() const override { return Data != nullptr; }
  bool IsOwned() const override { return IsUnlocked(); }
  bool IsAdsUnlockable() const override { return Data->isAds; }
  void Build(Node& root) { BuildTile(root); }
};

// A place of the skill bar: empty (a plus) or showing its skill, and locked until its requirement is met.
class SkillSlot : public CollectibleSlot<SkillElement> {
 public:
  Ref<ui::Image> _back;
  Ref<ui::Image> _icon;
  std::vector<Ref<UnlockFeatureButton>> _locks;

  SkillElement* GetSkillElement() const { return Holding(); }
  bool IsUnlocked() const override;

  void SetSkill(SkillElement* tile);
  void ChangeToEmpty() override;
  void ChangeToEquipped() override;
  void HideNotification();

  // Its id is its place among its siblings.
  void OnCreate() override;
  void Build(Node& root);
};

// A hero's own skill beside the bar: shown in the detail window without actions. It casts by itself, so
// it never takes a tile and its state is not saved.
class UniqueSkillSlot : public SkillSlot {
 public:
  const SkillData* _skillData = nullptr;
  // Shows `row` (a hero's unique skill), or the empty disc without one.
  void SetUniqueSkill(const SkillData* row);
  void ChangeToEquipped() override;
  void ShowSkillDetail() override;
};

// The skill tab of the hero sheet: every skill of the table as a tile, the six slots of the battle's
// skill bar, quick equip (the last owned skills of the table, one per open slot) and enhance all, and the
// red dots of a better skill left out. Made once and kept. Main thread.
class SheetSkill : public Sheet, public TabSheetTutorial {
 public:
  // Set by the layout.
  Ref<Node> _skillElementContainer;
  std::vector<Ref<SkillSlot>> _skillSlots;
  Ref<ui::Button> _boardSelecting;
  Ref<SkillElement> _selectingSkill;
  Ref<ButtonBase> _quickEquipButton;
  Ref<ButtonBase> _quickEnhanceButton;
  Ref<ui::Label> _totalOwnedEffect;
  Ref<Node> _buttonsGroup;
  std::vector<Ref<SkillElement>> _skillElements;
  // The shown hero's first unique skill, after the slots of the bar.
  Ref<UniqueSkillSlot> _uniqueSkillSlot;
  // The rows; set where the sheet is made.
  const SkillTable* skillDataSo = nullptr;

  SkillSlot* GetSlotAt(int32_t index) const;
  SkillSlot* GetEmptySlotIndex() const;
  int32_t GetCountSlotUnlock() const;
  void StartSelectingSlot(SkillElement& tile);
  void DisplaySelectingSkill(SkillElement& tile);
  void CloseBoardSelect();
  bool IsSelecting() const;
  void QuickEquip();
  void EnhanceAll();
  std::vector<SkillElement*> GetSortedSkillElements() const;
  void CheckNotiSkillMaxOwnerEffectNotEquip();
  void UpdateTotalOwnedEffect();
  void CheckAndHideNotification();
  // Whether a better skill waits to be equipped: one of the last owned skills, one per open slot.
  bool CanQuickEquipped() const;
  void ShowTutAddSkill();
  void OnClickDone();
  // The hero sheet's skill tutorial hands over here once the tab is open.
  void StartTabTutorial() override { ShowTutAddSkill(); }

  void Open() override;
  void Close() override;
  void OnBegin() override;
  void Build(Node& root);

 private:
  void RefreshNotices();
  std::vector<Ref<SkillElement>> sortedSkillElements_;
  bool started_ = false;
};

}  // namespace lf
